#pragma once

#include "gui/main/MainWindow.h"

#include <QTemporaryDir>
#include <functional>

namespace kavrelix {

// The main window as the window benchmarks run it: shown at a size users
// have, over a scratch folder, with errors recorded instead of shown.
struct OffscreenWindow {
    // `fillFolder` puts files in the scratch folder before the window reads it.
    explicit OffscreenWindow(const std::function<void(const QString& folder)>& fillFolder = {})
        : window(Folders(dir, fillFolder)) {
        window.prompts().recordErrorsOnly = true;
        window.resize(1100, 720);
        window.show();
    }

    static AppFolders Folders(const QTemporaryDir& dir,
                              const std::function<void(const QString& folder)>& fillFolder) {
        if (fillFolder)
            fillFolder(dir.path());
        return {dir.path().toStdString(), dir.path().toStdString(), KAVRELIX_DATA_DIR, {}, {}};
    }

    QTemporaryDir dir;
    MainWindow window;
};

} // namespace kavrelix
