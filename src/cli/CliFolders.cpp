/*
 * Builds the tool's folder set from Qt: the executable's own folder, the per-user config location,
 * the compiled-in installed data folder and the per-user data location.
 */
#include "CliFolders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace kavrelix::cli {

AppFolders CliFolders() {
    return {QCoreApplication::applicationDirPath().toStdString(),
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString(),
            KAVRELIX_INSTALLED_DATA_DIR,
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()};
}

} // namespace kavrelix::cli
