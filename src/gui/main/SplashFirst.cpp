#include "gui/main/SplashFirst.h"

#include <QApplication>

namespace kavrelix {

std::unique_ptr<SplashWindow> ShowSplashFirst() {
    auto splash = std::make_unique<SplashWindow>(SplashWindow::Role::Splash);
    splash->show();
    splash->repaint();
    QApplication::processEvents();
    return splash;
}

} // namespace kavrelix
