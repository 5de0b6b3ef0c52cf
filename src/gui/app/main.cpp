#include "gui/main/MainWindow.h"
#include "gui/main/SplashFirst.h"
#include "model/app/Version.h"
#include "platform/StandardFolders.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QIcon>

namespace {

// --help, --version and the list to open.
void DescribeCommandLine(QCommandLineParser& parser) {
    QCoreApplication::setApplicationVersion(QString::fromLatin1(
        kavrelix::kVersionText.data(), static_cast<qsizetype>(kavrelix::kVersionText.size())));
    parser.setApplicationDescription(
        QStringLiteral("Edits the channel lists of Kavrel satellite receivers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("list"),
                                 QStringLiteral("A list file (.cch) to open at the start."),
                                 QStringLiteral("[LIST.cch]"));
}

} // namespace

int main(int argc, char* argv[]) {
    QCommandLineParser commandLine;
    DescribeCommandLine(commandLine);
    // Help and the version are answered without a display: a terminal with
    // none (ssh, a package check) gets them too. Qt's own options are still
    // unknown here, which does not matter for this question.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    commandLine.parse(arguments);
    if (commandLine.isSet(QStringLiteral("help")) || commandLine.isSet(QStringLiteral("version"))) {
        const QCoreApplication app(argc, argv);
        if (commandLine.isSet(QStringLiteral("version")))
            commandLine.showVersion(); // ends the program
        commandLine.showHelp();
    }
    QApplication app(argc, argv);
    // Once Qt has taken its own options: anything unknown ends the program
    // here with a message, before a window is up.
    commandLine.process(app);
    const QString listFile = commandLine.positionalArguments().value(0);
    // Desktops match the windows to kavrelix.desktop by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("kavrelix"));
    // The splash comes first; the rest of the start is built behind it.
    const std::unique_ptr<kavrelix::SplashWindow> splash = kavrelix::ShowSplashFirst();
    QIcon icon;
    for (const char* size : {"48", "256"})
        icon.addFile(QStringLiteral(":/icons/kavrelix-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);

    kavrelix::MainWindow window(kavrelix::StandardFolders());
    window.setEnabled(false);
    window.setCursor(Qt::WaitCursor);
    // What the start may ask comes once the window takes input, so that it
    // can be answered: the unsaved list of a copy that died, then a list file
    // named on the command line.
    QObject::connect(splash.get(), &kavrelix::SplashWindow::mainWindowEnabled, &window,
                     &kavrelix::MainWindow::offerRecovery);
    if (!listFile.isEmpty())
        QObject::connect(splash.get(), &kavrelix::SplashWindow::mainWindowEnabled, &window,
                         [&window, path = QFile::encodeName(QFileInfo(listFile).absoluteFilePath())
                                              .toStdString()] { window.openAtStart(path); });
    splash->startExpire(&window);
    window.showMaximized();
    return app.exec();
}
