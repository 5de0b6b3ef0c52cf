#include "ui/MainWindow.h"
#include "ui/SplashWindow.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The splash is up and painted before anything else is created.
    kavrelix::SplashWindow splash(kavrelix::SplashWindow::Role::Splash);
    splash.show();
    splash.repaint();
    QApplication::processEvents();

    const kavrelix::AppFolders folders{
        QCoreApplication::applicationDirPath().toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString(),
        KAVRELIX_INSTALLED_DATA_DIR,
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()};
    kavrelix::MainWindow window(folders);
    window.setEnabled(false);
    window.setCursor(Qt::WaitCursor);
    splash.startExpire(&window);
    window.showMaximized();
    QMetaObject::invokeMethod(&window, &kavrelix::MainWindow::offerRecovery, Qt::QueuedConnection);
    return app.exec();
}
