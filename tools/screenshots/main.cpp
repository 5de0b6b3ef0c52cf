// Renders the main window offscreen with the sample list, one picture per tab
// in Polish and in English, the settings, list transfer and firmware windows
// the four editors and the SatcoDX import in both languages, the remote and
// the about window.
#include "gui/main/MainWindow.h"
#include "gui/main/SplashWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QItemSelectionModel>
#include <QListView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

using namespace kavrelix;

namespace {

bool Save(const QPixmap& picture, const QString& file) {
    if (picture.save(file))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

// The window opened by `command`, pictured and closed again.
bool ShootDialog(MainWindow& window, const char* command, const char* form, const QString& file) {
    window.findChild<QAction*>(command)->trigger();
    auto* dialog = window.findChild<QDialog*>(form);
    if (!dialog) {
        std::fprintf(stderr, "%s did not open\n", form);
        return false;
    }
    QApplication::processEvents();
    const bool saved = Save(dialog->grab(), file);
    // The list transfer window is still asking: closing it transfers nothing.
    dialog->close();
    QApplication::processEvents();
    return saved;
}

// The remote with its see-through outline left transparent.
QPixmap RemoteShot(QWidget& remote) {
    QImage image = remote.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRegion outline = remote.mask();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!outline.contains(QPoint(x, y)))
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QPixmap::fromImage(image);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kavrelix-screenshots SAMPLE.cch OUTDIR\n");
        return 2;
    }
    const QString sample = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QDir out(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
    if (!QFileInfo(sample).isFile() || !out.exists()) {
        std::fprintf(stderr, "kavrelix-screenshots: no such sample list or output folder\n");
        return 1;
    }
    // Settings of their own, so that the pictures never depend on a user's.
    QTemporaryDir settings;
    // The import's support files beside the "executable", as a build tree has them.
    for (const char* file : {"SatList.sat", "Crypt.kve", "Langs.kve"})
        QFile::copy(QString(KAVRELIX_DATA_DIR "/satcodx/") + file, settings.filePath(file));
    MainWindow window(
        {settings.path().toStdString(), settings.path().toStdString(), KAVRELIX_DATA_DIR, {}, {}});
    window.prompts().recordErrorsOnly = true;
    window.resize(1100, 720);
    window.show();
    // The list is opened by a relative name, so that the status bar shows
    // "lists/..." and no folder of the machine the pictures were made on.
    const QString listName = "lists/" + QFileInfo(sample).fileName();
    if (!QDir(settings.path()).mkpath("lists") ||
        !QFile::copy(sample, settings.filePath(listName)) || !QDir::setCurrent(settings.path())) {
        std::fprintf(stderr, "kavrelix-screenshots: cannot prepare %s\n", qPrintable(listName));
        return 1;
    }
    window.prompts().nextOpenFile.push_back(QFile::encodeName(listName).toStdString());
    window.findChild<QAction*>("Otwrz")->trigger();
    if (!window.prompts().errors.empty()) {
        std::fprintf(stderr, "%s\n", qPrintable(window.prompts().errors.front()));
        return 1;
    }
    auto* outer = window.findChild<QTabWidget*>("PageControl2");
    auto* inner = window.findChild<QTabWidget*>("PageControl1");
    const struct {
        const char* name;
        int outerTab, innerTab;
    } shots[] = {{"channels-tv", 0, 0},
                 {"channels-radio", 0, 1},
                 {"transponders", 1, 0},
                 {"satellites", 2, 0}};
    for (const char* language : {"Polski", "English"}) {
        window.LangOnClick(language);
        for (const auto& shot : shots) {
            outer->setCurrentIndex(shot.outerTab);
            inner->setCurrentIndex(shot.innerTab);
            QApplication::processEvents();
            const QString file =
                out.filePath(QString("%1-%2.png").arg(shot.name, QString(language).toLower()));
            if (!Save(window.grab(), file))
                return 1;
        }
        // The editors open for the first row of their lists, the satellite
        // editor for the second (the first is the terrestrial entry).
        auto* satellites = window.findChild<QListView*>("SatList");
        satellites->selectionModel()->select(satellites->model()->index(1, 0),
                                             QItemSelectionModel::ClearAndSelect);
        outer->setCurrentIndex(0);
        inner->setCurrentIndex(0);
        const struct {
            const char* name;
            const char* command;
            const char* form;
        } dialogs[] = {{"settings", "Ustawieniaportu1", "TForm4"},
                       {"list-transfer", "Odczytlisty1", "TForm5"},
                       {"firmware", "Transferoprogramowania1", "TForm6"},
                       {"channel-editor", "PopEdytuj", "TForm2"},
                       {"list-assignment", "ZmianaList", "TForm8"},
                       {"transponder-editor", "PopTrEdytuj", "TForm7"},
                       {"satellite-editor", "PopSatEdytuj", "TForm9"},
                       {"satcodx-import", "ImpSatcoDX", "TForm11"},
                       {"list-check", "SprawdzListe1", "TForm12"}};
        for (const auto& d : dialogs) {
            const QString file =
                out.filePath(QString("%1-%2.png").arg(d.name, QString(language).toLower()));
            if (!ShootDialog(window, d.command, d.form, file))
                return 1;
        }
    }
    window.findChild<QAction*>("Pilot1")->trigger();
    if (!Save(RemoteShot(*window.findChild<QWidget*>("TForm10")), out.filePath("remote.png")))
        return 1;
    SplashWindow about(SplashWindow::Role::About);
    about.grab().save(out.filePath("about.png"));
    return 0;
}
