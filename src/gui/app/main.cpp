#include "platform/StandardFolders.h"
#include "ui/MainWindow.h"
#include "ui/SplashWindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Desktops match the windows to kavrelix.desktop by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("kavrelix"));
    QIcon icon;
    for (const char* size : {"48", "256"})
        icon.addFile(QStringLiteral(":/icons/kavrelix-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    // The splash is up and painted before anything else is created.
    kavrelix::SplashWindow splash(kavrelix::SplashWindow::Role::Splash);
    splash.show();
    splash.repaint();
    QApplication::processEvents();

    kavrelix::MainWindow window(kavrelix::StandardFolders());
    window.setEnabled(false);
    window.setCursor(Qt::WaitCursor);
    // What the start may ask comes once the window takes input, so that it
    // can be answered: the unsaved list of a copy that died, then a list file
    // named on the command line.
    QObject::connect(&splash, &kavrelix::SplashWindow::mainWindowEnabled, &window,
                     &kavrelix::MainWindow::offerRecovery);
    if (const QStringList arguments = QCoreApplication::arguments(); arguments.size() > 1)
        QObject::connect(
            &splash, &kavrelix::SplashWindow::mainWindowEnabled, &window,
            [&window, path = arguments.at(1).toStdString()] { window.openAtStart(path); });
    splash.startExpire(&window);
    window.showMaximized();
    return app.exec();
}
