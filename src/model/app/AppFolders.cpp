/*
 * Resolves where settings, user files, caches and data files live from an AppFolders value.
 * KeepsFilesBesideExecutable decides between portable and installed layouts, and the settings,
 * user-data and cache paths all follow that decision. Data lookups try the executable folder, the
 * user data folder and the installed data folder in that order, using the first that holds the
 * file.
 */
#include "model/app/AppFolders.h"

#include "model/app/LanguageFile.h"
#include "model/app/Settings.h"

#include <string>
#include <system_error>

namespace kavrelix {
namespace {

// The folders data files are looked for in, in order.
std::vector<std::filesystem::path> DataFolders(const AppFolders& folders) {
    std::vector<std::filesystem::path> found;
    // Empty folders are left out, so an unset user or installed folder is never searched.
    for (const std::filesystem::path* folder :
         {&folders.executableFolder, &folders.userDataFolder, &folders.installedDataFolder})
        if (!folder->empty())
            found.push_back(*folder);
    return found;
}

} // namespace

std::filesystem::path InstalledDataFolder(const std::filesystem::path& executableFolder,
                                          const std::filesystem::path& dataFromBin) {
    // lexically_normal folds the "..": "/opt/k/bin" with "../share/kavrelix" gives
    // "/opt/k/share/kavrelix", without touching the disk.
    return (executableFolder / dataFromBin).lexically_normal();
}

bool KeepsFilesBesideExecutable(const AppFolders& folders) {
    std::error_code ec;
    // The copy counts as installed only when there is no language folder beside the executable and
    // the installed data folder holds one. Errors fill ec, and exists then reports false.
    const bool installed =
        !std::filesystem::exists(folders.executableFolder / kLanguageFolderName, ec) &&
        !folders.installedDataFolder.empty() &&
        std::filesystem::exists(folders.installedDataFolder / kLanguageFolderName, ec);
    // A portable copy still falls back to the user's folders when the executable folder is not
    // writable.
    return !installed && folders.executableFolderWritable;
}

std::filesystem::path SettingsFilePath(const AppFolders& folders) {
    const std::filesystem::path folder =
        KeepsFilesBesideExecutable(folders) ? folders.executableFolder : folders.userConfigFolder;
    return folder / kSettingsFileName;
}

std::filesystem::path UserDataFolder(const AppFolders& folders) {
    if (KeepsFilesBesideExecutable(folders))
        return folders.executableFolder;
    // Without a user data folder, the user's files go into the configuration folder.
    return folders.userDataFolder.empty() ? folders.userConfigFolder : folders.userDataFolder;
}

std::filesystem::path UserCacheFolder(const AppFolders& folders) {
    if (KeepsFilesBesideExecutable(folders))
        return folders.executableFolder;
    // Without a cache folder, downloads go to the user data folder.
    return folders.userCacheFolder.empty() ? UserDataFolder(folders) : folders.userCacheFolder;
}

std::filesystem::path DataPath(const AppFolders& folders, const std::filesystem::path& name) {
    for (const std::filesystem::path& folder : DataFolders(folders)) {
        std::error_code ec;
        // A check that fails counts as absent, and the next folder is tried.
        if (std::filesystem::exists(folder / name, ec))
            return folder / name;
    }
    // When no folder holds the name, the path beside the executable is returned even though it
    // does not exist.
    return folders.executableFolder / name;
}

std::vector<std::filesystem::path> LanguageFolders(const AppFolders& folders) {
    std::vector<std::filesystem::path> languageFolders;
    for (const std::filesystem::path& folder : DataFolders(folders))
        languageFolders.push_back(folder / kLanguageFolderName);
    return languageFolders;
}

std::filesystem::path LanguageFolder(const AppFolders& folders, std::string_view name) {
    const std::filesystem::path file = std::filesystem::path(kLanguageFolderName) /
                                       (std::string(name) + std::string(kLanguageExtension));
    // The parent of the found language file is the folder in whichever data folder held it first,
    // or the folder beside the executable if none did.
    return DataPath(folders, file).parent_path();
}

} // namespace kavrelix
