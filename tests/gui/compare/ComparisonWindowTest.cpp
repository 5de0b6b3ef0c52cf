// Another list beside the one in memory: its marks, stepping through them,
// copying channels across and taking changes over.
#include "WindowFixture.h"
#include "gui/lists/ListDragReorder.h"

#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QtTest>

using namespace kavrelix;
using namespace kavrelix::testing;

namespace {

// The small list as another copy left it: "TVP 1" renamed, "NoPids" gone,
// three channels on a satellite the list in memory lacks.
std::string WriteOtherList(const Fixture& f) {
    // The edits set the counts checked below: the renamed first row is the one changed channel,
    // the row dropped here is the one new channel in the list in memory, and the three channels
    // appended below are the three removed ones.
    ChannelDatabase other;
    FillSmallList(other);
    other.TvTable[0].Nazwa.assign("TVP One");
    other.TvTable.replace(2, 1, {});
    SatelliteRecord hotbird;
    hotbird.Name.assign("Hotbird");
    hotbird.Position.assign("013.0");
    other.SatelliteTable.append(hotbird);
    TransponderRecord transponder;
    // Index 2 is the appended satellite, because the small list has two satellites; the tests
    // below see their count go from 2 to 3 when these channels are taken over.
    transponder.SatelliteIndex = 2;
    transponder.Freq = 10992;
    other.TransponderTable.append(transponder);
    for (const auto& [name, chid] : {std::pair{"Rai 1", 11}, {"Rai 2", 12}, {"Rai 3", 13}})
        other.TvTable.append(Channel(name, 3, 100 + chid, 200 + chid, chid));
    // The file is written into the fixture's directory under this name, which is why the caption
    // reads "other.cch".
    const std::string path = f.dir_.filePath("other.cch").toStdString();
    WriteListFile(other, path);
    return path;
}

// The path is queued as the answer to the next open-file prompt before the command runs, so the
// command reads it without showing a dialog.
void OpenComparison(Fixture& f, const std::string& path) {
    f.window->prompts().nextOpenFile.push_back(path);
    f.action("PorownajPlik")->trigger();
}

// The comparison puts its mark for a row in the tooltip role; it is empty when the row has no
// difference.
QString Hint(const Fixture& f, const char* list, int row) {
    return f.data(list, row, Qt::ToolTipRole).toString();
}

} // namespace

class ComparisonWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theCommandsHaveTheirPlacesAndKeys() {
        Fixture f;
        QMenu* file = f.find<QMenu>("Plik1");
        for (const char* name :
             {"PorownajPlik", "PorownajKopie", "PorownajTuner", "ZamknijPorownanie"}) {
            QVERIFY2(file->actions().contains(f.action(name)), name);
            QVERIFY2(!f.action(name)->isEnabled(), name); // no list yet
        }
        // Every visible item must have its own access key: a null QChar means an item without one,
        // and the set only matches the item count if no two items share a key.
        QSet<QChar> keys;
        qsizetype items = 0;
        for (const QAction* item : file->actions())
            if (!item->isSeparator() && item->isVisible()) {
                keys << AccessKey(item->text());
                ++items;
            }
        QVERIFY(!keys.contains(QChar()));
        QCOMPARE(keys.size(), items);
        // The commands users knew keep their keys.
        QCOMPARE(AccessKey(f.action("Zamknij")->text()), QChar('n'));
        QCOMPARE(Shown(f.action("PorownajPlik")->text()),
                 QString::fromUtf8("Otwórz listę do porównania…"));
        QCOMPARE(f.action("NastepnaRoznica")->shortcut(), QKeySequence(Qt::Key_F8));
        QCOMPARE(f.action("PoprzedniaRoznica")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F8));
        QCOMPARE(f.action("KopiujDoMojej")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    }

    void theOtherListShowsBesideWithTheMarksAndSteps() {
        Fixture f;
        f.open(f.listPath);
        f.showActive("TVList");
        OpenComparison(f, WriteOtherList(f));
        QCOMPARE(f.window->prompts().errors, std::vector<QString>{});
        // While comparing, the other list's pane takes the place of the side panel.
        QVERIFY(f.find("ComparePane")->isVisible());
        QVERIFY(!f.find("SidePanel")->isVisible());
        QCOMPARE(f.label("ComparedListCaption"), QString::fromUtf8("Do porównania: other.cch"));
        QCOMPARE(f.label("ComparisonSummary"),
                 QString::fromUtf8("1 nowy, 3 usunięte, 1 zmieniony, 0 przesuniętych"));
        // Mine: "TVP 1" changed, "Eurosport" the same, "NoPids" only here.
        QCOMPARE(Hint(f, "TVList", 0), QString::fromUtf8("zmieniony — Zmienione: Nazwa kanału"));
        // An unchanged row gets neither a hint nor a background, while a removed row in the other
        // pane does get a background.
        QCOMPARE(Hint(f, "TVList", 1), QString());
        QVERIFY(!f.data("TVList", 1, Qt::BackgroundRole).isValid());
        QCOMPARE(Hint(f, "TVList", 2), QString::fromUtf8("nowy"));
        QCOMPARE(Hint(f, "CompareTVList", 2), QString::fromUtf8("usunięty"));
        QVERIFY(f.data("CompareTVList", 2, Qt::BackgroundRole).isValid());
        // Satellites are compared too: the satellite only the other list has is marked in its own
        // table.
        QCOMPARE(Hint(f, "CompareSatList", 2), QString::fromUtf8("usunięty"));

        // F8 from the first row goes to the next difference, its partner
        // shown in the other pane; Shift+F8 back; past the last one, a word.
        f.select("TVList", {0});
        // The current index is set as well as the selection, so that F8 starts from row 0 and
        // skips the unchanged row 1 to land on row 2.
        f.list("TVList")->setCurrentIndex(f.list("TVList")->model()->index(0, 0));
        QTest::keyClick(f.window.get(), Qt::Key_F8);
        QCOMPARE(Selected(f.list("TVList")), std::vector<int>{2});
        // From row 2 there is no later difference, so F8 leaves the selection and writes to the
        // status bar.
        QTest::keyClick(f.window.get(), Qt::Key_F8);
        QCOMPARE(f.window->statusBar()->currentMessage(),
                 QString::fromUtf8("Nie ma dalszych różnic."));
        // Shift+F8 goes back to row 0, selecting its partner row 0 in the other pane and showing
        // its hint in the detail label.
        QTest::keyClick(f.window.get(), Qt::Key_F8, Qt::ShiftModifier);
        QCOMPARE(Selected(f.list("TVList")), std::vector<int>{0});
        QCOMPARE(Selected(f.list("CompareTVList")), std::vector<int>{0});
        QCOMPARE(f.label("DifferenceDetail"),
                 QString::fromUtf8("zmieniony — Zmienione: Nazwa kanału"));
        // In the other pane, F8 steps through its own rows.
        f.list("CompareTVList")->setFocus();
        // Stepping follows the focused pane: from its row 0, selected by Shift+F8 above, the next
        // difference there is row 2, the first of the three added channels.
        QTest::keyClick(f.window.get(), Qt::Key_F8);
        QCOMPARE(Selected(f.list("CompareTVList")), std::vector<int>{2});

        // Closing the comparison brings back the side panel, clears the marks and disables
        // stepping.
        f.action("ZamknijPorownanie")->trigger();
        QVERIFY(!f.find("ComparePane")->isVisible());
        QVERIFY(f.find("SidePanel")->isVisible());
        QCOMPARE(Hint(f, "TVList", 0), QString());
        QVERIFY(!f.action("NastepnaRoznica")->isEnabled());
    }

    void threeChannelsDraggedAcrossAreOneUndoStep() {
        Fixture f;
        f.open(f.listPath);
        OpenComparison(f, WriteOtherList(f));
        // Rows 2 to 4 of the other list are the three appended channels.
        f.select("CompareTVList", {2, 3, 4});
        const std::unique_ptr<QMimeData> drag(ListDragReorder::DragData(f.list("CompareTVList")));
        QListView* mine = f.list("TVList");
        // Dropping at the centre of row 1 in the list in memory inserts the channels before that
        // row.
        const QPoint at = mine->visualRect(mine->model()->index(1, 0)).center();
        QDragEnterEvent enter(at, Qt::CopyAction, drag.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(mine->viewport(), &enter);
        // The enter event must be accepted so that the drop that follows is sent to a view that
        // takes the data.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, drag.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(mine->viewport(), &drop);

        QCOMPARE(Names(f.tables().TvTable),
                 QStringList({"TVP 1", "Rai 1", "Rai 2", "Rai 3", "Eurosport", "NoPids"}));
        QCOMPARE(Selected(mine), (std::vector<int>{1, 2, 3}));
        QCOMPARE(f.tables().SatelliteTable.count(), 3);
        // The channels bring their satellite and transponder along: one satellite and one
        // transponder are added for the three of them.
        QCOMPARE(f.tables().TransponderTable.count(), 4); // one for all three
        // Eurosport is now after them: it is the one that moved.
        QCOMPARE(Hint(f, "TVList", 4), QString::fromUtf8("przesunięty"));
        // The three channels now exist in both lists, so none is removed, and Eurosport, at index
        // 4 here but 1 in the other list, counts as moved.
        QCOMPARE(f.label("ComparisonSummary"),
                 QString::fromUtf8("1 nowy, 0 usuniętych, 1 zmieniony, 1 przesunięty"));

        // One undo takes back the channels, the satellite and the transponder together, and
        // nothing is left to undo, so the drop was a single step; the mark on the row only in
        // memory returns.
        f.action("Cofnij")->trigger();
        QCOMPARE(Names(f.tables().TvTable), QStringList({"TVP 1", "Eurosport", "NoPids"}));
        QCOMPARE(f.tables().SatelliteTable.count(), 2);
        QVERIFY(!f.window->document().canUndo());
        QCOMPARE(Hint(f, "TVList", 2), QString::fromUtf8("nowy"));
    }

    void copyToMyListGoesBeforeTheSelectedRow() {
        Fixture f;
        f.open(f.listPath);
        OpenComparison(f, WriteOtherList(f));
        f.select("TVList", {2});
        f.select("CompareTVList", {4});
        QVERIFY(f.action("KopiujDoMojej")->isEnabled());
        f.action("KopiujDoMojej")->trigger();
        // The channel selected in the other list goes in before the selected row 2 of the list in
        // memory.
        QCOMPARE(Names(f.tables().TvTable), QStringList({"TVP 1", "Eurosport", "Rai 3", "NoPids"}));
        // Only channels go across.
        f.find<QTabWidget>("CompareTabs")->setCurrentIndex(2);
        QVERIFY(!f.action("KopiujDoMojej")->isEnabled());
    }

    void acceptingAChangeTakesTheOtherVersion() {
        Fixture f;
        f.open(f.listPath);
        OpenComparison(f, WriteOtherList(f));
        // Row 1 is the same in both lists, so taking the change over only informs and adds no undo
        // step.
        f.window->pages().showRow(ComparedTable::Tv, 1); // the same in both
        f.action("PrzyjmijZmiane")->trigger();
        QCOMPARE(f.window->prompts().informations.back(),
                 QString::fromUtf8("Zaznaczone kanały nie mają innej wersji na drugiej liście."));
        QVERIFY(!f.window->document().canUndo());

        f.select("TVList", {0, 1});
        // Of the two rows, only row 0 has another version; it takes the other list's name and
        // loses its mark, while row 1 is left as it is.
        f.action("PrzyjmijZmiane")->trigger();
        QCOMPARE(Names(f.tables().TvTable), QStringList({"TVP One", "Eurosport", "NoPids"}));
        QCOMPARE(Hint(f, "TVList", 0), QString());
        f.action("Cofnij")->trigger();
        QCOMPARE(Names(f.tables().TvTable).front(), QString("TVP 1"));
    }

    void aDamagedListIsReportedAndNothingOpens() {
        Fixture f;
        f.open(f.listPath);
        const QString junk = f.dir_.filePath("junk.cch");
        QFile file(junk);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a list at all");
        file.close();
        // A file that does not read as a list gives one error, and the comparison stays closed.
        OpenComparison(f, junk.toStdString());
        QCOMPARE(f.window->prompts().errors.size(), std::size_t{1});
        QVERIFY(f.find("ComparePane")->isHidden());
        QVERIFY(!f.action("ZamknijPorownanie")->isEnabled());
    }
};

QTEST_MAIN(ComparisonWindowTest)
#include "ComparisonWindowTest.moc"
