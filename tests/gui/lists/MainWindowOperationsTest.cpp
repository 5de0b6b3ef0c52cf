/*
 * Drives the main window's list editing commands the way a user would: key clicks, menu actions
 * and drag events sent to the list views. Each test builds a Fixture around the sample list, which
 * the assertions show holds the TV channels "TVP 1", "Eurosport" and "NoPids", one radio channel,
 * two satellites and three transponders. Dialogs are replaced by a prompt recorder, so an answer
 * must be queued in nextYesNo, nextYesNoCancel, nextOpenFile or nextSaveFile before the command
 * that asks for it. What was shown is read back afterwards from questions, informations and
 * errors. Results are checked in the ChannelDatabase from f.tables() and in the list views' rows
 * and selection.
 */
#include "WindowFixture.h"
#include "gui/lists/ChannelClipboardMime.h"
#include "gui/lists/ListDragReorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>

using namespace kavrelix;
using namespace kavrelix::testing;

namespace {

// As a real drag: enter, then move over the item.
void DragOver(QListView* list, const QMimeData& data, int row) {
    // Aims at the centre of the row's rectangle, so the row must be laid out on screen; tests that
    // drop resize the list first.
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    // Drag events go to the viewport, since a scroll-area view receives them there and not on
    // itself. The enter comes before the move, as in a real drag.
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(list->viewport(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(list->viewport(), &move);
}

void DropOn(QListView* list, const QMimeData& data, int row) {
    // The drag-over runs first, so the view has already judged the target row and placed its
    // marker when the drop arrives at the same point.
    DragOver(list, data, row);
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(list->viewport(), &drop);
}

} // namespace

class MainWindowOperationsTest : public QObject {
    Q_OBJECT
private slots:
    void listFileNamedAtStartOpens() {
        Fixture f;
        // openAtStart takes a path given at launch and loads it without the file dialog. A good
        // file leaves no recorded error.
        f.window->openAtStart(f.listPath);
        QCOMPARE(f.window->document().ListFileName(), f.listPath);
        QCOMPARE(f.tables().TvTable.count(), 3);
        QCOMPARE(f.window->prompts().errors, std::vector<QString>{});
    }

    void badFileNamedAtStartIsToldAndLeavesNoList_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("junk") << QByteArray("not a list file at all");
    }
    // Both rows must give exactly one error that names the file, and must leave no list name and
    // no TV channels. An empty content writes no file, so the "missing" row tests a path that does
    // not exist.
    void badFileNamedAtStartIsToldAndLeavesNoList() {
        QFETCH(QByteArray, content);
        Fixture f;
        const QString path = f.dir_.filePath("named.cch");
        // Only the "junk" row creates the file, with bytes that cannot be decoded as a list.
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        f.window->openAtStart(path.toStdString());
        QCOMPARE(f.window->prompts().errors.size(), std::size_t(1));
        QVERIFY(f.window->prompts().errors.front().contains("named.cch"));
        QCOMPARE(f.window->document().ListFileName(), std::string());
        QCOMPARE(f.tables().TvTable.count(), 0);
    }

    void shortcutsAddAndDeleteChannelsAndUndoRestoresTheBytes() {
        Fixture f;
        f.open(f.listPath);
        f.showActive("TVList");
        const ChannelDatabase& db = f.tables();
        // A copy by value, so the bytes as loaded survive the edits below and the undo can be
        // checked against them.
        const ChannelRecordTable loadedTv = db.TvTable;
        QVERIFY(!f.action("Cofnij")->isEnabled());

        f.select("TVList", {1, 2});
        // Insert adds one new channel per selected row, placed at the first selected row: with
        // rows 1 and 2 selected, two "NewCanal" entries go in before "Eurosport".
        QTest::keyClick(f.list("TVList"), Qt::Key_Insert);
        QCOMPARE(Names(db.TvTable),
                 QStringList({"TVP 1", "NewCanal", "NewCanal", "Eurosport", "NoPids"}));
        QCOMPARE(f.list("TVList")->model()->rowCount(), 5);
        QVERIFY(f.listChanged());

        // A "No" to the question changes nothing; a "Yes" deletes.
        f.window->prompts().nextYesNo.push_back(false);
        // The queued "No" is used up by this question, so the table keeps its five rows.
        QTest::keyClick(f.list("TVList"), Qt::Key_Delete);
        QCOMPARE(db.TvTable.count(), 5);
        QCOMPARE(f.window->prompts().questions.back(), QString("Czy usunąć zaznaczone kanały?"));
        // In the five-row list, rows 0 and 3 are "TVP 1" and "Eurosport", and these two are
        // removed.
        f.select("TVList", {0, 3});
        f.window->prompts().nextYesNo.push_back(true);
        QTest::keyClick(f.list("TVList"), Qt::Key_Delete);
        QCOMPARE(Names(db.TvTable), QStringList({"NewCanal", "NewCanal", "NoPids"}));
        QVERIFY(db.referencesAreValid());

        // Ctrl+Z twice is the list as loaded, byte for byte, and unchanged again.
        QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(db.TvTable.count(), loadedTv.count());
        for (int i = 0; i < db.TvTable.count(); ++i)
            QCOMPARE(db.TvTable[i].toBytes(), loadedTv[i].toBytes());
        QVERIFY(!f.listChanged());
        QCOMPARE(f.list("TVList")->model()->rowCount(), 3);
        QVERIFY(!f.action("Cofnij")->isEnabled());
        // Ctrl+Y redoes only the insert, so the count goes back to 5 and the list is marked
        // changed again.
        QTest::keyClick(f.window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(db.TvTable.count(), 5);
        QVERIFY(f.listChanged());

        // Loading again forgets every step.
        f.window->prompts().nextYesNoCancel.push_back(UserPrompts::Answer::No);
        f.open(f.listPath);
        QVERIFY(!f.action("Cofnij")->isEnabled());
        QVERIFY(!f.action("Ponow")->isEnabled());
    }

    void copyCutAndPasteKeepTheirListAndAskNothing() {
        Fixture f;
        f.open(f.listPath);
        f.showActive("TVList");
        const ChannelDatabase& db = f.tables();
        // Cleared first, so a format left on the clipboard by an earlier test cannot satisfy the
        // checks below.
        QGuiApplication::clipboard()->clear();

        f.select("TVList", {1});
        QTest::keyClick(f.list("TVList"), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat("application/x-kavrelix-KVE_Ch_TV"));
        QVERIFY(!data->hasFormat("application/x-kavrelix-KVE_Ch_R"));
        // Copying one channel gives 4 + 108 bytes. The cut below gives 4 + 2 * 108, so each
        // channel adds 108 bytes to a fixed 4.
        QCOMPARE(data->data("application/x-kavrelix-KVE_Ch_TV").size(), 4 + 108);

        // TV channels do not paste into the radio list, and Ctrl+V says why.
        f.find<QTabWidget>("PageControl1")->setCurrentIndex(1);
        f.select("RList", {0});
        // A disabled action's trigger() does nothing, so the one information counted below comes
        // from the Ctrl+V key on the radio list.
        QVERIFY(!f.action("PopWklej")->isEnabled());
        f.action("PopWklej")->trigger();
        f.list("RList")->setFocus();
        QTest::keyClick(f.list("RList"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(db.RadioTable.count(), 1);
        QCOMPARE(f.window->prompts().informations.size(), std::size_t(1));
        QCOMPARE(f.window->prompts().informations[0],
                 QString("Schowek zawiera kanały TV; można je wkleić tylko do listy TV."));

        f.find<QTabWidget>("PageControl1")->setCurrentIndex(0);
        f.list("TVList")->setFocus();
        f.select("TVList", {0});
        QVERIFY(f.action("PopWklej")->isEnabled());
        // Pasting with row 0 selected puts the copy before "TVP 1". The satellite and transponder
        // counts stay at 2 and 3, so the paste added none of either.
        QTest::keyClick(f.list("TVList"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Names(db.TvTable), QStringList({"Eurosport", "TVP 1", "Eurosport", "NoPids"}));
        QCOMPARE(db.TvTable[0].toBytes(), db.TvTable[2].toBytes());
        QCOMPARE(Selected(f.list("TVList")), std::vector<int>({0}));
        QCOMPARE(db.SatelliteTable.count(), 2);
        QCOMPARE(db.TransponderTable.count(), 3);

        // Rows 1 and 3 are "TVP 1" and "NoPids". The cut removes both without asking and puts both
        // on the clipboard.
        f.select("TVList", {1, 3});
        QTest::keyClick(f.list("TVList"), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Names(db.TvTable), QStringList({"Eurosport", "Eurosport"}));
        QVERIFY(f.window->prompts().questions.empty());
        QCOMPARE(QGuiApplication::clipboard()
                     ->mimeData()
                     ->data("application/x-kavrelix-KVE_Ch_TV")
                     .size(),
                 4 + 2 * 108);
        QVERIFY(db.referencesAreValid());
    }

    void moveBeforeTheNumberTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("order");
        // The number is a 1-based position: "1" puts "NoPids" (row 2) first and "2" puts it before
        // "Eurosport". "3" is its own position, so the order does not change.
        QTest::newRow("before 1") << "1" << QStringList({"NoPids", "TVP 1", "Eurosport"});
        QTest::newRow("past the end") << "3" << QStringList({"TVP 1", "Eurosport", "NoPids"});
        QTest::newRow("before 2") << "2" << QStringList({"TVP 1", "NoPids", "Eurosport"});
    }
    void moveBeforeTheNumberTyped() {
        QFETCH(QString, typed);
        QFETCH(QStringList, order);
        Fixture f;
        f.open(f.listPath);
        f.select("TVList", {2});
        // Emits the signal the popup sends when it opens, before its number box is used.
        emit f.find<QMenu>("PopupMenu1")->aboutToShow();
        auto* number = f.find<QSpinBox>("PopPrzedKan");
        number->setValue(typed.toInt());
        // Enter in the box runs the move. Afterwards no row is selected.
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(Names(f.tables().TvTable), order);
        QVERIFY(Selected(f.list("TVList")).empty());
    }

    // From the keyboard alone: the submenu's box takes the typing in place of
    // what it held, Enter runs it, and nothing typed there reaches the list or
    // the menus.
    void theEditMenusBoxesTakeTheKeyboard_data() {
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<std::vector<int>>("selected");
        // "TVP 1" must replace the preset "Euro" and select row 0. "2" must replace the preset 3
        // and move "NoPids" before "Eurosport".
        QTest::newRow("search") << "PopWyszukaj"
                                << "TVP 1" << QStringList({"TVP 1", "Eurosport", "NoPids"})
                                << std::vector<int>{0};
        QTest::newRow("move before")
            << "PopPrzenies"
            << "2" << QStringList({"TVP 1", "NoPids", "Eurosport"}) << std::vector<int>{};
    }
    void theEditMenusBoxesTakeTheKeyboard() {
        QFETCH(QString, submenu);
        QFETCH(QString, typed);
        QFETCH(QStringList, order);
        QFETCH(std::vector<int>, selected);
        Fixture f;
        f.open(f.listPath);
        f.showActive("TVList");
        f.select("TVList", {2});
        // The space in "TVP 1" would flip this flag if it reached the list (see the Space key in
        // the undo test), so the value is kept for comparison.
        const QByteArray fav = QByteArray::number(f.tables().TvTable[0].FAV);
        // Non-empty presets make the test fail if typing were appended: "EuroTVP 1" would match
        // nothing, and "32" would not be position 2.
        f.find<QLineEdit>("PopSzukaj")->setText("Euro");
        f.find<QSpinBox>("PopPrzedKan")->setValue(3);
        QTest::keyClick(f.window.get(), Qt::Key_E, Qt::AltModifier);
        auto* edit = f.find<QMenu>("EditMenu");
        QTRY_VERIFY(edit->isVisible());
        // The submenu is opened by its access letter. A null QChar would mean its title has none.
        const QChar key = AccessKey(f.find<QMenu>(submenu.toLatin1())->menuAction()->text());
        QVERIFY(!key.isNull());
        QTest::keyClick(edit->windowHandle(), key.toLatin1());
        auto* opened = f.find<QMenu>(submenu.toLatin1());
        QTRY_VERIFY(opened->isVisible());
        for (const QChar c : typed)
            QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), c.toLatin1());
        QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!opened->isVisible());
        QCOMPARE(Names(f.tables().TvTable), order);
        QCOMPARE(Selected(f.list("TVList")), selected);
        // indexOf finds the row "TVP 1" has after a possible reorder.
        QCOMPARE(QByteArray::number(f.tables().TvTable[order.indexOf("TVP 1")].FAV), fav);
        QVERIFY(f.find<QToolBar>("StandardBar")->isVisible());
    }

    // Undo and redo select the rows the step touched and bring them into view,
    // on the tab that shows them.
    void undoAndRedoSelectWhatTheyBringBack() {
        Fixture f;
        f.open(f.listPath);
        f.showActive("TVList");
        f.select("TVList", {1, 2});
        f.window->prompts().nextYesNo.push_back(true);
        // Deleting rows 1 and 2, after the queued "Yes", leaves one TV channel.
        f.action("PopUsun")->trigger();
        QCOMPARE(f.tables().TvTable.count(), 1);
        // Elsewhere meanwhile: the satellites on screen.
        f.find<QTabWidget>("PageControl2")->setCurrentIndex(2);

        // Undo switches PageControl2 back to tab 0 and PageControl1 to the TV tab, reselects rows
        // 1 and 2, and gives the list focus.
        f.action("Cofnij")->trigger();
        QCOMPARE(f.tables().TvTable.count(), 3);
        QCOMPARE(f.find<QTabWidget>("PageControl2")->currentIndex(), 0);
        QCOMPARE(f.find<QTabWidget>("PageControl1")->currentIndex(), 0);
        QCOMPARE(Selected(f.list("TVList")), std::vector<int>({1, 2}));
        QVERIFY(f.list("TVList")->hasFocus());

        // A redo of the FAV flip selects its row.
        f.select("TVList", {0});
        f.list("TVList")->setFocus();
        // Space flips FAV on row 0. The selection is then moved to row 2 so the test can show that
        // undo and redo each reselect row 0.
        QTest::keyClick(f.list("TVList"), Qt::Key_Space);
        f.select("TVList", {2});
        f.action("Cofnij")->trigger();
        QCOMPARE(Selected(f.list("TVList")), std::vector<int>({0}));
        f.select("TVList", {2});
        f.action("Ponow")->trigger();
        QCOMPARE(Selected(f.list("TVList")), std::vector<int>({0}));
    }

    void searchBoxWrapsTheTextAndSelectsMatches() {
        Fixture f;
        f.open(f.listPath);
        auto* search = f.find<QLineEdit>("PopSzukaj");
        const struct {
            const char* typed;
            const char* shown;
            std::vector<int> selected;
        } cases[] = {{"sport", "*sport*", {1}},
                     {"t*1", "t*1", {0}},
                     {"??????", "??????", {2}},
                     {"", "**", {0, 1, 2}}};
        for (const auto& c : cases) {
            search->setText(c.typed);
            QTest::keyClick(search, Qt::Key_Return);
            // Text without a wildcard is wrapped in stars. Text with "*" or "?" is kept as typed,
            // and empty text becomes "**".
            QCOMPARE(search->text(), QString(c.shown));
            QCOMPARE(Selected(f.list("TVList")), c.selected);
        }
        // Searching only selects; the list stays unchanged.
        QVERIFY(!f.listChanged());
    }

    void pickListsAndSelectionCommands() {
        Fixture f;
        f.open(f.listPath);
        emit f.find<QMenu>("PopupMenu1")->aboutToShow();
        auto* byTransponder = f.find<QMenu>("PopZaznTransp");
        // The second entry of the by-transponder submenu selects rows 1 and 2, and inverting that
        // leaves row 0.
        byTransponder->actions().at(1)->trigger();
        QCOMPARE(Selected(f.list("TVList")), std::vector<int>({1, 2}));
        f.action("PopInwZazn")->trigger();
        QCOMPARE(Selected(f.list("TVList")), std::vector<int>({0}));
        f.action("PopFAV")->trigger();
        QCOMPARE(Selected(f.list("TVList")), std::vector<int>({1}));
        f.find<QMenu>("PopZaznSat")->actions().at(0)->trigger();
        QCOMPARE(Selected(f.list("TVList")), std::vector<int>({0}));

        // Transponders: "z bieżącego satelity" adds, "z satelity" replaces.
        f.find<QTabWidget>("PageControl2")->setCurrentIndex(1);
        f.select("TranspList", {1});
        f.action("ZazTrZBSat")->trigger();
        QCOMPARE(Selected(f.list("TranspList")), std::vector<int>({1, 2}));
        emit f.find<QMenu>("PopupMenu2")->aboutToShow();
        f.find<QMenu>("PopTrZSat")->actions().at(0)->trigger();
        QCOMPARE(Selected(f.list("TranspList")), std::vector<int>({0}));
        QVERIFY(!f.listChanged());
    }

    void duplicatesBySameServiceOrNameAreSelectedThenDeletedInOneStep() {
        Fixture f;
        f.open(f.listPath);
        f.showActive("TVList");
        QVERIFY(f.window->document().edit([](ChannelDatabase& db) {
            db.TvTable.append(Channel("Eurosport HD", 1, 512, 650, 7)); // the service of 2
            db.TvTable.append(Channel("TVP 1", 2, 101, 102, 99));       // the name of 1
            return Status::Ok();
        }));
        const ChannelDatabase& db = f.tables();
        QVERIFY(f.find<QMenu>("PopZaznDuplikaty")->menuAction()->isEnabled());

        f.action("PopDuplProgram")->trigger();
        // Only the later entry of each pair is selected: row 3 repeats the service of row 1 and
        // row 4 repeats the name of row 0, while rows 1 and 0 stay unselected.
        QCOMPARE(Selected(f.list("TVList")), std::vector<int>({3}));
        f.action("PopDuplNazwa")->trigger();
        QCOMPARE(Selected(f.list("TVList")), std::vector<int>({4}));
        QVERIFY(f.window->prompts().informations.empty());

        // Delete takes the repeats away as one step, which Ctrl+Z brings back.
        const ChannelRecordTable withRepeats = db.TvTable;
        f.window->prompts().nextYesNo.push_back(true);
        QTest::keyClick(f.list("TVList"), Qt::Key_Delete);
        // The selection is row 4 at this point, so only the second "TVP 1" goes and "Eurosport HD"
        // stays.
        QCOMPARE(Names(db.TvTable), QStringList({"TVP 1", "Eurosport", "NoPids", "Eurosport HD"}));
        QTest::keyClick(f.window.get(), Qt::Key_Z, Qt::ControlModifier);
        // A single Ctrl+Z brings back the table with the repeat, equal field for field.
        QVERIFY(db.TvTable == withRepeats);

        // The radio list on screen repeats nothing: it says so and keeps its selection.
        f.find<QTabWidget>("PageControl1")->setCurrentIndex(1);
        f.select("RList", {0});
        f.action("PopDuplNazwa")->trigger();
        QCOMPARE(Selected(f.list("RList")), std::vector<int>({0}));
        QCOMPARE(f.window->prompts().informations,
                 std::vector<QString>{"Na liście nie ma kanałów, które powtarzają wcześniejsze."});
    }

    void transponderAndSatelliteCommandsAskOrBeep() {
        Fixture f;
        f.open(f.listPath);
        const ChannelDatabase& db = f.tables();
        auto& prompts = f.window->prompts();

        f.select("TranspList", {1});
        prompts.nextYesNo.push_back(false);
        // The queued "No" leaves all three transponders.
        f.action("PopTrUsun")->trigger();
        QCOMPARE(db.TransponderTable.count(), 3);
        QCOMPARE(prompts.questions.back(),
                 QString("Czy usunąć zaznaczone transpondery i odpowiadające im kanały?"));
        prompts.nextYesNo.push_back(true);
        // Deleting transponder row 1 also removes every channel on it: "Eurosport", "NoPids" and
        // the radio channel. The radio view is emptied too.
        f.action("PopTrUsun")->trigger();
        QCOMPARE(db.TransponderTable.count(), 2);
        QCOMPARE(Names(db.TvTable), QStringList({"TVP 1"}));
        QCOMPARE(db.RadioTable.count(), 0);
        QCOMPARE(f.list("RList")->model()->rowCount(), 0);

        // The terrestrial entry among the selected: no question, no change.
        const std::size_t asked = prompts.questions.size();
        // Row 0 of SatList is the terrestrial entry. With it selected, neither delete nor add asks
        // anything or changes the table.
        f.select("SatList", {0, 1});
        f.action("PopSatUsun")->trigger();
        f.action("PopSatDodaj")->trigger();
        QCOMPARE(prompts.questions.size(), asked);
        QCOMPARE(db.SatelliteTable.count(), 2);

        f.select("SatList", {1});
        // Adding with row 1 selected inserts "NewSat 1" at row 1. A transponder that pointed at
        // satellite 1 now points at 2, so references past the insertion point are shifted.
        f.action("PopSatDodaj")->trigger();
        QCOMPARE(db.SatelliteTable.count(), 3);
        QCOMPARE(std::string(db.SatelliteTable[1].Name.view()), std::string("NewSat 1"));
        QCOMPARE(db.TransponderTable[1].SatelliteIndex, 2);
        QCOMPARE(f.list("SatList")->model()->rowCount(), 3);
        QVERIFY(db.referencesAreValid());
    }

    void flagBoxesWriteAllTenFlagsAndUndo() {
        Fixture f;
        f.open(f.listPath);
        const ChannelDatabase& db = f.tables();
        f.select("TVList", {1});
        const auto before = db.TvTable[1].toBytes();
        // One click on "News" writes the boxes' state into the channel, so FAV and Locked read 1
        // along with News.
        f.find<QCheckBox>("News")->click();
        QCOMPARE(db.TvTable[1].News, 1);
        QCOMPARE(db.TvTable[1].FAV, 1);
        QCOMPARE(db.TvTable[1].Locked, 1);
        f.find<QCheckBox>("FAV")->click();
        QCOMPARE(db.TvTable[1].FAV, 0);
        // Two undos, for the FAV click and the News click, give back the exact bytes and clear the
        // changed mark.
        f.action("Cofnij")->trigger();
        f.action("Cofnij")->trigger();
        QCOMPARE(db.TvTable[1].toBytes(), before);
        QVERIFY(!f.listChanged());
    }

    void dropsMoveOnlyInsideTheirOwnList() {
        Fixture f;
        f.open(f.listPath);
        const ChannelDatabase& db = f.tables();
        QListView* tv = f.list("TVList");
        // Resized so the rows have on-screen rectangles to aim the drag at.
        tv->resize(400, 300);
        // Each list makes its own drag payload. The unique_ptr owns what DragData returns.
        std::unique_ptr<QMimeData> own(ListDragReorder::DragData(tv));
        std::unique_ptr<QMimeData> other(ListDragReorder::DragData(f.list("RList")));

        f.select("TVList", {2});
        // Data from the radio list is refused by the TV list, and a drop on a selected row is
        // refused too, so neither drop changes anything.
        DropOn(tv, *other, 0);
        DropOn(tv, *own, 2);
        QCOMPARE(Names(db.TvTable), QStringList({"TVP 1", "Eurosport", "NoPids"}));
        QVERIFY(!f.listChanged());
        // While the drag is over a row, a marker shows where the rows will land.
        auto* marker = tv->viewport()->findChild<QWidget*>("DropMarker");
        QVERIFY(marker);
        DragOver(tv, *own, 0);
        QVERIFY(marker->isVisibleTo(tv));
        // The marker covers exactly the row the drag is over.
        QCOMPARE(marker->geometry(), tv->visualRect(tv->model()->index(0, 0)));
        DragOver(tv, *own, 2); // a selected row takes no drop
        QVERIFY(!marker->isVisibleTo(tv));
        DropOn(tv, *own, 0);
        QVERIFY(!marker->isVisibleTo(tv));
        QCOMPARE(Names(db.TvTable), QStringList({"NoPids", "TVP 1", "Eurosport"}));
        QCOMPARE(Selected(tv), std::vector<int>({1}));

        // Transponder 3 before transponder 1: channel references follow.
        QListView* transponders = f.list("TranspList");
        transponders->resize(400, 300);
        std::unique_ptr<QMimeData> fromTransponders(ListDragReorder::DragData(transponders));
        f.select("TranspList", {2});
        // Moving transponder row 2 before row 0 shifts the old rows 0 and 1 down by one. The
        // channel that used transponder 0 now refers to index 1, and the moved transponder is the
        // one with SR 22000.
        DropOn(transponders, *fromTransponders, 0);
        QCOMPARE(db.TransponderTable[0].SR, 22000);
        QCOMPARE(db.TvTable[1].TransponderIndex, 1);
        QVERIFY(db.referencesAreValid());
    }

    void edgeScrollSteps() {
        const QSize area(300, 200);
        const struct {
            QPoint at;
            int step;
        } cases[] = {{{5, 100}, -10},    {{290, 100}, 10},  {{150, 0}, -300},
                     {{150, -40}, -300}, {{150, 190}, 300}, {{150, 100}, 0}};
        for (const auto& c : cases)
            QCOMPARE(ListDragReorder::EdgeScrollStep(area, c.at), c.step);
    }
};

QTEST_MAIN(MainWindowOperationsTest)
#include "MainWindowOperationsTest.moc"
