#include "platform/StandardFolders.h"
#include "ui/MainWindow.h"
#include "ui/SplashWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The splash is up and painted before anything else is created.
    kavrelix::SplashWindow splash(kavrelix::SplashWindow::Role::Splash);
    splash.show();
    splash.repaint();
    QApplication::processEvents();

    kavrelix::MainWindow window(kavrelix::StandardFolders());
    window.setEnabled(false);
    window.setCursor(Qt::WaitCursor);
    // A list file named on the command line opens once the window takes input,
    // so that a message about it can be answered.
    if (const QStringList arguments = QCoreApplication::arguments(); arguments.size() > 1)
        QObject::connect(
            &splash, &kavrelix::SplashWindow::mainWindowEnabled, &window,
            [&window, path = arguments.at(1).toStdString()] { window.openAtStart(path); });
    splash.startExpire(&window);
    window.showMaximized();
    QMetaObject::invokeMethod(&window, &kavrelix::MainWindow::offerRecovery, Qt::QueuedConnection);
    return app.exec();
}
