#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace kavrelix {

// The folders the program's files live in. A build tree or a portable copy
// keeps everything beside the executable; an installed copy keeps the user's
// files in the user's folders and finds its data in the installed data
// folder, unless the user keeps copies of their own.
struct AppFolders {
    std::filesystem::path executableFolder;
    std::filesystem::path userConfigFolder;
    std::filesystem::path installedDataFolder;
    // The user's files, and their own language and support files, which come
    // ahead of the installed ones.
    std::filesystem::path userDataFolder;
    std::filesystem::path userCacheFolder;
    // Whether a new file can be made beside the executable, as the platform found.
    bool executableFolderWritable = false;
};

// The data folder of an installed copy, `dataFromBin` (for example
// "../share/kavrelix") away from the executable's folder: wherever the copy
// was installed or moved to.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executableFolder,
                                          const std::filesystem::path& dataFromBin);

// A copy whose data sits beside the executable (a build tree, an unpacked
// folder) keeps the user's files there too when it can. An installed copy
// never writes into its program folder, not even when root runs it.
bool KeepsFilesBesideExecutable(const AppFolders& folders);

// Kavrelix.ini beside the executable when the copy keeps its files there,
// else in the user's configuration folder.
std::filesystem::path SettingsFilePath(const AppFolders& folders);

// Where the program keeps files of the user's own (recovery files, copies of
// the receiver's list), by the same rule as the settings.
std::filesystem::path UserDataFolder(const AppFolders& folders);

// Where downloads wait to be read, by the same rule as the settings.
std::filesystem::path UserCacheFolder(const AppFolders& folders);

// A data file or folder (for example "Languages"): the first of the place
// beside the executable, the user's copies and the installed data folder that
// holds it, else the place beside the executable.
std::filesystem::path DataPath(const AppFolders& folders, const std::filesystem::path& name);

// The language folders in the order DataPath looks: the menu offers the
// languages of them all, a file in an earlier folder hiding its namesake.
std::vector<std::filesystem::path> LanguageFolders(const AppFolders& folders);

// The folder that holds the language `name` ("name.lng"), by DataPath.
std::filesystem::path LanguageFolder(const AppFolders& folders, std::string_view name);

} // namespace kavrelix
