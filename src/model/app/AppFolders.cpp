#include "AppFolders.h"

#include "Settings.h"

#include <fstream>
#include <system_error>

namespace kavrelix {
namespace {

// Permission bits do not tell (read-only mounts, other owners): try it.
bool FolderIsWritable(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / ".kavrelix-write-probe";
    const bool created = std::ofstream(probe).good();
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    return created;
}

} // namespace

std::filesystem::path SettingsFilePath(const AppFolders& folders) {
    const std::filesystem::path folder = FolderIsWritable(folders.executableFolder)
                                             ? folders.executableFolder
                                             : folders.userConfigFolder;
    return folder / kSettingsFileName;
}

std::filesystem::path UserDataFolder(const AppFolders& folders) {
    if (FolderIsWritable(folders.executableFolder))
        return folders.executableFolder;
    return folders.userDataFolder.empty() ? folders.userConfigFolder : folders.userDataFolder;
}

std::filesystem::path DataPath(const AppFolders& folders, const std::filesystem::path& name) {
    std::error_code ec;
    const std::filesystem::path beside = folders.executableFolder / name;
    if (std::filesystem::exists(beside, ec))
        return beside;
    const std::filesystem::path installed = folders.installedDataFolder / name;
    if (!folders.installedDataFolder.empty() && std::filesystem::exists(installed, ec))
        return installed;
    return beside;
}

} // namespace kavrelix
