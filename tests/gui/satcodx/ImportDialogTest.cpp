// The SatcoDX import from the main window: the dialog driven by objectName,
// listings fetched over HTTP from a loopback server, and the hand-over.
#include "DialogChecks.h"
#include "ListingRows.h"
#include "LoopbackHttpServer.h"
#include "WindowFixture.h"
#include "model/satcodx/SatList.h"
#include "platform/DiskFileStore.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

using namespace kavrelix;
using namespace kavrelix::testing;
using fixtures::HttpResponse;
using fixtures::LoopbackHttpServer;
using kavrelix::test::ListingRow;
using kavrelix::test::Service;

namespace {

// Turns listing rows into the body an HTTP route serves, through the shared ListingText formatter,
// so each test states channels instead of raw listing text.
QByteArray Bytes(const std::vector<ListingRow>& rows) {
    return QByteArray::fromStdString(kavrelix::test::ListingText(rows));
}

// Writes a support file into the fixture folder through the same DiskFileStore the program reads
// with. A failed QVERIFY here only returns from Put, but QtTest still records the failure for the
// running test.
void Put(const QString& path, std::string_view text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    QVERIFY(DiskFileStore().write(path.toStdString(), bytes));
}

// Three satellites served by `server`, the third one's listing missing.
class ImportFiles {
public:
    ImportFiles() {
        // The Astra listing holds three TV services and one radio service. The Sky row carries an
        // extra "0B00" field matching the Conax line of Crypt.kve, so with the free-to-air filter
        // on, Das Erste and ZDF arrive and Sky does not.
        server.route("/192e.txt",
                     {.body = Bytes({Service('T', "Das Erste", "28106", "011836000"),
                                     Service('T', "ZDF", "28006", "011953000"),
                                     Service('T', "Sky", "00010", "011953000", "0B00"),
                                     Service('R', "Bayern 3", "28402", "011836000")})});
        // Hot Bird gives one TV service. No route is added for /missing.txt, so the server answers
        // the third satellite's listing with a 404, which aFailedDownloadLeavesTheListAsItWas
        // relies on.
        server.route("/130e.txt", {.body = Bytes({Service('T', "Rai 1", "03401", "010992000")})});
    }

    // Called from the Fixture's folder callback, so SatList.sat, Crypt.kve and Langs.kve exist
    // before the window opens. Each entry is a position, a name and the loopback URL of its
    // listing.
    void write(const QString& folder) const {
        // The position literals are split after the \xB0 escape because a hex escape keeps
        // consuming hex digits, and the following 'E' would otherwise become part of it. 'W' is
        // not a hex digit, so the Thor entry needs no split. Entry order gives the satellite list
        // rows 0, 1 and 2 that Tick uses.
        const std::vector<SatListEntry> entries = {
            {"19.2\xB0"
             "E",
             "Astra 19.2E", server.url("/192e.txt").toString().toStdString()},
            {"13\xB0"
             "E",
             "Hot Bird", server.url("/130e.txt").toString().toStdString()},
            {"0.8\xB0W", "Thor", server.url("/missing.txt").toString().toStdString()}};
        const std::vector<std::uint8_t> satList = EncodeSatList(entries);
        QVERIFY(DiskFileStore().write((folder + "/SatList.sat").toStdString(), satList));
        Put(folder + "/Crypt.kve", "Free to air;____;\nConax;0B00;\n");
        Put(folder + "/Langs.kve", "German;ger\nPolish;pol\n");
    }

    // Every test declares ImportFiles before its Fixture, whose folder callback captures it by
    // reference, so the fixture is destroyed first and the server outlasts every download it
    // serves.
    LoopbackHttpServer server;
};

} // namespace

class ImportDialogTest : public QObject {
    Q_OBJECT

    template <class T> static T* in(QDialog* dialog, const char* name) {
        // Looks a child up by objectName. qFatal stops the whole test binary and prints the
        // missing name, instead of letting a null pointer crash the step that uses it.
        T* found = dialog->findChild<T*>(name);
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    static QDialog* Open(Fixture& f) {
        // Triggering the menu action runs any save prompt first and then shows the dialog, found
        // afterwards by objectName. controlRulesAndSlidingPanels relies on reopening giving the
        // same dialog, with its filter widgets and their state.
        f.action("ImpSatcoDX")->trigger();
        auto* dialog = f.find<QDialog>("TForm11");
        return dialog;
    }
    static void Tick(QDialog* dialog, std::initializer_list<int> satellites) {
        // Rows follow SatList.sat order: 0 is Astra 19.2E, 1 Hot Bird, 2 Thor with the missing
        // listing. Tick only checks items, so one already checked stays checked.
        auto* list = in<QListWidget>(dialog, "SatelliteList");
        for (int row : satellites)
            list->item(row)->setCheckState(Qt::Checked);
    }
    // Names are read as Latin-1 from the Nazwa field in table order, so comparing the lists also
    // checks channel order.
    static QStringList TvNames(const Fixture& f) {
        QStringList names;
        for (const ChannelRecord& c : f.tables().TvTable)
            names << QString::fromLatin1(c.Nazwa.view());
        return names;
    }

private slots:
    // An unsaved change first: the save prompt comes before the dialog.
    void newKr411StListFromTwoSatellitesThenUndo() {
        ImportFiles files;
        Fixture f([&](const QString& folder) { files.write(folder); });
        f.open(f.listPath);
        f.showActive("TVList");
        // An unsaved change first: the save prompt comes before the dialog.
        QVERIFY(f.window->document().edit(
            [](ChannelDatabase& t) { return ToggleFav(t, ChannelList::Tv, 0); }));
        // Answering No to the save prompt lets the import go on without saving. That prompt is the
        // single recorded question checked below.
        f.window->prompts().nextYesNoCancel.push_back(UserPrompts::Answer::No);
        // The snapshot is taken after the favourite toggle, so Undo is expected to return to this
        // edited state, not to the file on disk.
        const ChannelDatabase before = f.tables();

        QDialog* dialog = Open(f);
        QCOMPARE(f.window->prompts().questions.size(), std::size_t{1});
        QVERIFY(dialog->isVisible());
        auto* list = in<QListWidget>(dialog, "SatelliteList");
        QCOMPARE(list->count(), 3);
        // The list shows the position with one decimal, followed by two spaces and the name, so
        // "13" from SatList.sat appears as " 13.0°E".
        QCOMPARE(list->item(1)->text(), QString(" 13.0°E  Hot Bird"));
        QVERIFY(in<QCheckBox>(dialog, "TvBox")->isChecked());
        QVERIFY(in<QCheckBox>(dialog, "FtaBox")->isChecked());
        // Defaults are TV and free-to-air ticked and a new list. UpdateBox is disabled because
        // updating only applies when appending.
        QVERIFY(in<QRadioButton>(dialog, "NewListButton")->isChecked());
        QVERIFY(!in<QCheckBox>(dialog, "UpdateBox")->isEnabled());

        // ReceiverType1 selects type 1, which the checks below expect both in the new list's
        // ListReceiverType and in the window's settings.
        in<QRadioButton>(dialog, "ReceiverType1")->click();
        Tick(dialog, {0, 1});
        in<QPushButton>(dialog, "ImportButton")->click();

        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // With two satellites ticked the bar ends full at 200, and the label still names the last
        // satellite fetched, Hot Bird.
        QCOMPARE(in<QProgressBar>(dialog, "ProgressBar1")->maximum(), 200);
        QCOMPARE(in<QProgressBar>(dialog, "ProgressBar1")->value(), 200);
        QCOMPARE(in<QLabel>(dialog, "ProgressLabel")->text(), QString(" 13.0°E  Hot Bird"));
        // Free-to-air only: the scrambled channel stays out.
        QCOMPARE(TvNames(f), (QStringList{"Das Erste", "ZDF", "Rai 1"}));
        // The single radio row is Bayern 3 from the Astra listing.
        QCOMPARE(f.tables().RadioTable.count(), 1);
        // A new list starts with the DVB-T entry as its first satellite.
        QCOMPARE(f.tables().SatelliteTable[0].Name.view(), std::string_view("DVB-T"));
        QCOMPARE(f.tables().ListReceiverType, std::uint8_t{1});
        QVERIFY(f.listChanged());
        // A new list has no file name, so a later save has to ask for one, while listChanged marks
        // it as unsaved.
        QVERIFY(f.window->document().ListFileName().empty());
        QCOMPARE(f.window->settings().ReceiverType, std::uint8_t{1});
        QCOMPARE(f.list("TVList")->model()->rowCount(), 3);
        QVERIFY(f.window->prompts().errors.empty());

        // One Undo takes back the whole import. The opened list's three channels return, still
        // carrying the favourite toggled before the import.
        f.action("Cofnij")->trigger();
        QCOMPARE(TvNames(f), (QStringList{"TVP 1", "Eurosport", "NoPids"}));
        QCOMPARE(f.tables().TvTable[0].FAV, before.TvTable[0].FAV);
        QCOMPARE(f.list("TVList")->model()->rowCount(), 3);
    }

    void controlRulesAndSlidingPanels() {
        ImportFiles files;
        Fixture f([&](const QString& folder) { files.write(folder); });
        f.showActive();
        QDialog* dialog = Open(f);
        auto* systems = in<QPushButton>(dialog, "SystemsButton");
        auto* languages = in<QPushButton>(dialog, "LanguagesButton");
        // Both filter buttons stay disabled while FtaBox and AllLanguagesBox are ticked. Unticking
        // those boxes opens the systems and languages choices.
        QVERIFY(!systems->isEnabled());
        QVERIFY(!languages->isEnabled());
        in<QCheckBox>(dialog, "FtaBox")->click();
        in<QCheckBox>(dialog, "AllLanguagesBox")->click();
        QVERIFY(systems->isEnabled());
        QVERIFY(languages->isEnabled());

        // UpdateBox is enabled only in append mode. Going back to a new list both disables it and
        // unticks it, so no stale update choice survives the switch.
        in<QRadioButton>(dialog, "AppendButton")->click();
        auto* update = in<QCheckBox>(dialog, "UpdateBox");
        QVERIFY(update->isEnabled());
        update->click();
        in<QRadioButton>(dialog, "NewListButton")->click();
        QVERIFY(!update->isEnabled());
        QVERIFY(!update->isChecked());

        auto* systemsPanel = in<QWidget>(dialog, "SystemsPanel");
        auto* languagesPanel = in<QWidget>(dialog, "LanguagesPanel");
        systems->click();
        // The panels slide in, so QTRY waits for the end geometry. The languages panel stops
        // further right (x 425 against 257) at the same size.
        QTRY_COMPARE(systemsPanel->geometry(), QRect(257, 61, 280, 420));
        // The header box sets every line; the systems start ticked.
        auto* systemLines = in<QListWidget>(dialog, "SystemsPanelList");
        QCOMPARE(systemLines->item(1)->checkState(), Qt::Checked);
        in<QCheckBox>(dialog, "SystemsPanelAll")->click();
        QCOMPARE(systemLines->item(1)->checkState(), Qt::Unchecked);

        // Showing one panel hides the other; "X" slides a panel away.
        languages->click();
        QVERIFY(!systemsPanel->isVisible());
        QTRY_COMPARE(languagesPanel->geometry(), QRect(425, 61, 280, 420));
        in<QPushButton>(dialog, "LanguagesPanelClose")->click();
        QTRY_VERIFY(!languagesPanel->isVisible());

        // Closing hides the systems panel at once; the filters keep their state.
        systems->click();
        QTRY_VERIFY(systemsPanel->isVisible());
        in<QPushButton>(dialog, "CancelButton")->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(!systemsPanel->isVisible());
        // Reopening returns the same dialog, which is why systemLines, taken before Cancel, is
        // still valid and still unticked.
        dialog = Open(f);
        QVERIFY(!in<QCheckBox>(dialog, "FtaBox")->isChecked());
        QCOMPARE(systemLines->item(1)->checkState(), Qt::Unchecked);
        in<QPushButton>(dialog, "CancelButton")->click();
    }

    void appendThenUpdateMarksAndClearsThem() {
        ImportFiles files;
        Fixture f([&](const QString& folder) { files.write(folder); });
        f.open(f.listPath);
        f.showActive("TVList");
        QDialog* dialog = Open(f);
        in<QRadioButton>(dialog, "AppendButton")->click();
        Tick(dialog, {0});
        in<QPushButton>(dialog, "ImportButton")->click();
        // The count is 5: the list's 3 channels plus Das Erste and ZDF. Sky is dropped by the
        // default free-to-air filter.
        QCOMPARE(f.tables().TvTable.count(), 5);
        // Appending keeps the list's file: saving it goes where it came from.
        QCOMPARE(f.window->document().ListFileName(), f.listPath);

        // The listing changes: ZDF is gone, a new channel came.
        files.server.route("/192e.txt",
                           {.body = Bytes({Service('T', "Das Erste", "28106", "011836000"),
                                           Service('T', "Neo", "28011", "011953000")})});
        // With UpdateBox ticked, the second import does not add Das Erste again. Rows 3 to 5 are
        // Das Erste, then ZDF, kept though gone from the listing, then the new Neo.
        dialog = Open(f);
        in<QRadioButton>(dialog, "AppendButton")->click();
        in<QCheckBox>(dialog, "UpdateBox")->click();
        Tick(dialog, {0});
        in<QPushButton>(dialog, "ImportButton")->click();
        QCOMPARE(TvNames(f),
                 (QStringList{"TVP 1", "Eurosport", "NoPids", "Das Erste", "ZDF", "Neo"}));
        const auto font = [&](int row) {
            return f.data("TVList", row, Qt::FontRole).value<QFont>();
        };
        // Das Erste is in both listings, so it carries no mark; ZDF is struck out and Neo
        // underlined.
        QVERIFY(!font(3).strikeOut() && !font(3).underline());
        QVERIFY(font(4).strikeOut());
        QVERIFY(font(5).underline());

        // Button1 on the main window clears the update marks; the channels themselves stay.
        f.find<QToolButton>("Button1")->click();
        QVERIFY(!font(4).strikeOut());
        QVERIFY(!font(5).underline());
    }

    void aFailedDownloadLeavesTheListAsItWas() {
        ImportFiles files;
        Fixture f([&](const QString& folder) { files.write(folder); });
        f.open(f.listPath);
        f.showActive("TVList");
        QDialog* dialog = Open(f);
        // Ticking Thor makes the third download fail with a 404 after the first two succeed. The
        // import as a whole is rejected, and nothing from the first two reaches the list.
        Tick(dialog, {0, 1, 2});
        in<QPushButton>(dialog, "ImportButton")->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(TvNames(f), (QStringList{"TVP 1", "Eurosport", "NoPids"}));
        QVERIFY(!f.listChanged());
        QCOMPARE(f.window->prompts().errors.size(), std::size_t{1});
        const QString error = f.window->prompts().errors[0];
        // The single error names the failing listing and the HTTP status; QVERIFY2 prints the text
        // when either is missing.
        QVERIFY2(error.contains("missing.txt") && error.contains("404"), qPrintable(error));
        // The temporary download file is removed on failure too.
        QVERIFY(!QFile::exists(f.dir_.filePath("SatcoDX.tmp")));
    }

    // "Anuluj" and Esc stop a download at once, even one that hangs: the
    // dialog says "Przerwano", the list and the folder are as they were, and
    // the next Esc closes the dialog.
    void cancelStopsTheDownloadAtOnce_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Anuluj") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelStopsTheDownloadAtOnce() {
        QFETCH(bool, escape);
        ImportFiles files;
        // 64 bytes, then nothing for longer than the test may run.
        files.server.route("/192e.txt", {.body = QByteArray(4096, 'x'), .stallAfter = 64});
        Fixture f([&](const QString& folder) { files.write(folder); });
        f.open(f.listPath);
        f.showActive("TVList");
        QDialog* dialog = Open(f);
        Tick(dialog, {0, 1});
        auto* import = in<QPushButton>(dialog, "ImportButton");
        auto* label = in<QLabel>(dialog, "ProgressLabel");
        // Starts true, so the check below fails if the poll never reaches a cancel.
        bool importEnabledDuringRun = true;
        // Runs inside the download's event loop, once its first bytes are in,
        // as a user's click or key would.
        QTimer poll;
        // The timer's slot runs while import->click() is still inside the download's nested event
        // loop. It waits until the progress bar leaves 0, meaning bytes have arrived, then stops
        // itself so the cancel is sent only once.
        connect(&poll, &QTimer::timeout, dialog, [&] {
            if (in<QProgressBar>(dialog, "ProgressBar1")->value() == 0)
                return;
            poll.stop();
            importEnabledDuringRun = import->isEnabled();
            if (escape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                in<QPushButton>(dialog, "CancelButton")->click();
        });
        // import->click() returns only after the download has ended, so every check after it sees
        // the state left by the cancel.
        poll.start(10);
        import->click();
        QVERIFY(!importEnabledDuringRun);
        QVERIFY(dialog->isVisible());
        // Cancelling a download does not close the dialog. It shows "Przerwano", enables
        // ImportButton again and shows no error prompt. Only the following Esc closes the dialog.
        QCOMPARE(label->text(), QString("Przerwano"));
        QVERIFY(import->isEnabled());
        QVERIFY(f.window->prompts().errors.empty());
        QCOMPARE(TvNames(f), (QStringList{"TVP 1", "Eurosport", "NoPids"}));
        QVERIFY(!f.listChanged());
        // The partial download is removed as well.
        QVERIFY(!QFile::exists(f.dir_.filePath("SatcoDX.tmp")));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QVERIFY(f.window->prompts().errors.empty());
    }

    // Every label of the import dialog shows whole, in both languages.
    void theLabelsShowWhole() {
        ImportFiles files;
        Fixture f([&](const QString& folder) { files.write(folder); });
        f.open(f.listPath);
        f.showActive("TVList");
        // The dialog is reopened after each language switch so both texts are measured; QTRY waits
        // for it to show.
        for (const char* language : {"English", "Polski"}) {
            f.window->LangOnClick(language);
            QDialog* dialog = Open(f);
            QTRY_VERIFY(dialog->isVisible());
            VerifyLabelsShowWhole(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        }
    }

    void missingSupportFilesAreExplained() {
        // Only Crypt.kve is written, so SatList.sat and Langs.kve are both missing.
        Fixture f([](const QString& folder) { Put(folder + "/Crypt.kve", "Free;____;\n"); });
        f.showActive();
        f.action("ImpSatcoDX")->trigger();
        // The dialog is not shown, and a single error names both missing files rather than one
        // prompt per file.
        QVERIFY(!f.find<QDialog>("TForm11")->isVisible());
        QCOMPARE(f.window->prompts().errors.size(), std::size_t{1});
        const QString error = f.window->prompts().errors[0];
        QVERIFY2(error.contains("SatList.sat") && error.contains("Langs.kve"), qPrintable(error));
    }
};

QTEST_MAIN(ImportDialogTest)
#include "ImportDialogTest.moc"
