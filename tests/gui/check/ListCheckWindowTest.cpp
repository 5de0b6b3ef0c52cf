// "Sprawdź listę" and the check before a write, on the small KR 411 ST list:
// TV 3 has no PIDs and transponder 3 no channel, so it starts with three warnings.
#include "WindowFixture.h"

#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace kavrelix;
using namespace kavrelix::testing;

namespace {

// Looks the check window up by object name among the main window's children; before the first
// check it may not exist yet.
QDialog* CheckWindow(const Fixture& f) {
    return f.window->findChild<QDialog*>("TForm12");
}

QTableView* CheckTable(const Fixture& f) {
    return CheckWindow(f)->findChild<QTableView*>("CheckTable");
}

QString Counts(const Fixture& f) {
    return CheckWindow(f)->findChild<QLabel*>("Label2")->text();
}

// Each row of the check window as "kind | where | what".
QStringList Rows(const Fixture& f) {
    // Reads every column of every row from the view's model, joined with " | ", to match
    // kStartingRows.
    const QAbstractItemModel* model = CheckTable(f)->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->data(model->index(row, column)).toString();
        rows << cells.join(" | ");
    }
    return rows;
}

// The change goes through document().edit with Status::Ok, so it is undoable and the open check
// window sees it; QVERIFY fails the test if the edit is refused.
void Edit(Fixture& f, const std::function<void(ChannelDatabase&)>& change) {
    QVERIFY(f.window->document().edit([&](ChannelDatabase& db) {
        change(db);
        return Status::Ok();
    }));
}

// Nothing left to report: TV 3 gets its PIDs, the radio channel moves to transponder 3.
void MakeClean(ChannelDatabase& db) {
    // TV 3 is row 2 of the TV table. Giving it nonzero video and audio PIDs removes its two
    // warnings.
    db.TvTable[2].VPID = 300;
    db.TvTable[2].APID = 301;
    // Transponder indexes count from 0, so 2 is transponder 3; once the radio channel points
    // there, every transponder is used.
    db.RadioTable[0].TransponderIndex = 2;
}

// Warnings in the order the window lists them: both TV 3 findings first, then the unused
// transponder.
const QStringList kStartingRows = {
    "Ostrzeżenie | TV 3 | Video PID jest równy 0",
    "Ostrzeżenie | TV 3 | Audio PID jest równy 0",
    "Ostrzeżenie | Transponder 3 | Żaden kanał nie korzysta z tego transpondera",
};

} // namespace

class ListCheckWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theMenuItemShowsTheFindingsAndFollowsEveryChange() {
        Fixture f;
        // The check is disabled while no list is loaded.
        QVERIFY(!f.action("SprawdzListe1")->isEnabled());
        f.open(f.listPath);
        QVERIFY(f.action("SprawdzListe1")->isEnabled());
        f.showActive();

        f.action("SprawdzListe1")->trigger();
        QDialog* window = CheckWindow(f);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        // The window must fit a 1024×768 screen.
        QVERIFY(window->width() <= 1024 && window->height() <= 768);
        QCOMPARE(window->windowTitle(), QString("Sprawdzenie listy"));
        QCOMPARE(Rows(f), kStartingRows);
        QCOMPARE(Counts(f), QString("Błędy: 0, ostrzeżenia: 3"));
        // Label1 is hidden here, when the check finds no errors; an error that stops a write shows
        // it.
        QVERIFY(window->findChild<QLabel*>("Label1")->isHidden());

        // Errors come first, as the list changes under the open window.
        Edit(f, [](ChannelDatabase& db) { db.SatelliteTable[1].Name.assign("New Satno a"); });
        // Renaming satellite 2 adds one error row, and it sorts above the three warnings.
        QCOMPARE(Rows(f).size(), 4);
        QVERIFY(Rows(f)[0].startsWith("Błąd | Satelita 2 | Satelita 2 nazywa się „New Satno a”"));
        QCOMPARE(Counts(f), QString("Błędy: 1, ostrzeżenia: 3"));
        // Undo brings back exactly the starting rows, so the window follows undo as well as edits.
        f.window->document().undo();
        QCOMPARE(Rows(f), kStartingRows);

        // A clean list from the menu: a word that it is fine, no window.
        window->close();
        // With the window closed and the list clean, the menu item only gives an information
        // message and does not reopen the window.
        Edit(f, MakeClean);
        f.action("SprawdzListe1")->trigger();
        QVERIFY(!window->isVisible());
        QCOMPARE(f.window->prompts().informations,
                 std::vector<QString>{
                     "Lista jest w porządku: sprawdzenie nie znalazło błędów ani ostrzeżeń."});
        QVERIFY(f.window->prompts().errors.empty());
    }

    void aRowShowsItsRecordByEnterOrDoubleClick() {
        Fixture f;
        f.open(f.listPath);
        f.showActive();
        // Page 2 is not the TV page, so Enter on the first row must switch PageControl2 to
        // TabSheet3.
        f.find<QTabWidget>("PageControl2")->setCurrentIndex(2);
        f.action("SprawdzListe1")->trigger();
        // Activation is asynchronous, so the test waits for the check window to become active
        // before sending keys.
        QTRY_COMPARE(QApplication::activeWindow(), CheckWindow(f));
        QTableView* table = CheckTable(f);

        // Enter on the first row, where the window opens, leaves it open.
        QCOMPARE(table->currentIndex().row(), 0);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(f.find<QTabWidget>("PageControl2")->currentWidget()->objectName(),
                 QString("TabSheet3"));
        QCOMPARE(f.find<QTabWidget>("PageControl1")->currentWidget()->objectName(),
                 QString("TabSheet1"));
        QCOMPARE(Selected(f.list("TVList")), std::vector<int>({2}));
        QVERIFY(CheckWindow(f)->isVisible());
        QTRY_VERIFY(f.window->isActiveWindow());
        QVERIFY(f.list("TVList")->hasFocus());

        // Row 2 is the unused transponder 3. A double-click on its second column opens TabSheet4
        // and selects transponder row 2.
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {},
                           table->visualRect(table->model()->index(2, 1)).center());
        QCOMPARE(f.find<QTabWidget>("PageControl2")->currentWidget()->objectName(),
                 QString("TabSheet4"));
        QCOMPARE(Selected(f.list("TranspList")), std::vector<int>({2}));
        // Showing records only moves the selection and never changes the list.
        QVERIFY(!f.listChanged());
    }

    // The window moves aside rather than cover the row it has just shown.
    void theWindowNeverCoversTheRowItShows() {
        Fixture f;
        f.open(f.listPath);
        // A fixed geometry places the TV list where the third row can be covered by the check
        // window.
        f.window->setGeometry(0, 0, 780, 560);
        f.showActive();
        f.action("SprawdzListe1")->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), CheckWindow(f));
        QTableView* table = CheckTable(f);
        QCOMPARE(table->currentIndex().row(), 0);
        QListView* tv = f.list("TVList");
        const QModelIndex third = tv->model()->index(2, 0);
        const QRect row(tv->viewport()->mapToGlobal(tv->visualRect(third).topLeft()),
                        tv->visualRect(third).size());
        // Moving the window 10 pixels up and left of the row makes it overlap the row before
        // Enter.
        CheckWindow(f)->move(row.topLeft() - QPoint(10, 10));
        QVERIFY(CheckWindow(f)->frameGeometry().intersects(row));

        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(Selected(tv), std::vector<int>({2}));
        QVERIFY(CheckWindow(f)->isVisible());
        // After showing the row, the window has moved off it but stays inside the screen's
        // available area.
        QVERIFY(!CheckWindow(f)->frameGeometry().intersects(row));
        QVERIFY(CheckWindow(f)->screen()->availableGeometry().contains(
            CheckWindow(f)->frameGeometry()));
    }

    void errorsStopAWriteAndShowInTheCheckWindow() {
        Fixture f;
        f.open(f.listPath);
        // Index 7 points at the eighth transponder, which the small list does not have, so the
        // check reports an error with the one-based number 8.
        Edit(f, [](ChannelDatabase& db) { db.TvTable[0].TransponderIndex = 7; });
        f.action("ZapisListy1")->trigger();
        // An error stops the write before the transfer dialog TForm5 opens and before any question
        // is asked.
        QVERIFY(!f.window->findChild<QDialog*>("TForm5"));
        QVERIFY(f.window->prompts().questions.empty());
        QDialog* window = CheckWindow(f);
        QVERIFY(window->isVisible());
        QVERIFY(window->findChild<QLabel*>("Label1")->isVisibleTo(window));
        QCOMPARE(
            Rows(f).first(),
            QString("Błąd | TV 1 | Kanał wskazuje na transponder 8, którego nie ma na liście"));
    }

    void warningsAskOnceWhetherToWriteAnyway() {
        Fixture f;
        f.open(f.listPath);
        auto& prompts = f.window->prompts();
        // The answer is queued before the write asks. The recorded default answer is No, so the
        // question leans against writing a list with warnings.
        prompts.nextYesNo.push_back(false);
        f.action("ZapisListy1")->trigger();
        QCOMPARE(
            prompts.questions,
            std::vector<QString>{"Sprawdzenie listy dało ostrzeżenia (3), pierwsze z nich: TV "
                                 "3: Video PID jest równy 0. Zapisać listę do tunera mimo to?"});
        QCOMPARE(prompts.initialAnswers, std::vector<UserPrompts::Answer>{UserPrompts::Answer::No});
        QVERIFY(!f.window->findChild<QDialog*>("TForm5"));

        prompts.nextYesNo.push_back(true);
        f.action("ZapisListy1")->trigger();
        // QPointer becomes null once the dialog is deleted after close, which QTRY_VERIFY waits
        // for.
        QPointer<QDialog> transfer = f.window->findChild<QDialog*>("TForm5");
        QVERIFY(transfer);
        transfer->close();
        QTRY_VERIFY(transfer.isNull());
        // Each write attempt asks once, so two attempts give two questions.
        QCOMPARE(prompts.questions.size(), std::size_t(2));
        QVERIFY(prompts.errors.empty());
    }

    void aCleanListGoesStraightToTheWrite() {
        Fixture f;
        f.open(f.listPath);
        Edit(f, MakeClean);
        f.action("ZapisListy1")->trigger();
        QPointer<QDialog> transfer = f.window->findChild<QDialog*>("TForm5");
        QVERIFY(transfer);
        // A list with no findings writes without any question, and the check window stays hidden.
        QVERIFY(f.window->prompts().questions.empty());
        QVERIFY(!CheckWindow(f)->isVisible());
        transfer->close();
        QTRY_VERIFY(transfer.isNull());
    }
};

QTEST_MAIN(ListCheckWindowTest)
#include "ListCheckWindowTest.moc"
