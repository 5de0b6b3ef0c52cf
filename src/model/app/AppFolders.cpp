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

std::filesystem::path InstalledDataFolder(const std::filesystem::path& executableFolder,
                                          const std::filesystem::path& dataFromBin) {
    return (executableFolder / dataFromBin).lexically_normal();
}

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
    for (const std::filesystem::path* folder :
         {&folders.executableFolder, &folders.userCopiesFolder, &folders.installedDataFolder}) {
        std::error_code ec;
        if (!folder->empty() && std::filesystem::exists(*folder / name, ec))
            return *folder / name;
    }
    return folders.executableFolder / name;
}

} // namespace kavrelix
