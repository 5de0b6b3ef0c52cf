#pragma once

#include <filesystem>

namespace kavrelix {

// The folders the program's files live in. A build tree or a portable copy
// keeps everything beside the executable; an installed copy, whose folder
// cannot be written, keeps the settings in the user's configuration folder
// and finds its data in the installed data folder, unless the user keeps
// copies of their own.
struct AppFolders {
    std::filesystem::path executableFolder;
    std::filesystem::path userConfigFolder;
    std::filesystem::path installedDataFolder;
    std::filesystem::path userDataFolder;
    // The user's own language and support files, ahead of the installed ones.
    std::filesystem::path userCopiesFolder;
};

// The data folder of an installed copy, `dataFromBin` (for example
// "../share/kavrelix") away from the executable's folder: wherever the copy
// was installed or moved to.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executableFolder,
                                          const std::filesystem::path& dataFromBin);

// Kavrelix.ini beside the executable when that folder can be written, else in
// the user's configuration folder.
std::filesystem::path SettingsFilePath(const AppFolders& folders);

// Where the program keeps files of the user's own (recovery files, copies of
// the receiver's list): beside the executable when it can be written, as the
// settings are, else the user's data folder.
std::filesystem::path UserDataFolder(const AppFolders& folders);

// A data file or folder (for example "Languages"): the first of the place
// beside the executable, the user's copies and the installed data folder that
// holds it, else the place beside the executable.
std::filesystem::path DataPath(const AppFolders& folders, const std::filesystem::path& name);

} // namespace kavrelix
