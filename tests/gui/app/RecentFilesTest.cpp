/*
 * Drives the main window through the Fixture to test the recent-files entries of the "Plik" menu
 * and where file pickers start. It covers the order of entries after an open and a save-as, and
 * that a file reopened is moved up rather than listed twice. It checks that the entries are kept
 * in Kavrelix.ini and read back by a new window built from the same folders. It also covers the
 * unsaved-changes question before an entry opens, and an entry whose file is gone. Each answer is
 * queued in the window's prompts before the trigger that uses it.
 */
#include "WindowFixture.h"
#include "model/ops/ChannelOperations.h"

#include <QMenu>
#include <QtTest>

using namespace kavrelix;
using namespace kavrelix::testing;

namespace {

// The entries the "Plik" menu shows, as the user reads them.
QStringList Entries(const Fixture& f) {
    // Walks RecentFile1 to RecentFile kRecentFileCount and keeps the text of the visible ones
    // only, so the result includes the "&n " access-key prefix.
    QStringList shown;
    for (std::size_t i = 1; i <= kRecentFileCount; ++i) {
        const QAction* entry = f.action(qPrintable(QString("RecentFile%1").arg(i)));
        if (entry->isVisible())
            shown << entry->text();
    }
    return shown;
}

QString SettingsText(const Fixture& f) {
    QFile file(f.dir_.filePath("Kavrelix.ini"));
    // An unreadable file gives an empty string, so a later contains check fails instead of the
    // read throwing.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// small.cch opened, then saved as other.cch: other first, small second.
void OpenAndSaveAsOther(Fixture& f) {
    f.open(f.listPath);
    // The save-as dialog takes the queued path, so it must be pushed before Zapiszjako1 is
    // triggered.
    f.window->prompts().nextSaveFile.push_back(f.dir_.filePath("other.cch").toStdString());
    f.action("Zapiszjako1")->trigger();
    QCOMPARE(Entries(f), (QStringList{"&1 other.cch", "&2 small.cch"}));
}

} // namespace

class RecentFilesTest : public QObject {
    Q_OBJECT
private slots:
    void openedAndSavedListsComeFirstAndStayForTheNextStart() {
        Fixture f;
        QVERIFY(Entries(f).isEmpty());
        QVERIFY(!f.action("RecentFilesSeparator")->isVisible());
        OpenAndSaveAsOther(f);
        QVERIFY(f.action("RecentFilesSeparator")->isVisible());
        QCOMPARE(f.action("RecentFile2")->toolTip(), f.fileText());
        // Opening it again moves it up; it is not listed twice.
        f.open(f.listPath);
        QCOMPARE(Entries(f), (QStringList{"&1 small.cch", "&2 other.cch"}));
        // Entries are written with CR LF line ends and a quoted full path, most recent as File1.
        QVERIFY2(SettingsText(f).contains("[RecentFiles]\r\nFile1=\"" + f.fileText() + "\""),
                 qPrintable(SettingsText(f)));

        // The old window is destroyed first so the new one reads the saved settings at its start;
        // recordErrorsOnly belongs to the old window's prompts and is set again.
        f.window.reset();
        f.window = std::make_unique<MainWindow>(f.folders_);
        f.window->prompts().recordErrorsOnly = true;
        QCOMPARE(Entries(f), (QStringList{"&1 small.cch", "&2 other.cch"}));
        // Its number stays its access key in either language.
        f.window->LangOnClick("English");
        QCOMPARE(Entries(f), (QStringList{"&1 small.cch", "&2 other.cch"}));
    }

    // Pickers start in the folder of the list in memory, else where a file
    // was last picked, kept for the next start.
    void pickersStartInTheListsFolderElseTheLastOneUsed() {
        Fixture f;
        // Nothing has been picked yet and no list is open, so there is no folder to start in.
        QVERIFY(f.window->prompts().startFolder({}).isEmpty());
        QVERIFY(QDir(f.dir_.path()).mkdir("other"));
        const QString other = f.dir_.filePath("other");
        // This queued path is used by the PDF save below, which makes other the last picked
        // folder.
        f.window->prompts().nextSaveFile.push_back(QDir(other).filePath("copy.pdf").toStdString());
        f.open(f.listPath);
        QCOMPARE(f.window->prompts().startFolder({}), f.dir_.path());
        f.action("ZapiszPDF1")->trigger();
        // The list's folder wins while there is a list file.
        f.window->prompts().nextSaveFile.push_back(std::nullopt);
        f.action("Zapiszjako1")->trigger();
        QCOMPARE(QString::fromStdString(f.window->prompts().fileChoices.back().folder),
                 f.dir_.path());
        // startFolder reports the last picked folder, the one kept for the next start, even though
        // the dialog above opened in the list's folder.
        QCOMPARE(f.window->prompts().startFolder({}), other);

        f.window.reset();
        f.window = std::make_unique<MainWindow>(f.folders_);
        f.window->prompts().recordErrorsOnly = true;
        QCOMPARE(f.window->prompts().startFolder({}), other);
    }

    void anEntryAsksAboutUnsavedChangesThenOpens() {
        Fixture f;
        OpenAndSaveAsOther(f);
        // Marking TV 0 as a favourite leaves other.cch changed, so opening another list must ask
        // first.
        QVERIFY(f.window->document().edit(
            [](ChannelDatabase& t) { return ToggleFav(t, ChannelList::Tv, 0); }));
        const ChannelDatabase changed = f.tables();

        // Cancel: exactly one question is asked, other.cch stays open and the edit is kept.
        f.window->prompts().nextYesNoCancel.push_back(UserPrompts::Answer::Cancel);
        f.action("RecentFile2")->trigger();
        QCOMPARE(f.window->prompts().questions.size(), std::size_t{1});
        QCOMPARE(f.window->document().ListFileName(), f.dir_.filePath("other.cch").toStdString());
        QCOMPARE(f.tables().TvTable, changed.TvTable);

        // No drops the edit and opens small.cch, which moves to the top of the entries.
        f.window->prompts().nextYesNoCancel.push_back(UserPrompts::Answer::No);
        f.action("RecentFile2")->trigger();
        QCOMPARE(f.window->document().ListFileName(), f.listPath);
        QVERIFY(!f.listChanged());
        QCOMPARE(Entries(f), (QStringList{"&1 small.cch", "&2 other.cch"}));
        QVERIFY(f.window->prompts().errors.empty());
    }

    void aFileNoLongerThereIsDroppedWithAMessage() {
        Fixture f;
        OpenAndSaveAsOther(f);
        // Removes small.cch, the second entry; triggering it must show one error, drop it from the
        // menu and from the settings, and leave other.cch open.
        QVERIFY(QFile::remove(f.fileText()));
        f.action("RecentFile2")->trigger();
        QCOMPARE(f.window->prompts().errors.size(), std::size_t{1});
        QCOMPARE(f.window->prompts().errors[0],
                 QString("Plik „%1” już nie istnieje; usunięto go z listy ostatnio "
                         "otwieranych plików.")
                     .arg(f.fileText()));
        QCOMPARE(Entries(f), QStringList{"&1 other.cch"});
        QVERIFY(!SettingsText(f).contains("small.cch"));
        QCOMPARE(f.window->document().ListFileName(), f.dir_.filePath("other.cch").toStdString());
    }
};

QTEST_MAIN(RecentFilesTest)
#include "RecentFilesTest.moc"
