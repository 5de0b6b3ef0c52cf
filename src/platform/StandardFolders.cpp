#include "platform/StandardFolders.h"

#include "model/app/Settings.h"
#include "platform/DiskFileStore.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace kavrelix {
namespace {

// The generic locations, not the per-application ones: kavrelix and
// kavrelix-cli share one settings file and one data folder.
std::filesystem::path Ours(QStandardPaths::StandardLocation location) {
    return std::filesystem::path(QStandardPaths::writableLocation(location).toStdString()) /
           "kavrelix";
}

} // namespace

AppFolders StandardFolders() {
    const std::filesystem::path executableFolder =
        QCoreApplication::applicationDirPath().toStdString();
    // Tried, since permission bits do not tell (read-only mounts, root, other owners).
    const bool writable =
        DiskFileStore().canCreateBeside((executableFolder / kSettingsFileName).string());
    return {executableFolder,
            Ours(QStandardPaths::GenericConfigLocation),
            InstalledDataFolder(executableFolder, KAVRELIX_DATA_FROM_BIN),
            Ours(QStandardPaths::GenericDataLocation),
            Ours(QStandardPaths::GenericCacheLocation),
            writable};
}

} // namespace kavrelix
