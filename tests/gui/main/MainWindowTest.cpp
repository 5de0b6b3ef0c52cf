/*
 * Drives the main window through Qt Test slots. Most slots build a Fixture window over its own
 * scratch folder, act on it by selecting rows, triggering actions, clicking widgets or editing the
 * document, and then check what the window shows. Prompts are scripted through the window's
 * prompts() queues (nextYesNo, nextYesNoCancel, nextSaveFile) and read back from its recorded
 * errors, questions and file choices, so no dialog waits for a person. Two helpers in the
 * anonymous namespace measure how wide a list row needs to be and flatten the visible state into a
 * string list for comparison. The remaining slots cover the splash window, access-key marking and
 * recovery files, with no fixture or beside one.
 */
#include "ListFixtures.h"
#include "WindowFixture.h"
#include "gui/main/SplashFirst.h"
#include "gui/main/SplashWindow.h"
#include "gui/widgets/AccessKeys.h"
#include "model/app/Version.h"
#include "model/texts/TextKey.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <functional>
#include <limits>

using namespace kavrelix;

using namespace kavrelix::testing;

namespace {

// How much wider a row needs to be, with its own text, font and pictures as
// the style measures them, than the list shows it: above 0 it is cut short.
int RowOverflow(QListView* list, int row) {
    // Subclasses QStyledItemDelegate only to make its protected initStyleOption callable, so the
    // option gets the same text, font and decoration the delegate would paint from the model's
    // roles.
    struct Options : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    };
    // Column 0 is the only column the list models are read through here.
    const QModelIndex index = list->model()->index(row, 0);
    QStyleOptionViewItem option;
    // initFrom takes the list's font, palette and direction first, so roles the index leaves unset
    // fall back to what the list itself uses.
    option.initFrom(list);
    option.widget = list;
    // Fills in the row's own roles, so a bold or struck-out font role widens the measurement just
    // as it widens the painted text.
    Options().initStyleOption(&option, index);
    // An empty contents size makes the style work out the whole item size itself, from the text,
    // the icon and its own margins.
    const QSize needed =
        list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), list);
    // visualRect is the space the view actually gives the row. For example, a row needing 310
    // pixels in a 300-pixel rect gives 10, which the caller reports as cut short.
    return needed.width() - list->visualRect(index).width();
}

// What the window shows, as text: its title and status bar, which commands
// work, every list's rows, selection and the tabs on screen, the side panel.
QStringList Screen(const Fixture& f) {
    // The title comes first, so a change in the file name or the modified mark shows up as a
    // difference in the first entry.
    QStringList screen{f.window->windowTitle()};
    for (const QLabel* panel : f.find<QStatusBar>("StatusBar1")->findChildren<QLabel*>())
        screen << panel->text();
    // Each command gives one entry holding its name and its enabled state.
    for (const char* command : {"Zapisz", "ZapisListy1", "Cofnij", "Ponow", "PopUsun"})
        screen << QString("%1 %2").arg(command).arg(f.action(command)->isEnabled());
    // Each list gives one entry with all its rows joined by '|', followed by one entry for each
    // row that Selected reports for it.
    for (const char* name : {"TVList", "RList", "TranspList", "SatList"}) {
        const QListView* list = f.list(name);
        QStringList rows;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            rows << list->model()->index(row, 0).data().toString();
        screen << rows.join('|');
        for (int row : Selected(list))
            screen << QString("%1 selected %2").arg(name).arg(row);
    }
    // The current index of both tab widgets is recorded, since which list is on screen decides
    // what the status bar counts.
    for (const char* tabs : {"PageControl1", "PageControl2"})
        screen << QString::number(f.find<QTabWidget>(tabs)->currentIndex());
    // The side panel's labels, list-box counts and check boxes (name, checked, enabled) are
    // collected in findChildren order, which is the same for two windows built alike.
    const QWidget* panel = f.find<QWidget>("SidePanel");
    for (const QLabel* label : panel->findChildren<QLabel*>())
        screen << label->text();
    for (const QListWidget* box : panel->findChildren<QListWidget*>())
        screen << QString::number(box->count());
    for (const QCheckBox* flag : panel->findChildren<QCheckBox*>())
        screen << QString("%1 %2 %3")
                      .arg(flag->objectName())
                      .arg(flag->isChecked())
                      .arg(flag->isEnabled());
    // Each window has a scratch folder of its own.
    return screen.replaceInStrings(f.dir_.path(), "DIR");
}

} // namespace

// Each private slot is one test case that QTEST_MAIN runs in turn. The slots share no state; the
// fixture-based ones build their own window.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // A window with no list opened yet.
    void startsInPolishWithListCommandsDisabled() {
        Fixture f;
        QCOMPARE(f.window->objectName(), QString("TForm1"));
        // Only the end of the title is checked here; the full title is checked by
        // theTitleNamesTheFileAndMarksChanges.
        QVERIFY(f.window->windowTitle().endsWith(" ver. 1.23"));
        // Shown drops the access-key marks, as accessKeysPreferWordStartsAndKeepTheLetters checks,
        // so "&Plik" compares as "Plik".
        QCOMPARE(Shown(f.find<QMenu>("Plik1")->title()), QString("Plik"));
        QCOMPARE(Shown(f.action("Otwrz")->text()), QString("Otwórz"));
        QCOMPARE(f.label("Label1"),
                 QString("Aktualne ustawienia programu: Tuner  KAVREL KR 411 ST - port COM1"));
        // Saving and editing need a list, so all of these start disabled.
        for (const char* name : {"Zapisz", "Zapiszjako1", "ZapisListy1", "PopEdytuj", "PopTrDodaj"})
            QVERIFY2(!f.action(name)->isEnabled(), name);
        // Opening a file, reading a list and About need no list, so they start enabled.
        for (const char* name : {"Otwrz", "Odczytlisty1", "About1"})
            QVERIFY2(f.action(name)->isEnabled(), name);
        // The context menu stays off until a load, which sets it to CustomContextMenu.
        QCOMPARE(f.list("TVList")->contextMenuPolicy(), Qt::NoContextMenu);
        // No label shows its control name before a list is there.
        QCOMPARE(f.label("Label14"), QString("Nr satelity"));
        QCOMPARE(f.label("Label18"), QString("SR"));
        // The settings file is written at start.
        QVERIFY(QFile::exists(f.dir_.filePath("Kavrelix.ini")));
    }

    // Opens the sample list file and checks how each model role presents it.
    void loadShowsRowsTextsColoursAndImages() {
        Fixture f;
        f.open(f.listPath);
        // Read errors go into prompts().errors instead of a dialog, so an empty vector means the
        // load succeeded.
        QVERIFY(f.window->prompts().errors.empty());
        QCOMPARE(f.list("TVList")->model()->rowCount(), 3);
        // The channel number is right-aligned in four characters, followed by a space and the
        // name.
        QCOMPARE(f.data("TVList", 1, Qt::DisplayRole).toString(), QString("   2 Eurosport"));
        // The frequency is right-aligned in six characters. The brackets hold a bandwidth for row
        // 0 and a rate for row 1.
        QCOMPARE(f.data("TranspList", 0, Qt::DisplayRole).toString(),
                 QString("   1     45 ( 8MHz)"));
        QCOMPARE(f.data("TranspList", 1, Qt::DisplayRole).toString(),
                 QString("   2  11778 (27500)"));
        // The list file stores the degree sign; the row shows it once.
        QCOMPARE(f.data("SatList", 1, Qt::DisplayRole).toString(),
                 QString("  2 Astra        ( 19.2°E)"));
        // A control byte in a name from outside neither clears nor moves the
        // row: it shows as U+FFFD, and the list keeps the byte.
        QVERIFY(f.window->document().edit([](ChannelDatabase& tables) {
            // Writes the raw bytes straight into the stored name through a document edit, so the
            // views are refreshed from the document's notice.
            tables.TvTable[1].Nazwa.assign("\x1B[2J\aEuro\x81");
            return Status::Ok();
        }));
        // Each control byte or byte that cannot be decoded shows as one U+FFFD, while printable
        // bytes show as they are.
        QCOMPARE(f.data("TVList", 1, Qt::DisplayRole).toString(),
                 QString::fromUtf8("   2 \uFFFD[2J\uFFFDEuro\uFFFD"));
        // shown() still returns the exact bytes, so the display mapping never rewrites what the
        // list stores.
        QCOMPARE(f.tables().TvTable[1].Nazwa.shown(), "\x1B[2J\aEuro\x81");

        // Reads the foreground role as a brush and compares only its colour.
        const auto colour = [&](const char* view, int row) {
            return f.data(view, row, Qt::ForegroundRole).value<QBrush>().color();
        };
        QCOMPARE(colour("TVList", 0), QColor(0, 128, 0));
        QCOMPARE(colour("TVList", 2), QColor(255, 0, 0));
        // The radio list sets no foreground role at all, so its rows use the view's palette.
        QVERIFY(!f.data("RList", 0, Qt::ForegroundRole).isValid());
        QCOMPARE(colour("TranspList", 0), QColor(0, 128, 0));
        QCOMPARE(colour("TranspList", 1), QColor(0, 0, 255));
        QCOMPARE(colour("TranspList", 2), QColor(255, 0, 0));
        // Only some rows get a bold font; row 0 stays regular.
        QVERIFY(f.data("TVList", 1, Qt::FontRole).value<QFont>().bold());
        QVERIFY(!f.data("TVList", 0, Qt::FontRole).value<QFont>().bold());

        // Two custom roles carry image indexes rather than pixmaps. A TV row reaches state 9 once
        // its FAV is set, as the space-bar test shows for row 2.
        const int state = TableListModel::StateImageRole, main = TableListModel::MainImageRole;
        QCOMPARE(f.data("TVList", 1, state).toInt(), 9);
        QCOMPARE(f.data("TVList", 1, main).toInt(), 3);
        QCOMPARE(f.data("TVList", 0, state).toInt(), 8);
        QCOMPARE(f.data("TranspList", 0, state).toInt(), 4);
        QCOMPARE(f.data("TranspList", 1, state).toInt(), 7);
        QCOMPARE(f.data("TranspList", 2, state).toInt(), 6);
        QCOMPARE(f.data("SatList", 0, state).toInt(), 4);
        QCOMPARE(f.data("SatList", 1, state).toInt(), 5);

        // The four status panels hold the receiver type, the letter of the list on screen, the
        // selected/total count and the list file.
        QCOMPARE(f.label("StatusPanel0"), QString("KR 411 ST"));
        // "K" stands while the channel tab is current; the transponder tab shows "T" instead.
        QCOMPARE(f.label("StatusPanel1"), QString("K"));
        // One row selected out of three, because the load selects row 0.
        QCOMPARE(f.label("StatusPanel2"), QString("1/3"));
        QCOMPARE(f.label("StatusPanel3"), f.fileText());
        QVERIFY(f.action("Zapisz")->isEnabled());
        // With a list loaded, the TV list asks for its own context menu.
        QCOMPARE(f.list("TVList")->contextMenuPolicy(), Qt::CustomContextMenu);
    }

    // Fills a list with the widest values the rows can hold and checks that each stands whole at
    // 1024×768.
    void everyRowFitsItsColumn() {
        Fixture f;
        auto wide = std::make_unique<ChannelDatabase>();
        FillSmallList(*wide);
        // Twelve W characters make the widest name. A position of 180.0 with West set is the
        // longest position text.
        wide->SatelliteTable[1].Name.assign("WWWWWWWWWWWW");
        wide->SatelliteTable[1].Position.assign("180.0");
        wide->SatelliteTable[1].West = 1;
        // Seven digits, one more than the six-character frequency field.
        wide->TransponderTable[1].Freq = 1234567;
        ChannelRecord widest = Channel("WWWWWWWWWWWW", 1, 1, 1, 1);
        widest.FAV = 1;
        // The three sample rows plus 1200 copies give 1203 rows. The last one, row 1202, shows the
        // four-digit number 1203 together with the widest name.
        for (int i = 0; i < 1200; ++i)
            wide->TvTable.append(widest);
        f.window->document().replaceList(std::move(wide), "", false);
        f.window->resize(1024, 768);
        f.window->show();
        // Waits until the window is really shown, so visualRect reports laid-out widths and not
        // the defaults of a hidden widget.
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const std::pair<const char*, int> rows[] = {
            {"TVList", 1202}, {"TVList", 0}, {"TranspList", 1}, {"SatList", 1}};
        for (const auto& [name, row] : rows) {
            const int overflow = RowOverflow(f.list(name), row);
            QVERIFY2(
                overflow <= 0,
                qPrintable(
                    QString("%1 row %2 is %3 pixels too wide").arg(name).arg(row).arg(overflow)));
        }
    }

    // Marks are display state on the records and are not part of the edit history.
    void marksStrikeUnderlineAndClearWithoutChangingTheList() {
        Fixture f;
        // Marks come with a list an import built.
        auto marked = std::make_unique<ChannelDatabase>();
        FillSmallList(*marked);
        // Mark 1 strikes a row out and mark 2 underlines it. Row 2 is red and also gets mark 2, to
        // check that the underline is withheld there.
        marked->TvTable[1].Mark = 1;
        marked->TvTable[2].Mark = 2;
        marked->TvTable[0].Mark = 2;
        f.window->document().replaceList(std::move(marked), "", false);
        QVERIFY(f.data("TVList", 1, Qt::FontRole).value<QFont>().strikeOut());
        QVERIFY(f.data("TVList", 0, Qt::FontRole).value<QFont>().underline());
        // Red rows are never underlined.
        QVERIFY(!f.data("TVList", 2, Qt::FontRole).value<QFont>().underline());
        // Button1 clears every mark. After it, no row is struck or underlined, the list is not
        // flagged as changed, and Cofnij has nothing to undo.
        f.find<QToolButton>("Button1")->click();
        for (int row = 0; row < 3; ++row) {
            const QFont font = f.data("TVList", row, Qt::FontRole).value<QFont>();
            QVERIFY(!font.strikeOut() && !font.underline());
        }
        QVERIFY(!f.listChanged());
        QVERIFY(!f.action("Cofnij")->isEnabled());
    }

    // The side panel fills from a single selected channel and empties for anything else.
    void channelSelectionFillsOrClearsTheSidePanel() {
        Fixture f;
        f.open(f.listPath);
        // Row 0 is selected by the load: a terrestrial transponder.
        QCOMPARE(f.label("NrTr"), QString("1"));
        QCOMPARE(f.label("NrSat"), QString("DVB-T"));
        QCOMPARE(f.label("SR"), QString("8MHz"));
        QCOMPARE(f.label("Label14"), QString("Naziemna"));
        QCOMPARE(f.label("Label18"), QString("Szerokość"));
        // FEC is hidden for a terrestrial transponder and shown again once a satellite row is
        // selected.
        QVERIFY(f.find<QLabel>("FEC")->isHidden());

        // With two rows selected, the per-channel fields empty out and the FAV box is disabled,
        // while the status bar counts both rows.
        f.select("TVList", {0, 1});
        for (const char* name : {"NrTr", "ChID", "NrSat", "SR", "Satel", "LNB1"})
            QVERIFY2(f.label(name).isEmpty(), name);
        QVERIFY(!f.find<QCheckBox>("FAV")->isEnabled());
        QCOMPARE(f.label("StatusPanel2"), QString("2/3"));

        f.select("TVList", {1});
        QCOMPARE(f.label("ChID"), QString("7"));
        QCOMPARE(f.label("FEC"), QString("3/4"));
        QCOMPARE(f.label("Polarity"), QString("HOR"));
        QCOMPARE(f.label("Label14"), QString("Nr satelity"));
        QVERIFY(!f.find<QLabel>("FEC")->isHidden());
        QCOMPARE(f.label("Satel"), QString("Astra  (19.2°E)"));
        QVERIFY(f.find<QCheckBox>("FAV")->isChecked());
        QVERIFY(f.find<QCheckBox>("Locked")->isChecked());
        QVERIFY(!f.find<QCheckBox>("News")->isChecked());
        // Selecting a channel also moves the pages' current transponder and satellite to the ones
        // that channel uses.
        QCOMPARE(f.window->pages().CurrentTransponder(), 1);
        QCOMPARE(f.window->pages().CurrentSatellite(), 1);
    }

    // The panel reflects undo and deletes, and ignores lists that are not on screen.
    void theSidePanelShowsTheRowOnScreenOrNothing() {
        Fixture f;
        f.open(f.listPath);
        f.select("TVList", {1});
        // Clicking News is an edit. Cofnij reverts it, and the panel reloads the record, showing
        // the flag cleared again.
        f.find<QCheckBox>("News")->click();
        f.action("Cofnij")->trigger();
        QCOMPARE(f.label("ChID"), QString("7"));
        QVERIFY(!f.find<QCheckBox>("News")->isChecked());
        // The radio list is not on screen: its selection leaves the panel alone.
        f.select("RList", {0});
        QCOMPARE(f.label("ChID"), QString("7"));

        // The last satellite deleted: nothing is selected, so nothing is shown.
        f.find<QTabWidget>("PageControl2")->setCurrentIndex(2);
        // Switching to the satellite tab first makes SatList the list on screen, so its selection
        // drives the panel.
        f.select("SatList", {1});
        QCOMPARE(f.label("Satel"), QString("Astra  (19.2°E)"));
        // The delete asks for confirmation; the queued true answers it in advance.
        f.window->prompts().nextYesNo.push_back(true);
        f.action("PopSatUsun")->trigger();
        // One satellite remains, yet the panel shows none, because the delete leaves nothing
        // selected.
        QCOMPARE(f.tables().SatelliteTable.count(), 1);
        QCOMPARE(f.label("Satel"), QString());

        // An empty list leaves nothing of the one before on the panel.
        f.window->document().replaceList(std::make_unique<ChannelDatabase>(), "", false);
        // After an empty list replaces the loaded one, each of these fields is blank.
        for (const char* name : {"Satel", "LNB1", "NrSat", "Freq", "NrTr", "ChID"})
            QVERIFY2(f.label(name).isEmpty(), name);
    }

    // The widest values a record can hold show whole, beside whole captions,
    // in both languages.
    void theSidePanelCutsNoValue() {
        Fixture f;
        f.open(f.listPath);
        f.window->resize(1024, 768);
        f.showActive("TVList");
        QVERIFY(f.window->document().edit([](ChannelDatabase& t) {
            // Nine digits, and the most negative 32-bit value with its minus sign, are the longest
            // numbers these fields can show.
            t.TvTable[1].VPID = 999999999;
            t.TvTable[1].ChID = std::numeric_limits<std::int32_t>::min();
            t.SatelliteTable[1].C_Ku_Band = 2; // "0/22 kHz"
            t.SatelliteTable[1].Volt_0_12 = 2; // "12 Volt"
            t.SatelliteTable[1].LNBType = 0;   // "Normal"
            // FEC is set to the largest value a byte can hold.
            t.TransponderTable[1].FEC = 255;
            return Status::Ok();
        }));
        // The language is switched and the row selected again, so the panel is rebuilt with that
        // language's captions before it is measured.
        for (const char* language : {"Polski", "English"}) {
            f.window->LangOnClick(language);
            f.select("TVList", {1});
            QCOMPARE(f.label("C_Ku_Band"), QString("0/22 kHz"));
            QCOMPARE(f.label("VPID"), QString("999999999"));
            for (const QLabel* label : f.find<QWidget>("SidePanel")->findChildren<QLabel*>()) {
                // Hidden and empty labels have nothing to clip. Satel is left out of the width
                // check.
                if (!label->isVisible() || label->text().isEmpty() ||
                    label->objectName() == "Satel")
                    continue;
                // The label's contents rect must be at least as wide as the text's advance in the
                // label's own font, or part of the text is cut.
                QVERIFY2(
                    label->contentsRect().width() >=
                        label->fontMetrics().horizontalAdvance(label->text()),
                    qPrintable(
                        QString("%1: %2 in %3").arg(language, label->text(), label->objectName())));
            }
        }
    }

    // The status count always follows whichever list is currently on screen.
    void theStatusBarCountsTheListOnScreen() {
        Fixture f;
        f.open(f.listPath);
        QCOMPARE(f.label("StatusPanel2"), QString("1/3"));
        auto* tabs = f.find<QTabWidget>("PageControl2");
        tabs->setCurrentIndex(2);
        // The satellite tab shows 1/2: its own selection out of two satellites.
        QCOMPARE(f.label("StatusPanel2"), QString("1/2"));
        // Selecting TV rows while the satellite tab is current leaves the count alone until the
        // channel tab returns.
        f.select("TVList", {0, 1});
        QCOMPARE(f.label("StatusPanel2"), QString("1/2"));
        tabs->setCurrentIndex(0);
        QCOMPARE(f.label("StatusPanel2"), QString("2/3"));
        f.find<QTabWidget>("PageControl1")->setCurrentIndex(1);
        // PageControl1 at index 1 puts the radio list on screen, which has one row, selected.
        QCOMPARE(f.label("StatusPanel2"), QString("1/1"));
        // Switching back to the TV list makes the next replaceList count TV rows.
        f.find<QTabWidget>("PageControl1")->setCurrentIndex(0);

        // A list without TV channels counts none.
        auto radioOnly = std::make_unique<ChannelDatabase>();
        FillSmallList(*radioOnly);
        radioOnly->TvTable.clear();
        f.window->document().replaceList(std::move(radioOnly), "", false);
        // With no rows, the count shows 0/0 rather than a stale figure.
        QCOMPARE(f.label("StatusPanel2"), QString("0/0"));
    }

    // The focus chain is circular. The 200-step limit ends the walk even if fewer than ten check
    // boxes are found, and the contains check skips boxes already met on a second pass.
    void tabGoesThroughTheFlagBoxesAsTheyStandOnScreen() {
        Fixture f;
        QStringList order;
        QWidget* box = f.find<QCheckBox>("Scrambled");
        for (int step = 0; step < 200 && order.size() < 10; ++step, box = box->nextInFocusChain())
            if (qobject_cast<QCheckBox*>(box) && !order.contains(box->objectName()))
                order << box->objectName();
        QCOMPARE(order, QStringList({"Scrambled", "Locked", "News", "Kids", "Science", "Music",
                                     "Sports", "Fashion", "Movies", "FAV"}));
    }

    // Switching tabs selects the transponder and satellite of the current channel and fills the
    // related lists.
    void tabsFollowTheCurrentTransponderAndSatellite() {
        Fixture f;
        f.open(f.listPath);
        f.select("TVList", {1});
        auto* tabs = f.find<QTabWidget>("PageControl2");
        tabs->setCurrentIndex(1);
        // Exactly one transponder is selected: row 1, the one the selected channel uses.
        QCOMPARE(f.list("TranspList")->selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(f.list("TranspList")->currentIndex().row(), 1);
        QCOMPARE(f.label("StatusPanel1"), QString("T"));
        QCOMPARE(f.find<QGroupBox>("GroupBox3")->title(), QString("Kanały na transponderze"));
        QListWidget* tv = f.find<QListWidget>("KanalyTV");
        QCOMPARE(tv->count(), 2);
        // These items keep the four-character number, followed by a bar instead of a space.
        QCOMPARE(tv->item(0)->text(), QString("   2| Eurosport"));
        QCOMPARE(f.find<QListWidget>("KanalyR")->count(), 1);

        tabs->setCurrentIndex(2);
        QCOMPARE(f.list("SatList")->currentIndex().row(), 1);
        // ListBox2 lists the transponders on the current satellite. A zero frequency still keeps
        // the six-character field.
        QListWidget* transponders = f.find<QListWidget>("ListBox2");
        QCOMPARE(transponders->count(), 2);
        QCOMPARE(transponders->item(0)->text(), QString("   2| 11778(27500)"));
        QCOMPARE(transponders->item(1)->text(), QString("   3|     0(22000)"));
        // The channel box keeps its two items after the switch to the satellite tab.
        QCOMPARE(tv->count(), 2);
        QCOMPARE(f.find<QGroupBox>("GroupBox4")->title(), QString("Transpondery na satelicie"));
        QCOMPARE(f.label("StatusPanel2"), QString("1/2"));
    }

    // Each case gives a TV selection and the expected enabled state of edit, add, by-satellite and
    // copy/move.
    void popupEnablingFollowsTheSelection() {
        Fixture f;
        f.open(f.listPath);
        struct Case {
            std::initializer_list<int> rows;
            bool edit, add, bySatellite, move;
        };
        // No rows disable all four. One row enables all four. Two rows keep add and copy/move but
        // lose edit and by-satellite, which need a single row.
        for (const Case& c :
             {Case{{}, false, false, false, false}, Case{{1}, true, true, true, true},
              Case{{0, 2}, false, true, false, true}}) {
            f.select("TVList", c.rows);
            // Enabling is worked out when the menu is about to show, so the signal is emitted by
            // hand without opening the menu.
            emit f.find<QMenu>("PopupMenu1")->aboutToShow();
            QCOMPARE(f.action("PopEdytuj")->isEnabled(), c.edit);
            QCOMPARE(f.action("PopDodaj")->isEnabled(), c.add);
            QCOMPARE(f.action("PopZaznBSat")->isEnabled(), c.bySatellite);
            QCOMPARE(f.action("PopKopiuj")->isEnabled(), c.move);
            QCOMPARE(f.find<QMenu>("PopPrzenies")->menuAction()->isEnabled(), c.move);
            // The selection and search submenus stay enabled whatever is selected.
            QVERIFY(f.find<QMenu>("PopZaznacz")->menuAction()->isEnabled());
            QVERIFY(f.find<QMenu>("PopWyszukaj")->menuAction()->isEnabled());
        }
        // The transponder choice list omits the letter from 12751 MHz up.
        QCOMPARE(f.find<QMenu>("PopZaznTransp")->actions().at(1)->text(),
                 QString("   2)  11778 H (Astra)"));
        // With two transponders selected, delete works but edit and select-by-satellite do not.
        f.select("TranspList", {0, 1});
        emit f.find<QMenu>("PopupMenu2")->aboutToShow();
        QVERIFY(!f.action("PopTrEdytuj")->isEnabled());
        QVERIFY(f.action("PopTrUsun")->isEnabled());
        QVERIFY(!f.action("ZazTrZBSat")->isEnabled());
    }

    // Space on the radio list and a click on a TV row's box each flip FAV and nothing else.
    void spaceAndCheckBoxClickFlipOnlyFavourite() {
        Fixture f;
        f.open(f.listPath);
        const ChannelDatabase& db = f.tables();
        f.find<QTabWidget>("PageControl1")->setCurrentIndex(1);
        QListView* radio = f.list("RList");
        f.select("RList", {0});
        // A copy of the record taken before the key press. Resetting FAV on the new record must
        // give back exactly this copy, which proves no other field moved.
        const ChannelRecord before = db.RadioTable[0];
        QTest::keyClick(radio, Qt::Key_Space);
        QCOMPARE(db.RadioTable[0].FAV, 1);
        QVERIFY(f.find<QCheckBox>("FAV")->isChecked());
        QVERIFY(f.listChanged());
        ChannelRecord flippedBack = db.RadioTable[0];
        flippedBack.FAV = before.FAV;
        QCOMPARE(flippedBack, before);

        f.find<QTabWidget>("PageControl1")->setCurrentIndex(0);
        QListView* tv = f.list("TVList");
        // The list is given a real size so that row 2 has an on-screen rect to click.
        tv->resize(400, 300);
        f.select("TVList", {0});
        const QRect row2 = tv->visualRect(tv->model()->index(2, 0));
        // The click lands 4 pixels in from row 2's top-left corner, in the area where the row's
        // state image is drawn.
        QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, row2.topLeft() + QPoint(4, 4));
        QCOMPARE(db.TvTable[2].FAV, 1);
        QCOMPARE(f.data("TVList", 2, TableListModel::StateImageRole).toInt(), 9);
        // The click also makes row 2 the only selected row, replacing row 0.
        QCOMPARE(tv->selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(tv->selectionModel()->selectedIndexes().first().row(), 2);
    }

    // A file cut short fails to load and leaves the list already open untouched.
    void damagedFileShowsAMessageAndKeepsTheList() {
        Fixture f;
        f.open(f.listPath);
        const std::string damaged = f.dir_.filePath("damaged.cch").toStdString();
        {
            // The whole file is read into memory, then its first half is written out. The braces
            // close the input stream before the cut copy is opened.
            std::ifstream in(f.listPath, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), {});
            std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        }
        f.open(damaged);
        // Exactly one error is recorded. The rows, the tables, the status file name and the
        // document's file name all still belong to the first list.
        QCOMPARE(f.window->prompts().errors.size(), std::size_t(1));
        QCOMPARE(f.list("TVList")->model()->rowCount(), 3);
        QCOMPARE(f.tables().TvTable.count(), 3);
        QCOMPARE(f.label("StatusPanel3"), f.fileText());
        QCOMPARE(f.window->document().ListFileName(), f.listPath);
    }

    // Showing the window makes close() go through its close event, which asks about unsaved
    // changes.
    void closingWithChangesAsksAndCancelKeepsRunning() {
        Fixture f;
        f.window->show();
        f.open(f.listPath);
        f.window->document().edit(
            [](ChannelDatabase& t) { return ToggleFav(t, ChannelList::Radio, 0); });
        // Cancel stops the close, so close() returns false, the window stays visible, and exactly
        // one question is recorded.
        f.window->prompts().nextYesNoCancel.push_back(UserPrompts::Answer::Cancel);
        QVERIFY(!f.window->close());
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.window->prompts().questions.size(), std::size_t(1));
        QCOMPARE(f.window->prompts().questions[0],
                 QString("Lista została zmieniona. Zapisać zmiany?"));
        // Selecting still updates the panel.
        f.select("TVList", {1});
        QCOMPARE(f.label("ChID"), QString("7"));

        // A list read from a receiver has no name yet: "Yes" asks for one.
        const std::string saved = f.dir_.filePath("saved.cch").toStdString();
        // A copy of the current tables with true as the last argument stands for a list read from
        // a receiver, which has no file name yet.
        f.window->document().replaceList(std::make_unique<ChannelDatabase>(f.tables()), "", true);
        f.window->prompts().nextYesNoCancel.push_back(UserPrompts::Answer::Yes);
        // Yes on the close question leads to a save picker; the queued path answers it, the list
        // is written there, and the close goes ahead.
        f.window->prompts().nextSaveFile.push_back(saved);
        QVERIFY(f.window->close());
        QVERIFY(QFile::exists(QString::fromStdString(saved)));
        QVERIFY(!f.listChanged());
        QCOMPARE(f.label("StatusPanel3"), QString::fromStdString(saved));
    }

    // Unsaved changes are kept a moment after each change; a copy that died
    // leaves them to the next start, a normal close or a save does not.
    void unsavedChangesComeBackAfterACrashOnly() {
        // Recovery files live in an Unsaved folder under the scratch folder and end in .unsaved.
        Fixture f;
        const QDir unsaved(f.dir_.filePath("Unsaved"));
        const auto kept = [&] { return unsaved.entryList({"*.unsaved"}, QDir::Files); };
        // Replacing the unique_ptr destroys the old window without close(), so none of its
        // close-time cleanup runs.
        const auto restart = [&] {
            // The old window goes without closing, as a crash leaves it.
            f.window = std::make_unique<MainWindow>(f.folders_);
            f.window->prompts().recordErrorsOnly = true;
        };
        f.open(f.listPath);
        QVERIFY(kept().isEmpty());
        f.window->document().edit([](ChannelDatabase& t) {
            t.TvTable[0].Nazwa.assign("Renamed");
            return Status::Ok();
        });
        // The keep happens after a delay. QTRY keeps polling, for up to 20 seconds, until the one
        // file appears.
        QTRY_COMPARE_WITH_TIMEOUT(kept().size(), 1, 20000);

        restart();
        f.window->prompts().nextYesNo.push_back(true);
        // Yes restores the renamed record, keeps the list flagged as changed and keeps the
        // original file name. The file stays as the new window's own recovery file.
        f.window->offerRecovery();
        QCOMPARE(f.window->prompts().questions.size(), std::size_t(1));
        QVERIFY(f.window->prompts().questions[0].contains(f.fileText()));
        QCOMPARE(f.tables().TvTable[0].Nazwa.view(), "Renamed");
        QVERIFY(f.listChanged());
        QCOMPARE(f.window->document().ListFileName(), f.listPath);
        QCOMPARE(kept(), QStringList{QFileInfo(f.window->recovery().filePath()).fileName()});

        // Declined: the list stays as it was, and the file is not offered again.
        restart();
        f.window->prompts().nextYesNo.push_back(false);
        f.window->offerRecovery();
        QVERIFY(!f.listChanged());
        QVERIFY(kept().isEmpty());

        // A save, and a normal close without saving, leave nothing behind.
        f.open(f.listPath);
        f.window->document().edit(
            [](ChannelDatabase& t) { return ToggleFav(t, ChannelList::Radio, 0); });
        // keepNow writes the recovery file at once, skipping the delay, so its removal by the save
        // can be checked right away.
        f.window->recovery().keepNow();
        QCOMPARE(kept().size(), 1);
        f.action("Zapisz")->trigger();
        QVERIFY(!f.listChanged());
        QVERIFY(kept().isEmpty());
        f.window->document().edit(
            [](ChannelDatabase& t) { return ToggleFav(t, ChannelList::Radio, 0); });
        f.window->recovery().keepNow();
        // Answering No to the close question discards the changes, and the recovery file goes with
        // them.
        f.window->prompts().nextYesNoCancel.push_back(UserPrompts::Answer::No);
        QVERIFY(f.window->close());
        QVERIFY(kept().isEmpty());
        restart();
        // With nothing kept, offerRecovery asks no question.
        f.window->offerRecovery();
        QVERIFY(f.window->prompts().questions.empty());
    }

    // A running copy's unsaved list is its own: another copy never offers it.
    void aRunningCopysUnsavedListIsNotOffered() {
        // The first window stays alive while a second one built over the same folders looks for
        // recovery files.
        Fixture f;
        f.open(f.listPath);
        f.window->document().edit(
            [](ChannelDatabase& t) { return ToggleFav(t, ChannelList::Radio, 0); });
        f.window->recovery().keepNow();
        MainWindow other(f.folders_);
        other.prompts().recordErrorsOnly = true;
        // No question and no error come up, and the first window's file is still there afterwards.
        other.offerRecovery();
        QVERIFY(other.prompts().questions.empty());
        QVERIFY(other.prompts().errors.empty());
        QVERIFY(QFile::exists(f.window->recovery().filePath()));
    }

    // A visible action whose button is hidden has been pushed off the bar at this width.
    void everyToolBarButtonFitsA1024PixelWindow() {
        Fixture f;
        f.open(f.listPath);
        f.window->resize(1024, 768);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        for (const char* name : {"StandardBar", "SettingsBar", "ProgramsBar"}) {
            auto* bar = f.find<QToolBar>(name);
            for (QAction* button : bar->actions())
                if (button->isVisible())
                    QVERIFY2(bar->widgetForAction(button)->isVisible(),
                             qPrintable(button->objectName()));
        }
    }

    // Triggering the action opens the dialog TForm6 as a child of the main window.
    void theFirmwareWindowShowsItsButtonTextsWhole() {
        Fixture f;
        f.action("Transferoprogramowania1")->trigger();
        auto* form = f.window->findChild<QDialog*>("TForm6");
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (const char* name : {"Button1", "Button2"}) {
            auto* button = form->findChild<QPushButton*>(name);
            // A button narrower than its size hint would cut its text.
            QVERIFY2(button->width() >= button->sizeHint().width(), name);
        }
        form->close();
    }

    // Every view refreshes itself from the document's notices alone, so the
    // order they were added in changes nothing on screen: not after an open,
    // an edit, an undo or an import.
    void theOrderOfTheViewsChangesNothingOnScreen() {
        // Both fixtures start alike, except that one has its document observers re-registered in
        // reverse order.
        Fixture added;
        Fixture reversed;
        const ListDocument& document = reversed.window->document();
        const std::vector<ListDocumentObserver*> observers = document.observers();
        // More than five observers ensures the reversal really reorders something.
        QVERIFY(observers.size() > 5);
        for (ListDocumentObserver* observer : observers)
            document.removeObserver(*observer);
        for (auto it = observers.rbegin(); it != observers.rend(); ++it)
            document.addObserver(**it);

        ChannelDatabase imported;
        // This list is imported in the last step, with the same data given to both windows.
        fixtures::FillSampleList(imported, {3, 6, 5, 2});
        const std::vector<std::pair<const char*, std::function<void(Fixture&)>>> steps = {
            {"open", [](Fixture& f) { f.open(f.listPath); }},
            {"edit",
             [](Fixture& f) {
                 f.select("TVList", {1});
                 f.window->prompts().nextYesNo.push_back(true);
                 f.action("PopUsun")->trigger();
             }},
            {"undo", [](Fixture& f) { f.action("Cofnij")->trigger(); }},
            {"import", [&](Fixture& f) { f.window->document().importList(imported, true); }},
        };
        // After each step, run on both windows in turn, their whole visible state must match.
        for (const auto& [name, step] : steps) {
            step(added);
            step(reversed);
            QCOMPARE(Screen(reversed), Screen(added));
        }
        // Open gives three TV rows, the delete leaves two, undo brings back three, and the import
        // leaves five.
        QCOMPARE(reversed.tables().TvTable.count(), 5);
    }

    // The menus name the keys of their shortcuts in the language in force,
    // and the credit line beside them is in it too.
    void shortcutKeysAndTheCreditLineFollowTheLanguage() {
        Fixture f;
        // NativeText gives the key names as the menus show them, in the language currently
        // applied.
        const auto shown = [&f](const char* action) {
            return f.action(action)->shortcut().toString(QKeySequence::NativeText);
        };
        QCOMPARE(shown("PopEdytuj"), QString("Enter"));
        QCOMPARE(shown("PopDodaj"), QString("Insert"));
        QCOMPARE(f.label("Label2"), QString("Kavrelix - listy kanałów tunerów Kavrel"));
        QCOMPARE(shown("PopUsun"), QString("Delete"));
        f.window->LangOnClick("English");
        // English uses the short names Ins and Del, where Polish spells them out. Ctrl+S is the
        // same in both.
        QCOMPARE(shown("PopDodaj"), QString("Ins"));
        QCOMPARE(shown("PopUsun"), QString("Del"));
        QCOMPARE(f.label("Label2"), QString("Kavrelix - Kavrel channel lists"));
        QCOMPARE(shown("Zapisz"), QString("Ctrl+S"));
    }

    // The pickers are titled as the commands that open them.
    void pickersAreTitledAsTheirCommands() {
        // Each file picker records the text key of its title.
        Fixture f;
        f.open(f.listPath);
        QCOMPARE(f.window->prompts().fileChoices.back().title.key, std::optional(TextKey::Open));
        // The queued nullopt lets the Save As picker return no file, so nothing is saved.
        f.window->prompts().nextSaveFile.push_back(std::nullopt);
        f.action("Zapiszjako1")->trigger();
        QCOMPARE(f.window->prompts().fileChoices.back().title.key, std::optional(TextKey::SaveAs));
        // PickerTitle drops the access-key marks and a trailing ellipsis. For example, "Eksport do
        // CSV..." becomes "Eksport do CSV".
        QCOMPARE(QtUserPrompts::PickerTitle(Shown(f.action("Zapiszjako1")->text())),
                 QString("Zapisz jako"));
        QCOMPARE(QtUserPrompts::PickerTitle("Eksport do CSV..."), QString("Eksport do CSV"));
    }

    void theTitleNamesTheFileAndMarksChanges() {
        Fixture f;
        // With no list open, the title is only the program and its version.
        QCOMPARE(f.window->windowTitle(), QString("Kavrelix ver. 1.23"));
        f.open(f.listPath);
        // [*] is Qt's placeholder for the modified mark. It shows only while isWindowModified() is
        // true, which a fresh load leaves false.
        QCOMPARE(f.window->windowTitle(), QString("small.cch[*] - Kavrelix ver. 1.23"));
        QVERIFY(!f.window->isWindowModified());
        f.window->document().edit(
            [](ChannelDatabase& t) { return ToggleFav(t, ChannelList::Tv, 0); });
        QVERIFY(f.window->isWindowModified());
        // Undo brings the list back to its saved state, so the modified mark clears again.
        f.action("Cofnij")->trigger();
        QVERIFY(!f.window->isWindowModified());
        // A list read from a receiver has no file yet.
        f.window->document().replaceList(std::make_unique<ChannelDatabase>(f.tables()), "", true);
        // A list from a receiver is titled "bez nazwy" and counts as modified from the start.
        QCOMPARE(f.window->windowTitle(), QString("bez nazwy[*] - Kavrelix ver. 1.23"));
        QVERIFY(f.window->isWindowModified());
    }

    // A save into a folder that does not exist records an error and leaves the file name and the
    // changed flag as they were.
    void aFailedSaveAsKeepsTheListsName() {
        Fixture f;
        f.open(f.listPath);
        f.window->document().edit(
            [](ChannelDatabase& t) { return ToggleFav(t, ChannelList::Tv, 0); });
        f.window->prompts().nextSaveFile.push_back(
            f.dir_.filePath("no/such/folder/x.cch").toStdString());
        f.action("Zapiszjako1")->trigger();
        QCOMPARE(f.window->prompts().errors.size(), std::size_t(1));
        QCOMPARE(f.label("StatusPanel3"), f.fileText());
        QVERIFY(f.listChanged());
        // Ctrl+S saves to the file the list came from, asking nothing.
        f.action("Zapisz")->trigger();
        QVERIFY(!f.listChanged());
        // Only two pickers were ever shown, so the second save used the stored file name without
        // asking.
        QCOMPARE(f.window->prompts().fileChoices.size(),
                 std::size_t(2)); // the open and the save-as
        QCOMPARE(f.window->prompts().errors.size(), std::size_t(1));
    }

    // Each case gives a text, the letters already taken and the marked result WithAccessKey should
    // return.
    void accessKeysPreferWordStartsAndKeepTheLetters() {
        const struct {
            const char* text;
            const char* used;
            const char* marked;
        } cases[] = {
            {"Otwórz", "", "&Otwórz"}, {"Zapisz jako …", "z", "Zapisz &jako …"},
            {"Pilot", "po", "P&ilot"}, {"Save & exit", "", "&Save && exit"},
            {"Ąb", "", "&Ąb"},         {"Zz", "z", "Zz"},
        };
        for (const auto& c : cases) {
            QString used = QString::fromUtf8(c.used);
            QCOMPARE(WithAccessKey(QString::fromUtf8(c.text), used), QString::fromUtf8(c.marked));
            // Shown undoes the marking, removing a single '&' and turning "&&" back into '&', so
            // each marked text reads back as the original.
            QCOMPARE(Shown(QString::fromUtf8(c.marked)), QString::fromUtf8(c.text));
        }
    }

    void menusHaveAccessKeysThatKeepTheirLetters() {
        Fixture f;
        f.open(f.listPath);
        QCOMPARE(f.find<QMenu>("Plik1")->title(), QString("&Plik"));
        QCOMPARE(f.action("Otwrz")->text(), QString("&Otwórz"));
        // keys is taken by value, so each call starts from its own list of already-used keys.
        // Within a menu, each item must have a key, and no two items may share one.
        const auto keysOf = [](const QList<QAction*>& items, QList<QChar> keys, const char* menu) {
            for (QAction* item : items) {
                if (item->isSeparator() || item->text().isEmpty())
                    continue;
                const QChar key = AccessKey(item->text());
                QVERIFY2(!key.isNull(), qPrintable(item->text()));
                QVERIFY2(!keys.contains(key), qPrintable(QString(menu) + ": " + item->text()));
                keys.append(key);
            }
        };
        keysOf(f.window->menuBar()->actions(), {}, "menu bar");
        // A tool-bar button is its menu item's own action, which shows its
        // icon text there: one command, one action.
        QList<QAction*> menuItems;
        for (const char* name : {"Plik1", "Tuner1"})
            menuItems += f.find<QMenu>(name)->actions();
        for (const char* bar : {"StandardBar", "SettingsBar", "ProgramsBar"})
            for (QAction* button : f.find<QToolBar>(bar)->actions()) {
                // The buttons for the external programs have no menu item, so they are skipped.
                if (button->objectName().startsWith("ToolButton1") ||
                    button->objectName() == "Program3Button")
                    continue; // the external programs are on the bar alone
                QVERIFY2(menuItems.contains(button), qPrintable(button->objectName()));
                // Icon text is what the bar shows, so it must carry no access-key marks.
                QVERIFY2(!button->iconText().contains('&'), qPrintable(button->iconText()));
            }
        // The icon text may differ from the menu text.
        QCOMPARE(f.action("Zamknij")->iconText(), QString("Zamknij program"));
        for (const char* name :
             {"Plik1", "Widok1", "Tuner1", "PopZaznacz", "PopZaznDuplikaty", "PopTrZaznacz"})
            keysOf(f.find<QMenu>(name)->actions(), {}, name);
        // The edit groups share the "Edycja" menu with undo and redo.
        const QList<QChar> undo = {AccessKey(f.action("Cofnij")->text()),
                                   AccessKey(f.action("Ponow")->text())};
        for (const char* name : {"PopupMenu1", "PopupMenu2", "PopupMenu3"})
            keysOf(f.find<QMenu>(name)->actions(), undo, name);

        f.showActive();
        // Alt+P and F10 each open the Plik menu. QTRY waits for the popup, which opens through the
        // event loop.
        QTest::keyClick(f.window.get(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(f.find<QMenu>("Plik1")->isVisible());
        f.find<QMenu>("Plik1")->close();
        QTest::keyClick(f.window.get(), Qt::Key_F10);
        QTRY_VERIFY(f.find<QMenu>("Plik1")->isVisible());
        f.find<QMenu>("Plik1")->close();

        // Every activation applies the language again; nothing is marked twice,
        // not even the language items, whose texts stay as they were.
        f.window->FormActivate();
        f.window->FormActivate();
        QCOMPARE(f.action("Otwrz")->text(), QString("&Otwórz"));
        QCOMPARE(f.action("English")->text(), QString("&English"));
        QCOMPARE(f.action("Polski")->text(), QString("&Polski"));
    }

    void theAboutWindowIsRoundedAndReadable() {
        SplashWindow about(SplashWindow::Role::About);
        // The mask leaves out points near each corner but keeps the middle, so the window is cut
        // to rounded corners.
        for (const QPoint corner : {QPoint(2, 2), QPoint(447, 2), QPoint(2, 464), QPoint(447, 464)})
            QVERIFY(!about.mask().contains(corner));
        QVERIFY(about.mask().contains(QPoint(225, 233)));
        // The program's name stands light on the dark sky.
        const QImage shot = about.grab().toImage();
        // Counts pixels in the title area whose red, green and blue are all above 220. More than
        // 100 of them means the name is drawn light.
        int light = 0;
        for (int y = 170; y < 230; ++y)
            for (int x = 200; x < 436; ++x) {
                const QColor colour = shot.pixelColor(x, y);
                light += colour.red() > 220 && colour.green() > 220 && colour.blue() > 220;
            }
        QVERIFY2(light > 100, qPrintable(QString::number(light)));
        QVERIFY(about.findChild<QLabel*>("Label2")->isVisibleTo(&about));
    }

    // The program builds its main window right after the splash, before its
    // event loop runs: whatever the splash shows must be painted by then.
    void theSplashIsPaintedWithItsVersionBeforeTheStartGoesOn() {
        // ShowSplashFirst must return a splash that is already mapped, without any event loop
        // running.
        const std::unique_ptr<SplashWindow> splash = ShowSplashFirst();
        QVERIFY(splash->testAttribute(Qt::WA_Mapped));
        const auto* version = splash->findChild<QLabel*>("Label2");
        QVERIFY(version->isVisible());
        // The label must show exactly the version text the program carries.
        QCOMPARE(version->text(),
                 QString::fromLatin1(kVersionText.data(), qsizetype(kVersionText.size())));
    }

    // What the start asks once the window takes input (a dead copy's changes,
    // the list named on the command line) runs its own event loop; the splash
    // stays on top of everything and must be gone by then, not cover the box.
    void theSplashIsGoneWhileTheStartAsks() {
        QWidget window;
        // The window starts disabled; startExpire is expected to enable it and then emit
        // mainWindowEnabled.
        window.setEnabled(false);
        SplashWindow splash(SplashWindow::Role::Splash);
        splash.show();
        bool asked = false;
        bool splashShownWhileAsking = true;
        // The handler runs a 200 ms nested event loop, as a modal box would, and only then records
        // whether the splash is still visible.
        connect(&splash, &SplashWindow::mainWindowEnabled, this, [&] {
            asked = true;
            QEventLoop question; // as a modal box has
            QTimer::singleShot(200, &question, &QEventLoop::quit);
            question.exec();
            splashShownWhileAsking = splash.isVisible();
        });
        splash.startExpire(&window);
        QTRY_VERIFY(asked);
        QVERIFY(window.isEnabled());
        // The splash must be hidden before the handler's nested loop ends.
        QVERIFY(!splashShownWhileAsking);
    }

    void theProgramsMessagesFollowTheLanguage() {
        Fixture f;
        const QString path = f.dir_.filePath("noise.cch");
        {
            // Writes 1024 copies of a single byte, which the loader must reject.
            QFile noise(path);
            QVERIFY(noise.open(QIODevice::WriteOnly));
            noise.write(QByteArray(1024, '\xEE'));
        }
        const std::vector<QString>& errors = f.window->prompts().errors;
        f.open(path.toStdString());
        QCOMPARE(errors.size(), std::size_t(1));
        // The message embeds the path and the start of the reason in the current language.
        QVERIFY2(errors[0].startsWith(QString::fromUtf8("Plik „%1” nie jest plikiem listy "
                                                        "Kavrelix. Plik podaje liczbę satelitów")
                                          .arg(path)),
                 qPrintable(errors[0]));
        // Qt's own buttons and pickers speak the language too.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Tak"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Anuluj"));
        f.action("English")->trigger();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Yes"));
        // Reopening the same file after switching gives the same error, now in English.
        f.open(path.toStdString());
        QCOMPARE(errors.size(), std::size_t(2));
        QVERIFY2(errors[1].startsWith(
                     QString("The file \"%1\" is not a Kavrelix list file. The file declares")
                         .arg(path)),
                 qPrintable(errors[1]));
    }

    // The Languages menu switches every text, and the choice is saved to the settings file.
    void englishFromTheLanguagesMenu() {
        Fixture f;
        f.open(f.listPath);
        QCOMPARE(f.label("Label14"), QString("Naziemna"));
        QAction* english = f.action("English");
        QVERIFY(english);
        english->trigger();
        QCOMPARE(Shown(f.action("Zapisz")->text()), QString("Save"));
        QCOMPARE(Shown(f.find<QMenu>("Plik1")->title()), QString("File"));
        // What the panel shows follows the language too.
        QCOMPARE(f.label("Label14"), QString("Terrestrial"));
        QCOMPARE(f.label("Label18"), QString("Bandwidth"));
        QVERIFY(english->isChecked());
        QVERIFY(!f.action("Polski")->isChecked());
        // The menu shows its name; the checked flag carries a tick.
        QCOMPARE(Shown(f.find<QMenu>("Languages")->title()), QString("Languages"));
        // The menu shows text without an icon. The checked action's On and Off pixmaps differ, so
        // the tick can be seen.
        QVERIFY(f.find<QMenu>("Languages")->icon().isNull());
        QVERIFY(english->icon().pixmap(16, QIcon::Normal, QIcon::On).toImage() !=
                english->icon().pixmap(16, QIcon::Normal, QIcon::Off).toImage());
        QSettings ini(f.dir_.filePath("Kavrelix.ini"), QSettings::IniFormat);
        // The choice is written to the settings file under Settings/Language.
        QCOMPARE(ini.value("Settings/Language").toString(), QString("English"));
        // Activation applies the current language again, not the default.
        f.window->FormActivate();
        QCOMPARE(Shown(f.action("Zapisz")->text()), QString("Save"));
        f.action("Polski")->trigger();
        QCOMPARE(Shown(f.action("Zapisz")->text()), QString("Zapisz"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
