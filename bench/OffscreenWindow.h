#pragma once

#include "gui/main/MainWindow.h"

#include <QTemporaryDir>

namespace kavrelix {

// The main window as the window benchmarks run it: shown at a size users
// have, over a scratch folder, with errors recorded instead of shown.
struct OffscreenWindow {
    OffscreenWindow()
        : window({dir.path().toStdString(), dir.path().toStdString(), KAVRELIX_DATA_DIR, {}, {}}) {
        window.prompts().recordErrorsOnly = true;
        window.resize(1100, 720);
        window.show();
    }

    QTemporaryDir dir;
    MainWindow window;
};

} // namespace kavrelix
