// The four editor dialogs, driven by objectName over the small KR 411 ST list.
#include "DialogChecks.h"
#include "WindowFixture.h"
#include "gui/widgets/GradientCaption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

using namespace kavrelix;
using namespace kavrelix::testing;

namespace {

// A point over the text of `row`, past its first picture.
QPoint OverText(QListView* list, int row) {
    // For a row whose rectangle starts at x = 0, the point is at x = 40, halfway down the row.
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    return {rect.left() + 40, rect.center().y()};
}

QString Row(const Fixture& f, const char* list, int row) {
    return f.data(list, row, Qt::DisplayRole).toString();
}

} // namespace

class EditorDialogsTest : public QObject {
    Q_OBJECT

    QDialog* dialog(const Fixture& f, const char* name) const { return f.find<QDialog>(name); }
    // It stops the whole run with qFatal instead of returning null, so every lookup below can be
    // used without a check; names are objectNames.
    template <class T> static T* in(QDialog* dialog, const char* name) {
        T* found = dialog->findChild<T*>(name);
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    // The dialog shown and active, so that focus moves between its boxes.
    static void Opened(QDialog* dialog) {
        // QTRY keeps the event loop running until the condition holds; focus can only move inside
        // the active window, so the keyboard checks below need this.
        QTRY_VERIFY(dialog->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
    }
    // The main window active again after a dialog closed, as the window
    // manager makes it.
    static void Back(Fixture& f) {
        // It is used before the main window's commands or keys are used again, so that they reach
        // the main window and not the dialog that just closed.
        f.window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), f.window.get());
    }
    // Types into a box as a user would, replacing its text, and leaves it.
    static void Retype(QDialog* dialog, const char* box, const QString& text) {
        // Select-all plus Delete empties the box. Typing one character at a time lets the box
        // refuse characters as it would for a user, for example letters or a 13th character. Tab
        // runs the handling on leaving the box, which turns an empty box into "0" and "007" into
        // "7".
        auto* edit = in<QLineEdit>(dialog, box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

private slots:
    // Tab goes through every editor as it stands on screen, the buttons last,
    // in both of the transponder editor's forms.
    void tabAndLabelsFollowTheScreenInEveryEditor_data() {
        // Each row gives the PageControl2 page, the list, the row to select, the command that
        // opens the editor and the dialog's objectName; the two transponder rows reach its two
        // forms by choosing a satellite row or the terrestrial row 0.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::newRow("channel") << 0 << "TVList" << 1 << "PopEdytuj"
                                 << "TForm2";
        QTest::newRow("list assignment") << 0 << "TVList" << 1 << "ZmianaList"
                                         << "TForm8";
        QTest::newRow("transponder") << 1 << "TranspList" << 1 << "PopTrEdytuj"
                                     << "TForm7";
        QTest::newRow("terrestrial transponder") << 1 << "TranspList" << 0 << "PopTrEdytuj"
                                                 << "TForm7";
        QTest::newRow("satellite") << 2 << "SatList" << 1 << "PopSatEdytuj"
                                   << "TForm9";
    }
    void tabAndLabelsFollowTheScreenInEveryEditor() {
        QFETCH(int, page);
        QFETCH(QString, list);
        QFETCH(int, row);
        QFETCH(QString, command);
        QFETCH(QString, form);
        Fixture f;
        f.open(f.listPath);
        f.find<QTabWidget>("PageControl2")->setCurrentIndex(page);
        f.showActive(qPrintable(list));
        f.select(qPrintable(list), {row});
        // The dialog is looked up before the command first runs, and the same object is reopened
        // at each opening below.
        QDialog* editor = dialog(f, qPrintable(form));
        f.action(qPrintable(command))->trigger();
        Opened(editor);
        // The two buttons are passed as the ones that come last in the tab order.
        VerifyTabsFollowTheScreen(
            editor, {in<QPushButton>(editor, "Button2"), in<QPushButton>(editor, "Button1")});
        QTest::keyClick(editor, Qt::Key_Escape);
        // Every label whole, clear of its box, in both languages.
        for (const char* language : {"English", "Polski"}) {
            // Escape has closed the dialog, so the main window is made active before the language
            // switch and the reopening.
            Back(f);
            f.window->LangOnClick(language);
            f.action(qPrintable(command))->trigger();
            Opened(editor);
            VerifyLabelsShowWhole(editor);
            QTest::keyClick(editor, Qt::Key_Escape);
        }
    }

    void channelEditorOpensFromEveryEntryPoint() {
        Fixture f;
        f.open(f.listPath);
        f.showActive("TVList");
        // Button1 is the dialog's cancel button and Button2 stores; the tests below use them that
        // way.
        QDialog* editor = dialog(f, "TForm2");
        QListView* tv = f.list("TVList");
        f.select("TVList", {1});

        f.action("PopEdytuj")->trigger();
        Opened(editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(in<QLineEdit>(editor, "Nazwa")->text(), QString("Eurosport"));
        QCOMPARE(in<QLineEdit>(editor, "VPID")->text(), QString("512"));
        QCOMPARE(in<QComboBox>(editor, "Satelita")->currentText(), QString("   2 | Astra"));
        QCOMPARE(in<QComboBox>(editor, "Transponder")->currentText(),
                 QString("   2 | 11778 | 27500"));
        QVERIFY(in<QCheckBox>(editor, "FAV")->isChecked());
        QVERIFY(in<QCheckBox>(editor, "Locked")->isChecked());
        QVERIFY(!in<QCheckBox>(editor, "News")->isChecked());
        QCOMPARE(editor->windowTitle(), QString("Edycja kanału"));
        QCOMPARE(in<GradientCaption>(editor, "GradientCaption")->text(), QString("Edycja kanału"));
        in<QPushButton>(editor, "Button1")->click();
        QVERIFY(!editor->isVisible());

        // Three ways to open the same editor: the command, a double-click over the row's text and
        // Return in the list; none of them changes the list.
        QTest::mouseDClick(tv->viewport(), Qt::LeftButton, {}, OverText(tv, 1));
        QVERIFY(editor->isVisible());
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!editor->isVisible());

        Back(f);
        tv->setFocus();
        QTest::keyClick(tv, Qt::Key_Return);
        Opened(editor);
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!f.listChanged());

        // A radio channel has no video PID to edit.
        f.find<QTabWidget>("PageControl1")->setCurrentIndex(1);
        f.select("RList", {0});
        f.action("PopEdytuj")->trigger();
        Opened(editor);
        QVERIFY(!in<QLineEdit>(editor, "VPID")->isEnabled());
        QVERIFY(!in<QLabel>(editor, "Label10")->isEnabled());
        QTest::keyClick(editor, Qt::Key_Escape);

        // Each opening speaks the language in force.
        Back(f);
        // The language is switched between openings, and the next opening shows the English title,
        // label and button text.
        f.action("English")->trigger();
        f.action("PopEdytuj")->trigger();
        Opened(editor);
        QCOMPARE(editor->windowTitle(), QString("Edit channel"));
        QCOMPARE(Shown(in<QLabel>(editor, "Label1")->text()), QString("Channel name"));
        QCOMPARE(in<QPushButton>(editor, "Button1")->text(), QString("&Cancel"));
        QTest::keyClick(editor, Qt::Key_Escape);
    }

    void channelEditorWritesEveryControlAsOneUndoStep() {
        Fixture f;
        f.open(f.listPath);
        f.showActive("TVList");
        f.select("TVList", {1});
        // The row is copied before any edit, so both cancelling and the undo steps can be compared
        // with it field by field.
        const ChannelRecord before = f.tables().TvTable[1];
        QDialog* editor = dialog(f, "TForm2");

        // "Anuluj" after changing everything changes nothing.
        f.action("PopEdytuj")->trigger();
        Opened(editor);
        Retype(editor, "Nazwa", "Changed");
        Retype(editor, "APID", "");
        in<QCheckBox>(editor, "News")->click();
        in<QPushButton>(editor, "Button1")->click();
        QCOMPARE(f.tables().TvTable[1], before);
        QVERIFY(!f.listChanged());

        f.action("PopEdytuj")->trigger();
        Opened(editor);
        Retype(editor, "Nazwa", "Polsat Sport HD"); // the 13th character is refused
        // "Polsat Sport" has 12 characters, so the box stops there and drops all of " HD".
        QCOMPARE(in<QLineEdit>(editor, "Nazwa")->text(), QString("Polsat Sport"));
        Retype(editor, "APID", "");
        QCOMPARE(in<QLineEdit>(editor, "APID")->text(), QString("0"));
        Retype(editor, "ChID", "007");
        QCOMPARE(in<QLineEdit>(editor, "ChID")->text(), QString("7"));
        Retype(editor, "TXT", "x1y2"); // only digits are typed
        QCOMPARE(in<QLineEdit>(editor, "TXT")->text(), QString("12"));
        in<QCheckBox>(editor, "News")->click();
        in<QCheckBox>(editor, "FAV")->click();
        // Another satellite without a transponder chosen keeps the old one, and says so.
        auto* satellites = in<QComboBox>(editor, "Satelita");
        auto* transponders = in<QComboBox>(editor, "Transponder");
        satellites->setFocus();
        // Up moves from Astra to index 0. The transponder box is then filled with that satellite's
        // single transponder but leaves it unchosen, and its placeholder names the transponder the
        // channel keeps.
        QTest::keyClick(satellites, Qt::Key_Up);
        QCOMPARE(satellites->currentIndex(), 0);
        QCOMPARE(transponders->count(), 1);
        QCOMPARE(transponders->currentIndex(), -1);
        QCOMPARE(transponders->placeholderText(), QString("bez zmiany:    2 | 11778 | 27500"));
        // Return in the dialog works as the store button.
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editor->isVisible());

        // Only the changed fields are set on the copy, so a change to any other field would make
        // the comparison fail.
        ChannelRecord expected = before;
        expected.Nazwa.assign("Polsat Sport");
        expected.APID = 0;
        expected.ChID = 7;
        expected.TXT = 12;
        expected.News = 1;
        expected.FAV = 0;
        QCOMPARE(f.tables().TvTable[1], expected);
        QCOMPARE(Row(f, "TVList", 1), QString("   2 Polsat Sport"));
        QCOMPARE(f.data("TVList", 1, TableListModel::StateImageRole).toInt(), 8);
        // The side panel shows the stored value "7", the same as the editor's box after leaving
        // it.
        QCOMPARE(f.label("ChID"), QString("7")); // the side panel shows the stored channel
        QVERIFY(f.listChanged());

        // Choosing the transponder moves the channel.
        f.action("PopEdytuj")->trigger();
        Opened(editor);
        satellites->setFocus();
        QTest::keyClick(satellites, Qt::Key_Up);
        transponders->setFocus();
        // Down chooses the first transponder, and storing moves the channel to transponder index
        // 0.
        QTest::keyClick(transponders, Qt::Key_Down);
        QCOMPARE(transponders->currentIndex(), 0);
        in<QPushButton>(editor, "Button2")->click();
        QCOMPARE(f.tables().TvTable[1].TransponderIndex, 0);

        // Each "OK" was one step.
        f.action("Cofnij")->trigger();
        QCOMPARE(f.tables().TvTable[1], expected);
        f.action("Cofnij")->trigger();
        QCOMPARE(f.tables().TvTable[1], before);
        QVERIFY(!f.listChanged());
        QVERIFY(!f.action("Cofnij")->isEnabled());
    }

    void aNumberPastThirtyTwoBitsKeepsTheChannelEditorOpen() {
        Fixture f;
        f.open(f.listPath);
        f.showActive("TVList");
        f.select("TVList", {0});
        QDialog* editor = dialog(f, "TForm2");
        f.action("PopEdytuj")->trigger();
        Opened(editor);
        auto* chid = in<QLineEdit>(editor, "ChID");
        chid->setFocus();
        chid->selectAll();
        // Eleven nines do not fit in 32 bits, whose largest unsigned value is 4,294,967,295.
        QTest::keyClicks(chid, "99999999999");
        // Return here stores before the box is left, so the whole text is checked. It is refused
        // with an error, the focus stays in the box and the list does not change.
        QTest::keyClick(chid, Qt::Key_Return); // "OK" before the box was left
        QTRY_COMPARE(f.window->prompts().errors,
                     std::vector<QString>{"„99999999999” nie jest prawidłową liczbą całkowitą."});
        QVERIFY(chid->hasFocus());
        QVERIFY(!f.listChanged());
        // Leaving the box shows the number stored: the last one typed that fitted.
        QTest::keyClick(chid, Qt::Key_Tab);
        // Nine nines, 999,999,999, still fit; a tenth makes 9,999,999,999, which does not, so the
        // value kept stops at nine.
        QCOMPARE(chid->text(), QString("999999999"));
        QTest::keyClick(editor, Qt::Key_Escape);
    }

    void transponderEditorSwitchesFormsAndStoresTheBandwidth() {
        Fixture f;
        f.open(f.listPath);
        f.find<QTabWidget>("PageControl2")->setCurrentIndex(1);
        f.showActive("TranspList");
        QListView* list = f.list("TranspList");
        QDialog* editor = dialog(f, "TForm7");
        f.select("TranspList", {1});

        // The menu item opens the editor wherever the pointer is; so do a
        // double-click over the row and Enter.
        f.action("PopTrEdytuj")->trigger();
        Opened(editor);
        QVERIFY(editor->isVisible());
        QTest::keyClick(editor, Qt::Key_Escape);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, OverText(list, 1));
        QVERIFY(editor->isVisible());
        QTest::keyClick(editor, Qt::Key_Escape);
        Back(f);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        Opened(editor);

        // A satellite transponder shows its symbol rate box Edit3 with the label "SR", and the
        // bandwidth box is hidden.
        QCOMPARE(in<QLineEdit>(editor, "Edit1")->text(), QString("11778"));
        QVERIFY(in<QRadioButton>(editor, "RadioButton2")->isChecked());
        QCOMPARE(in<QComboBox>(editor, "ComboBox3")->currentText(), QString("3/4"));
        QVERIFY(in<QLineEdit>(editor, "Edit3")->isVisibleTo(editor));
        QVERIFY(!in<QComboBox>(editor, "ComboBox2")->isVisibleTo(editor));
        QCOMPARE(Shown(in<QLabel>(editor, "Label5")->text()), QString("SR"));

        auto* satellites = in<QComboBox>(editor, "ComboBox1");
        satellites->setFocus();
        // Choosing the terrestrial entry swaps the SR box for the bandwidth box and changes Label5
        // to match.
        QTest::keyClick(satellites, Qt::Key_Up); // the terrestrial entry
        auto* bandwidth = in<QComboBox>(editor, "ComboBox2");
        QVERIFY(bandwidth->isVisibleTo(editor));
        QVERIFY(!in<QLineEdit>(editor, "Edit3")->isVisibleTo(editor));
        QCOMPARE(bandwidth->currentText(), QString("7MHz"));
        QCOMPARE(Shown(in<QLabel>(editor, "Label5")->text()), QString("Szerokość"));
        bandwidth->setFocus();
        QTest::keyClick(bandwidth, Qt::Key_Down);
        QCOMPARE(bandwidth->currentText(), QString("8MHz"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editor->isVisible());

        const TransponderRecord& stored = f.tables().TransponderTable[1];
        QCOMPARE(stored.SatelliteIndex, std::uint8_t(0));
        // The bandwidth is stored in the SR field: choosing "8MHz" stores SR 2, and the row text
        // shows "( 8MHz)".
        QCOMPARE(stored.SR, 2);
        QCOMPARE(stored.Polarity, std::uint8_t(1));
        QCOMPARE(stored.FEC, std::uint8_t(3));
        QVERIFY(Row(f, "TranspList", 1).endsWith("( 8MHz)"));
        QCOMPARE(f.data("TranspList", 1, TableListModel::StateImageRole).toInt(), 4);

        // Back to a real satellite: the symbol rate and the frequency are set right.
        f.action("PopTrEdytuj")->trigger();
        Opened(editor);
        satellites->setFocus();
        QTest::keyClick(satellites, Qt::Key_Down);
        // Going back to a satellite fills Edit3 with a symbol rate, not the stored 2.
        QCOMPARE(in<QLineEdit>(editor, "Edit3")->text(), QString("27500"));
        Retype(editor, "Edit1", "");
        // An empty frequency is refused when storing: one error, and the dialog stays open.
        QTest::keyClick(editor, Qt::Key_Return); // nothing to store as the frequency
        QTRY_COMPARE(f.window->prompts().errors.size(), std::size_t(1));
        QVERIFY(editor->isVisible());
        Retype(editor, "Edit1", "10714");
        // A symbol rate of 0 would make it a terrestrial transponder: refused on the box.
        Retype(editor, "Edit3", "0");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(f.window->prompts().errors.size(), std::size_t(2));
        QCOMPARE(f.window->prompts().errors.back(),
                 QString("Transponder satelity potrzebuje SR co najmniej 3, nie „0”."));
        QVERIFY(editor->isVisible());
        QVERIFY(in<QLineEdit>(editor, "Edit3")->hasFocus());
        // A refused store leaves the table as it was, so SR still holds the terrestrial value 2.
        QCOMPARE(f.tables().TransponderTable[1].SR, 2);
        Retype(editor, "Edit3", "27500");
        in<QRadioButton>(editor, "RadioButton1")->click();
        in<QPushButton>(editor, "Button2")->click();
        QCOMPARE(f.tables().TransponderTable[1].Freq, 10714);
        QCOMPARE(f.tables().TransponderTable[1].SR, 27500);
        QCOMPARE(f.data("TranspList", 1, TableListModel::StateImageRole).toInt(), 6);
        // There were two successful stores, so two undo steps bring the list back to unchanged.
        f.action("Cofnij")->trigger();
        f.action("Cofnij")->trigger();
        QVERIFY(!f.listChanged());
    }

    void satelliteEditorNeverOpensForTheTerrestrialEntry() {
        Fixture f;
        f.open(f.listPath);
        f.find<QTabWidget>("PageControl2")->setCurrentIndex(2);
        f.showActive("SatList");
        QListView* list = f.list("SatList");
        QDialog* editor = dialog(f, "TForm9");
        f.select("SatList", {0});
        f.action("PopSatEdytuj")->trigger();
        // The terrestrial row 0 opens no editor by the command, by a double-click or by Return.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, OverText(list, 0));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!editor->isVisible());

        f.select("SatList", {1});
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, OverText(list, 1));
        Opened(editor);
        QCOMPARE(in<QLineEdit>(editor, "Edit1")->text(), QString("Astra"));
        QCOMPARE(in<QLineEdit>(editor, "Edit2")->text(), QString("019.2°"));
        QCOMPARE(in<QComboBox>(editor, "ComboBox1")->currentText(), QString("Normal"));

        // A position the list file wrote with its degree sign is read as a number.
        in<QLineEdit>(editor, "Edit2")->setFocus();
        // Leaving the box drops the degree sign without an error.
        QTest::keyClick(in<QLineEdit>(editor, "Edit2"), Qt::Key_Tab);
        QCOMPARE(in<QLineEdit>(editor, "Edit2")->text(), QString("019.2"));
        QVERIFY(f.window->prompts().errors.empty());
        // Past 180.0: refused when the box is left, and at "OK" with the dialog open on it.
        Retype(editor, "Edit2", "360");
        QCOMPARE(f.window->prompts().errors,
                 std::vector<QString>{
                     "Pozycja satelity „360” jest poza zakresem od 0.0 do 180.0 stopni."});
        in<QLineEdit>(editor, "Edit2")->setFocus();
        QTest::keyClick(in<QLineEdit>(editor, "Edit2"), Qt::Key_Return);
        // The same value is refused again at Return, with the dialog left open and the focus back
        // on the box.
        QTRY_COMPARE(f.window->prompts().errors.size(), std::size_t(2));
        QVERIFY(editor->isVisible());
        QVERIFY(in<QLineEdit>(editor, "Edit2")->hasFocus());
        // The errors are cleared so that the prompts after this start from an empty list.
        f.window->prompts().errors.clear();
        Retype(editor, "Edit2", "13,05");
        // A comma is read as the decimal point, and the position is written as three digits before
        // the point and one after.
        QCOMPARE(in<QLineEdit>(editor, "Edit2")->text(), QString("013.0"));
        in<QRadioButton>(editor, "RadioButton2")->click();
        Retype(editor, "Edit3", "");
        // An emptied number box shows "0" once it is left; both emptied boxes store LNB1 and LNB2
        // as 0.
        QCOMPARE(in<QLineEdit>(editor, "Edit3")->text(), QString("0"));
        Retype(editor, "Edit4", "");
        in<QComboBox>(editor, "ComboBox3")->setFocus();
        QTest::keyClick(in<QComboBox>(editor, "ComboBox3"), Qt::Key_Down);
        in<QPushButton>(editor, "Button2")->click();
        QVERIFY(!editor->isVisible());

        const SatelliteRecord& stored = f.tables().SatelliteTable[1];
        QCOMPARE(stored.Position.view(), std::string_view("013.0"));
        // RadioButton2 stores West as 1, and the row text then ends "°W)".
        QCOMPARE(stored.West, std::uint8_t(1));
        QCOMPARE(stored.LNB1, 0);
        QCOMPARE(stored.LNB2, 0);
        QCOMPARE(stored.DiSEqC, std::uint8_t(1));
        QVERIFY(Row(f, "SatList", 1).endsWith("°W)"));
        QCOMPARE(f.data("SatList", 1, TableListModel::StateImageRole).toInt(), 4);
        // All of the edits went in one store, so one undo restores the list.
        f.action("Cofnij")->trigger();
        QVERIFY(!f.listChanged());
    }

    void satelliteEditorWarnsOfTheReceiversPlaceholderNameYetStoresIt() {
        Fixture f;
        f.open(f.listPath);
        f.find<QTabWidget>("PageControl2")->setCurrentIndex(2);
        f.showActive("SatList");
        QDialog* editor = dialog(f, "TForm9");
        f.select("SatList", {1});
        // Both names are stored, but only the second one brings up the information below.
        for (const char* name : {"New Satno", "New Satno a"}) {
            f.action("PopSatEdytuj")->trigger();
            Opened(editor);
            Retype(editor, "Edit1", name);
            in<QPushButton>(editor, "Button2")->click();
            QVERIFY(!editor->isVisible());
            QCOMPARE(f.tables().SatelliteTable[1].Name.view(), std::string_view(name));
            Back(f);
        }
        QCOMPARE(f.window->prompts().informations,
                 std::vector<QString>{QString::fromUtf8(
                     "Tuner uznaje nazwę „New Satno a” za koniec listy satelitów: satelity po "
                     "tym nie zostaną zapisane do tunera.")});
        QVERIFY(f.window->prompts().errors.empty());
    }

    void listAssignmentSetsAndClearsGroupsOfTheSelectedChannels() {
        Fixture f;
        f.open(f.listPath);
        f.showActive("TVList");
        QListView* tv = f.list("TVList");
        f.select("TVList", {0, 1, 2});
        // NoUpdate makes row 1 current without changing the three selected rows.
        tv->selectionModel()->setCurrentIndex(tv->model()->index(1, 0),
                                              QItemSelectionModel::NoUpdate);
        QDialog* assignment = dialog(f, "TForm8");
        f.action("ZmianaList")->trigger();
        Opened(assignment);
        QVERIFY(assignment->isVisible());
        auto* favOn = in<QCheckBox>(assignment, "FAVOn");
        auto* favOff = in<QCheckBox>(assignment, "FAVOff");
        // The On and Off boxes of a group exclude each other: checking Off clears On.
        favOn->click();
        favOff->click();
        QVERIFY(!favOn->isChecked());
        QVERIFY(favOff->isChecked());
        in<QCheckBox>(assignment, "KidsOn")->click();
        in<QPushButton>(assignment, "Button2")->click();

        // Every selected row gets FAV 0 and Kids 1.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.tables().TvTable[i].FAV, std::uint8_t(0));
            QCOMPARE(f.tables().TvTable[i].Kids, std::uint8_t(1));
        }
        // A field whose boxes were left unchecked keeps its value.
        QCOMPARE(f.tables().TvTable[1].Locked, std::uint8_t(1)); // untouched
        // After storing, the selection shrinks to one row, and the current row 1 is kept.
        QCOMPARE(tv->selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(tv->currentIndex().row(), 1);

        // Each opening starts unchanged; "Anuluj" changes nothing.
        f.action("ZmianaList")->trigger();
        Opened(assignment);
        QVERIFY(!in<QCheckBox>(assignment, "FAVOff")->isChecked());
        QTest::keyClick(assignment, Qt::Key_Escape);
        // One undo restores both fields of row 1, so the assignment was a single step.
        f.action("Cofnij")->trigger();
        QCOMPARE(f.tables().TvTable[1].FAV, std::uint8_t(1));
        QCOMPARE(f.tables().TvTable[1].Kids, std::uint8_t(0));
        QVERIFY(!f.listChanged());
    }
};

QTEST_MAIN(EditorDialogsTest)
#include "EditorDialogsTest.moc"
