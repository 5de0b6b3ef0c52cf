#include "core/Version.h"
#include "platform/StandardFolders.h"
#include "ui/MainWindow.h"
#include "ui/SplashWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <cstring>

namespace {

// --help, --version and the list to open; anything else ends here with a
// message, before a window is up.
QString ListFileArgument(const QCoreApplication& app) {
    QCoreApplication::setApplicationVersion(QString::fromLatin1(
        kavrelix::kVersionText.data(), static_cast<qsizetype>(kavrelix::kVersionText.size())));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Edits the channel lists of Kavrel satellite receivers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("list"),
                                 QStringLiteral("A list file (.cch) to open at the start."),
                                 QStringLiteral("[LIST.cch]"));
    parser.process(app);
    return parser.positionalArguments().value(0);
}

// Help and the version are answered without a display: a terminal with none
// (ssh, a package check) gets them too.
bool AsksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        for (const char* option : {"-h", "--help", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication app(argc, argv);
        ListFileArgument(app); // prints, and ends the program
        return 0;
    }
    QApplication app(argc, argv);
    const QString listFile = ListFileArgument(app);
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
    if (!listFile.isEmpty())
        QObject::connect(&splash, &kavrelix::SplashWindow::mainWindowEnabled, &window,
                         [&window, path = QFile::encodeName(listFile).toStdString()] {
                             window.openAtStart(path);
                         });
    splash.startExpire(&window);
    window.showMaximized();
    return app.exec();
}
