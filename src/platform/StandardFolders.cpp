#include "StandardFolders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace kavrelix {
namespace {

std::filesystem::path Writable(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location).toStdString();
}

} // namespace

AppFolders StandardFolders() {
    const std::filesystem::path executableFolder =
        QCoreApplication::applicationDirPath().toStdString();
    return {executableFolder, Writable(QStandardPaths::AppConfigLocation),
            InstalledDataFolder(executableFolder, KAVRELIX_DATA_FROM_BIN),
            Writable(QStandardPaths::AppDataLocation),
            Writable(QStandardPaths::GenericDataLocation) / "kavrelix"};
}

} // namespace kavrelix
