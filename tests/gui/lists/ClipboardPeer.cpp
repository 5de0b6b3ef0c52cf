// A running copy of the main window for the clipboard test between two
// processes. "copy LIST" opens LIST, copies TV channels 2 and 3, says
// "copied" and keeps serving the clipboard until a line arrives on its input.
// "pair SOURCE TARGET OUT" runs "copy SOURCE" as a second process, pastes
// into TARGET before its first TV channel and saves the result as OUT.
#include "gui/main/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

using namespace kavrelix;

namespace {

constexpr int kWaitMs = 60000;

struct Window {
    Window()
        : window({dir.path().toStdString(), dir.path().toStdString(), KAVRELIX_DATA_DIR, {}, {}}) {
        window.prompts().recordErrorsOnly = true;
        window.show();
    }
    void open(const QString& path) {
        window.prompts().nextOpenFile.push_back(path.toStdString());
        window.findChild<QAction*>("Otwrz")->trigger();
    }
    void select(std::initializer_list<int> rows) {
        auto* list = window.findChild<QListView*>("TVList");
        list->selectionModel()->clearSelection();
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select);
    }
    void trigger(const char* name) {
        emit window.findChild<QMenu*>("PopupMenu1")->aboutToShow();
        window.findChild<QAction*>(name)->trigger();
    }
    int failed() {
        for (const QString& error : window.prompts().errors)
            std::fprintf(stderr, "%s\n", qPrintable(error));
        return window.prompts().errors.empty() ? 0 : 1;
    }
    QTemporaryDir dir;
    MainWindow window;
};

int Copy(QApplication& app, const QString& list) {
    Window copier;
    copier.open(list);
    copier.select({1, 2});
    copier.trigger("PopKopiuj");
    std::printf("copied\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QApplication::quit);
    app.exec();
    return copier.failed();
}

int Pair(const QStringList& args) {
    QProcess copier;
    copier.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copier.start(QCoreApplication::applicationFilePath(), {"copy", args[0]});
    while (!copier.canReadLine())
        if (!copier.waitForReadyRead(kWaitMs)) {
            std::fprintf(stderr, "the copying process never said it copied\n");
            return 1;
        }
    Window paster;
    paster.open(args[1]);
    paster.select({0});
    paster.trigger("PopWklej");
    paster.window.prompts().nextSaveFile.push_back(args[2].toStdString());
    paster.window.findChild<QAction*>("Zapiszjako1")->trigger();
    copier.write("quit\n");
    copier.closeWriteChannel();
    const bool copierDone = copier.waitForFinished(kWaitMs) && copier.exitCode() == 0;
    return paster.failed() || !copierDone ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(2);
    const QString mode = argc > 1 ? argv[1] : "";
    if (mode == "copy" && args.size() == 1)
        return Copy(app, args[0]);
    if (mode == "pair" && args.size() == 3)
        return Pair(args);
    std::fprintf(stderr, "usage: clipboard_peer copy LIST | pair SOURCE TARGET OUT\n");
    return 2;
}
