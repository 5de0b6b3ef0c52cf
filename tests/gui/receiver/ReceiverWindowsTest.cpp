// The receiver windows of the main window, offscreen, against kavrel-sim on a
// pseudo-terminal that the settings file maps to COM1.
#include "DialogChecks.h"
#include "ListFixtures.h"
#include "Simulator.h"
#include "gui/main/MainWindow.h"
#include "gui/receiver/ReceiverCommands.h"
#include "gui/receiver/RemoteControlWindow.h"
#include "model/link/RemoteKeys.h"
#include "model/listfile/ListFileCodec.h"
#include "model/ops/ChannelOperations.h"
#include "model/receiver/ReceiverListRead.h"
#include "model/receiver/ReceiverMemory.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <utility>
#include <vector>

using namespace kavrelix;
using kavrelix::testing::Simulator;
using kavrelix::testing::VerifyLabelsShowWhole;
using kavrelix::testing::VerifyTabsFollowTheScreen;

namespace {

// Two minutes for every wait on a transfer window, far above the 5-second default of the QTRY
// macros, since whole list exchanges go over the pseudo-terminal and some simulator modes stay
// silent until the program gives up.
constexpr int kTransferTimeoutMs = 120000;

// The list file bytes of a list: what the tables hold, compared whole.
QByteArray ListBytes(const ChannelDatabase& db) {
    // Two databases compare equal here exactly when their encodings are byte-for-byte the same, so
    // only what the list file format carries takes part in a comparison.
    const std::vector<std::uint8_t> bytes = EncodeListFile(db);
    // The uint8_t data is reinterpreted as char for QByteArray, which copies the bytes, so the
    // result outlives the local vector.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// The shape's fields, as the row counts checked below show, are an unnamed first count, then
// transponders, TV channels, radio channels and the receiver type; {12, 300, 200, 60, 1} gives 300
// transponders, 200 TV and 60 radio channels for type 1.
std::unique_ptr<ChannelDatabase> SampleList(const fixtures::ListShape& shape) {
    auto db = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*db, shape);
    return db;
}

// The list a receiver that was given `list` holds, as a read gives it back.
std::unique_ptr<ChannelDatabase> HeldByReceiver(const ChannelDatabase& list,
                                                std::uint8_t receiverType) {
    // Loads the list into a memory image of the given receiver type and decodes that image as a
    // read would, which predicts what a real exchange with the simulator gives back, including
    // whatever the receiver drops.
    ReceiverMemory memory(receiverType);
    if (!memory.LoadList(list))
        return nullptr;
    return DecodeReceiverRead(memory.image(), receiverType).tables;
}

// What a read gives back from a receiver that holds `list`.
QByteArray ListAfterRoundTrip(const ChannelDatabase& list, std::uint8_t receiverType) {
    const auto held = HeldByReceiver(list, receiverType);
    // A list that cannot be loaded gives an empty byte array, so comparing it with a real read's
    // bytes fails unless the read is empty too.
    return held ? ListBytes(*held) : QByteArray();
}

void WriteListFile(const QString& path, const ChannelDatabase& list) {
    QFile file(path);
    // On failure QVERIFY marks the test failed but returns only from this helper; the calling test
    // carries on with no file written.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ListBytes(list));
}

// What a write does besides writing: the receiver's list is read and kept
// first, and the list written is read back and compared after.
struct WriteChecks {
    bool backup = false;
    bool verify = false;
};

void WriteSettings(const QString& folder, int receiverType, const QString& device,
                   WriteChecks checks = {}) {
    QFile file(folder + "/Kavrelix.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // QString::arg fills the lowest-numbered placeholder first, so although %3 and %4 come before
    // %2 in the text, the device (second arg) lands after "COM1=" and the two flags become 1 or 0
    // after their keys. COMPort=1 is what ties that [Ports] entry to the port in use. Lines end in
    // CRLF.
    file.write(QString("[Settings]\r\nReceiverType=%1\r\nCOMPort=1\r\nLanguage=Polski\r\n"
                       "BackupBeforeWrite=%3\r\nVerifyWriteByRead=%4\r\n[Ports]\r\nCOM1=%2\r\n")
                   .arg(receiverType)
                   .arg(device)
                   .arg(checks.backup ? 1 : 0)
                   .arg(checks.verify ? 1 : 0)
                   .toUtf8());
}

// Member order matters: dir is built before sim, so its path exists when the simulator starts in
// it, and window is declared last, so it is destroyed first, while the simulator and the folder
// still exist.
class Fixture {
public:
    // The settings name the simulator's device for COM1, or `device` when given.
    Fixture(int receiverType, const QStringList& simOptions, const QString& device = {},
            WriteChecks checks = {})
        : sim(dir.path(),
              QStringList{"--receiver-type", QString::number(receiverType)} + simOptions) {
        // The settings file is written into the folder before the MainWindow is built on that same
        // folder, and it names the simulator's pseudo-terminal unless the test gave another
        // device.
        WriteSettings(dir.path(), receiverType, device.isEmpty() ? sim.device() : device, checks);
        const AppFolders folders{
            dir.path().toStdString(), dir.path().toStdString(), KAVRELIX_DATA_DIR, {}, {}};
        window = std::make_unique<MainWindow>(folders);
        window->prompts().recordErrorsOnly = true;
    }

    void load(const ChannelDatabase& list) {
        // The window gets its own copy, so the caller's list stays as it was for later
        // comparisons.
        window->document().replaceList(std::make_unique<ChannelDatabase>(list), "", false);
    }

    // Runs the command and answers "Tak"; the window is gone when it returns.
    QPointer<QDialog> startTransfer(const char* command) {
        window->findChild<QAction*>(command)->trigger();
        // TForm5 is the transfer window; if the command opened none (a refusal before the window,
        // or a cancelled question) nothing is clicked and a null pointer comes back.
        QPointer<QDialog> form = window->findChild<QDialog*>("TForm5");
        if (form)
            form->findChild<QPushButton*>("Button1")->click();
        // A QPointer turns null once the dialog is deleted, which is what the callers' waits for
        // form.isNull() rely on.
        return form;
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    Simulator sim;
    std::unique_ptr<MainWindow> window;
};

// The lists the receiver commands asked to show beside the list in memory.
struct ShownLists {
    // Each differencesWanted emission is appended with its list and name, in emission order, so a
    // test can count how many comparisons were asked for and inspect each one.
    explicit ShownLists(MainWindow& window) {
        auto* commands = window.findChild<ReceiverCommands*>();
        // The commands object is the connection's context, so the lambda runs on its thread and
        // the connection ends when that object is destroyed.
        QObject::connect(commands, &ReceiverCommands::differencesWanted, commands,
                         [this](std::shared_ptr<const ChannelDatabase> list, const QString& name) {
                             shown.emplace_back(std::move(list), name);
                         });
    }
    std::vector<std::pair<std::shared_ptr<const ChannelDatabase>, QString>> shown;
};

// The messages shown, one a line.
QString Errors(MainWindow& window) {
    // Errors are joined one per line, so with no errors the result is an empty string and compares
    // equal to QString().
    return QStringList(window.prompts().errors.begin(), window.prompts().errors.end()).join('\n');
}

int Rows(MainWindow& window, const char* list) {
    // Counts the top-level rows of the named view's model, which for these lists is one row per
    // record.
    return window.findChild<QListView*>(list)->model()->rowCount();
}

} // namespace

class ReceiverWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void readShowsTheReceiversList_data() {
        QTest::addColumn<int>("type");
        // Both receiver types get the same read, each with a sample list built for its own type.
        QTest::newRow("KR 410/411") << 0;
        QTest::newRow("KR 411 ST") << 1;
    }
    void readShowsTheReceiversList() {
        QFETCH(int, type);
        // 300 transponders, 200 TV and 60 radio channels; the row counts checked at the end are
        // these three numbers.
        const auto list = SampleList({12, 300, 200, 60, static_cast<std::uint8_t>(type)});
        QTemporaryDir listDir;
        const QString listPath = listDir.filePath("list.cch");
        {
            QFile file(listPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ListBytes(*list));
        }
        // The simulator starts out holding the written list, so the read has a known list to
        // return.
        Fixture f(type, {"--list", listPath});
        // An empty device would mean the simulator found no pseudo-terminal, and every later
        // exchange would fail for that reason alone.
        QVERIFY(!f.sim.device().isEmpty());

        QPointer<QDialog> form = f.startTransfer("Odczytlisty1");
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);

        QCOMPARE(Errors(*f.window), QString());
        // The read is compared with the predicted round trip rather than with the list itself,
        // because the receiver's memory keeps less than a list file does.
        QCOMPARE(ListBytes(f.window->document().tables()),
                 ListAfterRoundTrip(*list, static_cast<std::uint8_t>(type)));
        QCOMPARE(Rows(*f.window, "TVList"), 200);
        QCOMPARE(Rows(*f.window, "RList"), 60);
        QCOMPARE(Rows(*f.window, "TranspList"), 300);
        // After a read the list can be written back, so the write command is enabled.
        QVERIFY(f.window->findChild<QAction*>("ZapisListy1")->isEnabled());
        QCOMPARE(f.window->statusBar()->currentMessage(), QString("Lista odczytana z tunera."));
    }

    void aDamagedReadIsTakenOnlyWhenWantedAndNeverWrittenBack() {
        QTemporaryDir listDir;
        const QString listPath = listDir.filePath("list.cch");
        {
            QFile file(listPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The simulator holds a list of 4/20/30/5 and the window one of 3/10/5/2, so any
            // change to the window's tables shows that the damaged read was taken.
            file.write(ListBytes(*SampleList({4, 20, 30, 5, 1})));
        }
        Fixture f(1, {"--damaged-image", "--list", listPath});
        f.load(*SampleList({3, 10, 5, 2, 1}));
        const QByteArray before = ListBytes(f.window->document().tables());
        auto& prompts = f.window->prompts();

        // The first answer is No: the damaged image is refused, and the tables must still encode
        // to the bytes taken before.
        prompts.nextYesNo.push_back(false);
        QPointer<QDialog> form = f.startTransfer("Odczytlisty1");
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);
        QTRY_COMPARE(prompts.questions.size(), std::size_t(1));
        QVERIFY2(
            prompts.questions[0].startsWith("Obraz pamięci odczytany z tunera jest uszkodzony"),
            qPrintable(prompts.questions[0]));
        // initialAnswers records each question's default; the damaged-read question defaults to
        // No.
        QCOMPARE(prompts.initialAnswers.back(), UserPrompts::Answer::No);
        QCOMPARE(ListBytes(f.window->document().tables()), before);

        // Answered Yes, the damaged read replaces the list and the document remembers it came from
        // a damaged read.
        prompts.nextYesNo.push_back(true);
        form = f.startTransfer("Odczytlisty1");
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);
        QTRY_COMPARE(prompts.questions.size(), std::size_t(2));
        QVERIFY(ListBytes(f.window->document().tables()) != before);
        QVERIFY(f.window->document().ListDamaged());
        QCOMPARE(f.window->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
                 QString("Lista odczytana z tunera jest uszkodzona i niepełna."));

        // Saved only when wanted: the file would carry no trace of the damage.
        prompts.nextYesNo.push_back(false);
        f.window->findChild<QAction*>("Zapisz")->trigger();
        QCOMPARE(prompts.questions.size(), std::size_t(3));
        QVERIFY2(prompts.questions[2].startsWith("Ta lista pochodzi z uszkodzonego odczytu"),
                 qPrintable(prompts.questions[2]));
        QCOMPARE(prompts.initialAnswers.back(), UserPrompts::Answer::No);
        QVERIFY(prompts.fileChoices.empty());

        // A write back to the receiver is refused outright, with no transfer window and a single
        // error.
        f.window->findChild<QAction*>("ZapisListy1")->trigger();
        QVERIFY(!f.window->findChild<QDialog*>("TForm5"));
        QCOMPARE(Errors(*f.window),
                 QString("Ta lista pochodzi z uszkodzonego odczytu z tunera i nie zostanie do "
                         "niego zapisana. Odczytaj listę jeszcze raz."));
    }

    void aReadOverUnsavedChangesAsksFirst() {
        Fixture f(0, {});
        // The fixture's receiver type is 0, so the list is built for type 0 too.
        f.load(*SampleList({3, 10, 5, 2, 0}));
        // Marking the first TV channel as a favourite makes the list unsaved, which is what makes
        // the read ask first.
        f.window->document().edit(
            [](ChannelDatabase& t) { return ToggleFav(t, ChannelList::Tv, 0); });
        auto& prompts = f.window->prompts();
        // Cancel must stop the read before the transfer window appears.
        prompts.nextYesNoCancel.push_back(UserPrompts::Answer::Cancel);
        f.window->findChild<QAction*>("Odczytlisty1")->trigger();
        QCOMPARE(prompts.questions.size(), std::size_t(1));
        QCOMPARE(prompts.questions[0], QString("Lista została zmieniona. Zapisać zmiany?"));
        QVERIFY(!f.window->findChild<QDialog*>("TForm5"));

        // No (discard the changes) lets the read go on to the transfer window and finish without
        // errors.
        prompts.nextYesNoCancel.push_back(UserPrompts::Answer::No);
        QPointer<QDialog> form = f.startTransfer("Odczytlisty1");
        QVERIFY(form);
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);
        QCOMPARE(Errors(*f.window), QString());
    }

    void writeLeavesTheEditedListInTheReceiver() {
        Fixture f(1, {"--split"});
        const auto list = SampleList({8, 120, 90, 30, 1});
        f.load(*list);
        // The bytes before the write, to show the write leaves the window's list untouched.
        const QByteArray before = ListBytes(f.window->document().tables());

        // The sample list's video PIDs of 0 and unused transponders are only warnings.
        f.window->prompts().nextYesNo.push_back(true);
        QPointer<QDialog> form = f.startTransfer("ZapisListy1");
        QVERIFY(form);
        // The write has no further questions here, so the window closes once the exchange ends.
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);
        QCOMPARE(Errors(*f.window), QString());
        QCOMPARE(ListBytes(f.window->document().tables()), before);

        // Reading back gives what the receiver now holds: the list sent.
        form = f.startTransfer("Odczytlisty1");
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);
        // The read that follows must give the round trip of the list sent, which shows the
        // receiver kept what was written.
        QCOMPARE(ListBytes(f.window->document().tables()), ListAfterRoundTrip(*list, 1));
    }

    // Before a write the receiver's list is read and kept in a dated file,
    // which the status bar names; the write then goes on as usual.
    void aWriteFirstKeepsTheReceiversList() {
        const auto held = SampleList({5, 40, 30, 8, 0});
        QTemporaryDir listDir;
        const QString heldPath = listDir.filePath("held.cch");
        {
            QFile file(heldPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ListBytes(*held));
        }
        // With backup on, the receiver's current list (the held one) is read and saved before
        // anything is written.
        Fixture f(0, {"--list", heldPath}, {}, {.backup = true});
        const auto sent = SampleList({3, 10, 5, 2, 0});
        f.load(*sent);
        // Writing despite the sample list's warnings and what it changes, twice.
        f.window->prompts().nextYesNo = {true, true};
        f.window->prompts().nextYesNoOr = {UserPrompts::Choice::Yes, UserPrompts::Choice::Yes};
        QPointer<QDialog> form = f.startTransfer("ZapisListy1");
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);
        QCOMPARE(Errors(*f.window), QString());
        // Copies go into a Backups folder inside the fixture's folder, named receiver-*.cch;
        // exactly one after the first write.
        const QStringList kept = QDir(f.path("Backups")).entryList({"receiver-*.cch"});
        QCOMPARE(kept.size(), 1);
        const QString keptPath = QDir(f.path("Backups")).filePath(kept[0]);
        QFile keptFile(keptPath);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        // The copy holds what a read of the held list gives, not the held list itself.
        QCOMPARE(keptFile.readAll(), ListAfterRoundTrip(*held, 0));
        QVERIFY2(f.window->statusBar()->currentMessage().contains(keptPath),
                 qPrintable(f.window->statusBar()->currentMessage()));

        // The receiver now holds the list sent, and the next write keeps that.
        f.startTransfer("ZapisListy1");
        QTRY_COMPARE_WITH_TIMEOUT(QDir(f.path("Backups")).entryList({"receiver-*.cch"}).size(), 2,
                                  kTransferTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!f.window->findChild<QDialog*>("TForm5"), kTransferTimeoutMs);
        // Reading now must give back the round trip of the sent list, which was the receiver's
        // content when the second write made its copy.
        form = f.startTransfer("Odczytlisty1");
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);
        QCOMPARE(ListBytes(f.window->document().tables()), ListAfterRoundTrip(*sent, 0));
    }

    // No copy, no write, unless the user wants to write without one.
    void aReceiverThatCannotBeReadFirstIsNotWrittenUnasked() {
        // The silent receiver never answers, so the read for the copy fails before anything is
        // written.
        Fixture f(0, {"--silent"}, {}, {.backup = true});
        f.load(*SampleList({3, 10, 5, 2, 0}));
        auto& prompts = f.window->prompts();
        // true answers the warnings; false declines writing when the copy could not be made.
        prompts.nextYesNo = {true, false}; // despite the warnings; not without a copy
        QPointer<QDialog> form = f.startTransfer("ZapisListy1");
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);
        // Two questions: the warnings and then the question that carries the read's failure.
        QCOMPARE(prompts.questions.size(), std::size_t(2));
        QCOMPARE(prompts.initialAnswers.front(), UserPrompts::Answer::No);
        QVERIFY2(prompts.questions[1].contains("Brak odpowiedzi z tunera"),
                 qPrintable(prompts.questions[1]));
        QCOMPARE(prompts.initialAnswers.back(), UserPrompts::Answer::No);
        QCOMPARE(Errors(*f.window), QString());
        // A failed read leaves no copy at all in Backups.
        QVERIFY(QDir(f.path("Backups")).entryList({"*.cch"}).isEmpty());
    }

    // With the backup on, the write first says what it will change in the
    // receiver's list; "Nie" is the default and only "Tak" writes.
    void aWriteSaysWhatItWillChangeOnTheReceiver_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        // The three edits made below give one new, one removed and one changed channel and no
        // moves, so the counts in this question follow from them.
        const QString changes = "Zapis zmieni listę w tunerze.\n"
                                "Kanały: 1 nowy, 1 usunięty, 1 zmieniony, 0 przesuniętych.\n"
                                "Zapisać listę?";
        // The choice is stored as an int column and cast back in the test function, since the data
        // columns are given plain types.
        QTest::newRow("Tak") << true << int(UserPrompts::Choice::Yes) << changes;
        QTest::newRow("Pokaż różnice") << true << int(UserPrompts::Choice::Other) << changes;
        QTest::newRow("Nie") << true << int(UserPrompts::Choice::No) << changes;
        // With the list unchanged, the question asks whether to write the same list anyway, and
        // Yes still writes.
        QTest::newRow("the same list") << false << int(UserPrompts::Choice::Yes)
                                       << "Lista w tunerze jest taka sama. Zapisać mimo to?";
    }
    void aWriteSaysWhatItWillChangeOnTheReceiver() {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(QString, question);
        const auto choice = static_cast<UserPrompts::Choice>(answer);
        const auto list = SampleList({3, 10, 5, 2, 0});
        QTemporaryDir listDir;
        WriteListFile(listDir.filePath("held.cch"), *list);
        Fixture f(0, {"--list", listDir.filePath("held.cch")}, {}, {.backup = true});
        ShownLists shown(*f.window);
        // What the receiver holds after being given the list: the list a comparison must be shown
        // against.
        const auto held = HeldByReceiver(*list, 0);
        // What the receiver does not keep (FEC, for one) is no change.
        auto mine = std::make_unique<ChannelDatabase>(*list);
        if (changed) {
            // The new channel is a copy of the second TV channel with its own name and ChID, so it
            // counts as one new channel.
            ChannelRecord added = mine->TvTable[1];
            added.Nazwa.assign("Nowy kanal");
            added.ChID = 4321;
            mine->TvTable.append(added);
            // Renaming the first TV channel gives the one changed channel.
            mine->TvTable[0].Nazwa.assign("Inna nazwa");
            // Dropping the last radio channel gives the one removed channel.
            mine->RadioTable.truncate(mine->RadioTable.count() - 1);
        }
        f.load(*mine);
        auto& prompts = f.window->prompts();
        // Two queues answer two questions in turn: the yes/no for the warnings and the three-way
        // choice for the change summary.
        prompts.nextYesNo.push_back(true); // despite the sample list's warnings
        prompts.nextYesNoOr.push_back(choice);

        QPointer<QDialog> form = f.startTransfer("ZapisListy1");
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);
        QCOMPARE(Errors(*f.window), QString());
        // Two questions: the warnings, then the change summary or the same-list question.
        QCOMPARE(prompts.questions.size(), std::size_t(2));
        QCOMPARE(prompts.questions[1], question);
        // The change question defaults to No, so only an explicit answer of Yes writes.
        QCOMPARE(prompts.initialAnswers[1], UserPrompts::Answer::No);
        // The copy is kept whatever the answer.
        QCOMPARE(QDir(f.path("Backups")).entryList({"receiver-*.cch"}).size(), 1);

        const bool written = choice == UserPrompts::Choice::Yes;
        // The simulator's log shows whether a list write started, which must happen for Yes alone.
        QCOMPARE(f.sim.log().contains("list write started"), written);
        if (written) {
            QVERIFY2(
                f.window->statusBar()->currentMessage().startsWith("Lista zapisana do tunera."),
                qPrintable(f.window->statusBar()->currentMessage()));
        } else {
            // No memory.bin in the folder and an empty status line when the write did not go
            // ahead.
            QVERIFY(!QFile::exists(f.path("memory.bin")));
            QCOMPARE(f.window->statusBar()->currentMessage(), QString());
        }
        if (choice == UserPrompts::Choice::Other) {
            QTRY_COMPARE(shown.shown.size(), std::size_t(1));
            // The list shown beside the window's list is the one read from the receiver, and it
            // carries the name of the kept copy.
            QCOMPARE(ListBytes(*shown.shown[0].first), ListBytes(*held));
            QVERIFY(shown.shown[0].second.startsWith("receiver-"));
            // The receiver's list opens beside mine. It compares the list as it
            // is, so values the receiver cannot hold (some of the sample's PIDs
            // and LNB settings) count as changes there too.
            QTRY_VERIFY(!f.window->findChild<QWidget*>("ComparePane")->isHidden());
            QVERIFY(f.window->findChild<QLabel*>("ComparisonSummary")
                        ->text()
                        .startsWith("1 nowy, 1 usunięty, "));
            QVERIFY(f.window->findChild<QLabel*>("ComparedListCaption")
                        ->text()
                        .startsWith("Do porównania: receiver-"));
        }
        // Queued signals are delivered before the final count, so a late or repeated
        // differencesWanted would be caught.
        QCoreApplication::processEvents();
        QCOMPARE(shown.shown.size(), std::size_t(choice == UserPrompts::Choice::Other ? 1 : 0));
        // Whatever the answer, the window's own list stays as it was loaded.
        QCOMPARE(ListBytes(f.window->document().tables()), ListBytes(*mine));
    }

    // With the check on, the list written is read back: the status line says
    // it came through, or an error says how the receiver's list differs and
    // shows it, or that the check itself could not read.
    void theCheckAfterAWriteReadsTheListBack_data() {
        QTest::addColumn<QStringList>("simOptions");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("shown");
        // With the receiver keeping what was sent, there is no error and nothing is shown.
        QTest::newRow("kept as sent") << QStringList{} << QString() << false;
        // --drops-channel makes the receiver lose one channel, so the check reports 1 removed and
        // shows the receiver's list.
        QTest::newRow("a channel lost")
            << QStringList{"--drops-channel"}
            << "Tuner nie przyjął listy tak, jak została wysłana.\n"
               "Kanały: 0 nowych, 1 usunięty, 0 zmienionych, 0 przesuniętych."
            << true;
        // The five stages are answered, the read's bursts are not.
        QTest::newRow("read back fails")
            << QStringList{"--silent-after", "5"}
            << "Lista została zapisana, ale odczyt sprawdzający się nie powiódł: Brak odpowiedzi "
               "z tunera"
            << false;
    }
    void theCheckAfterAWriteReadsTheListBack() {
        QFETCH(QStringList, simOptions);
        QFETCH(QString, error);
        QFETCH(bool, shown);
        Fixture f(1, simOptions, {}, {.verify = true});
        ShownLists lists(*f.window);
        const auto sent = SampleList({4, 20, 12, 5, 1});
        f.load(*sent);
        f.window->prompts().nextYesNo.push_back(true); // despite the sample list's warnings
        QPointer<QDialog> form = f.startTransfer("ZapisListy1");
        QVERIFY(form);
        // The read back takes as long as any read: the window says what it is doing.
        QPointer<QLabel> label = form->findChild<QLabel*>("Label1");
        QTRY_VERIFY_WITH_TIMEOUT(!label || label->text() == "Sprawdzanie zapisu: odczyt listy z "
                                                            "tunera...",
                                 kTransferTimeoutMs);
        QVERIFY(label);
        // The labels are checked while the longer check text is showing.
        VerifyLabelsShowWhole(form);
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);
        QCOMPARE(Errors(*f.window), error);
        // The write itself succeeded either way.
        QCOMPARE(f.window->statusBar()->currentMessage(),
                 error.isEmpty() ? QString("Lista zapisana do tunera. Tuner ma listę taką, jak "
                                           "wysłana.")
                                 : QString("Lista zapisana do tunera."));
        if (shown) {
            QTRY_COMPARE(lists.shown.size(), std::size_t(1));
            // The list shown is the receiver's, one TV channel short of the list sent.
            QCOMPARE(lists.shown[0].first->TvTable.count(), sent->TvTable.count() - 1);
            QCOMPARE(lists.shown[0].second, QString("lista w tunerze"));
        }
        QCoreApplication::processEvents();
        // A failed check read must show nothing, and a differing list must be shown only once.
        QCOMPARE(lists.shown.size(), std::size_t(shown ? 1 : 0));
    }

    // The check can be cancelled like any read; the write stays done.
    void cancellingTheCheckLeavesTheWriteDone() {
        // --paced slows the exchange enough that the transfer window still exists when the check's
        // read begins.
        Fixture f(0, {"--paced"}, {}, {.verify = true});
        f.load(*SampleList({3, 10, 5, 2, 0}));
        f.window->prompts().nextYesNo.push_back(true); // despite the sample list's warnings
        QPointer<QDialog> form = f.startTransfer("ZapisListy1");
        QVERIFY(form);
        // The simulator logs the start of a list read, which here can only be the check after the
        // write.
        QTRY_VERIFY_WITH_TIMEOUT(f.sim.log().contains("list read started"), kTransferTimeoutMs);
        QVERIFY(form);
        // Button3 is the transfer window's Cancel button.
        form->findChild<QPushButton*>("Button3")->click();
        QTRY_VERIFY(form.isNull());
        QCOMPARE(Errors(*f.window), QString());
        // The status line reports the write alone, with no claim that the receiver holds the list
        // as sent.
        QCOMPARE(f.window->statusBar()->currentMessage(), QString("Lista zapisana do tunera."));
    }

    // "Porównaj z listą w tunerze" reads as F5 does but leaves the list in
    // memory alone: the receiver's list goes beside it, unless it is damaged.
    void comparingWithTheReceiverShowsItsListBesideMine_data() {
        QTest::addColumn<QStringList>("simOptions");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("a good read") << QStringList{} << false;
        QTest::newRow("a damaged read") << QStringList{"--damaged-image"} << true;
    }
    void comparingWithTheReceiverShowsItsListBesideMine() {
        QFETCH(QStringList, simOptions);
        QFETCH(bool, damaged);
        const auto held = SampleList({4, 20, 30, 5, 1});
        QTemporaryDir listDir;
        WriteListFile(listDir.filePath("held.cch"), *held);
        // The simulator holds a 4/20/30/5 list, the window a 3/10/5/2 one, and the damaged row
        // adds --damaged-image to the simulator's options.
        Fixture f(1, QStringList{"--list", listDir.filePath("held.cch")} + simOptions);
        ShownLists lists(*f.window);
        f.load(*SampleList({3, 10, 5, 2, 1}));
        const QByteArray mine = ListBytes(f.window->document().tables());

        // Called directly on the receiver commands rather than through an action.
        f.window->findChild<ReceiverCommands*>()->CompareWithReceiverClick();
        QPointer<QDialog> form = f.window->findChild<QDialog*>("TForm5");
        QVERIFY(form);
        // Button1 confirms the transfer question, as in startTransfer.
        form->findChild<QPushButton*>("Button1")->click();
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);
        // A damaged read is refused with an error and not shown; a good read shows the round trip
        // of the held list under the name "lista w tunerze".
        if (damaged) {
            QVERIFY2(Errors(*f.window).startsWith("Lista odczytana z tunera jest uszkodzona i nie "
                                                  "zostanie porównana: "),
                     qPrintable(Errors(*f.window)));
        } else {
            QCOMPARE(Errors(*f.window), QString());
            QTRY_COMPARE(lists.shown.size(), std::size_t(1));
            QCOMPARE(ListBytes(*lists.shown[0].first), ListAfterRoundTrip(*held, 1));
            QCOMPARE(lists.shown[0].second, QString("lista w tunerze"));
        }
        QCoreApplication::processEvents();
        QCOMPARE(lists.shown.size(), std::size_t(damaged ? 0 : 1));
        // Either way the window's list is unchanged and not marked as changed, since a comparison
        // only reads.
        QCOMPARE(ListBytes(f.window->document().tables()), mine);
        QVERIFY(!f.window->document().ListChanged());
    }

    void aWriteThatStopsHalfWayOffersToWriteAgain_data() {
        QTest::addColumn<QStringList>("simOptions");
        QTest::addColumn<bool>("partly");
        // --vanish-after 2 removes the device after two stages, so part of the list may already be
        // in the receiver.
        QTest::newRow("device gone after a stage") << QStringList{"--vanish-after", "2"} << true;
        // --garbage gives replies that are not understood, so nothing is known to have reached the
        // receiver.
        QTest::newRow("no reply understood") << QStringList{"--garbage"} << false;
    }
    void aWriteThatStopsHalfWayOffersToWriteAgain() {
        QFETCH(QStringList, simOptions);
        QFETCH(bool, partly);
        Fixture f(0, simOptions);
        f.load(*SampleList({4, 20, 30, 5, 0}));
        auto& prompts = f.window->prompts();
        // Writing despite the sample list's warnings, then not again.
        prompts.nextYesNo = {true, false};
        QPointer<QDialog> form = f.startTransfer("ZapisListy1");
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);
        QCOMPARE(prompts.errors.size(), std::size_t(1));
        // With no reply understood, the error is the no-reply message, and no second question is
        // asked.
        if (!partly) {
            QCOMPARE(prompts.errors[0], QString("Brak odpowiedzi z tunera"));
            QCOMPARE(prompts.questions.size(), std::size_t(1));
            return;
        }
        // The port's own words are the program's, naming the device.
        QVERIFY2(prompts.errors[0].startsWith("Port szeregowy " + f.sim.device()) ||
                     prompts.errors[0].startsWith("Zapis do portu szeregowego " + f.sim.device()),
                 qPrintable(prompts.errors[0]));
        QTRY_COMPARE(prompts.questions.size(), std::size_t(2));
        QVERIFY2(prompts.questions[1].contains("może być teraz niepełna"),
                 qPrintable(prompts.questions[1]));
        // Unlike the other questions, the offer to write again defaults to Yes.
        QCOMPARE(prompts.initialAnswers.back(), UserPrompts::Answer::Yes);
        QVERIFY(!f.window->findChild<QDialog*>("TForm5"));
    }

    // The whole list went out and only the last reply is missing: the
    // receiver may hold the list, so reading it back is offered, not a rewrite.
    void aWriteWithoutItsLastReplyOffersToReadItBack() {
        // --silent-after 4 answers four stages, so the fifth, the last, gets no reply; compare the
        // five answered replies in the check test, where the write completes.
        Fixture f(0, {"--silent-after", "4"});
        f.load(*SampleList({4, 20, 30, 5, 0}));
        auto& prompts = f.window->prompts();
        // Writing despite the sample list's warnings, then reading back.
        prompts.nextYesNo = {true, true};
        QPointer<QDialog> form = f.startTransfer("ZapisListy1");
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);
        // Exactly one error, the no-reply message.
        QCOMPARE(prompts.errors, std::vector<QString>{"Brak odpowiedzi z tunera"});
        QTRY_COMPARE(prompts.questions.size(), std::size_t(2));
        QVERIFY2(prompts.questions[1].contains("mógł już przyjąć nową listę"),
                 qPrintable(prompts.questions[1]));
        // "Tak" opens the read.
        QTRY_VERIFY(f.window->findChild<QDialog*>("TForm5"));
        f.window->findChild<QDialog*>("TForm5")->close();
    }

    void silentReceiverLeavesTheTablesAlone() {
        // The silent receiver never answers the read.
        Fixture f(0, {"--silent"});
        const auto list = SampleList({3, 10, 5, 2, 0});
        f.load(*list);
        const QByteArray before = ListBytes(f.window->document().tables());

        QPointer<QDialog> form = f.startTransfer("Odczytlisty1");
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), kTransferTimeoutMs);
        QCOMPARE(f.window->prompts().errors, std::vector<QString>{"Brak odpowiedzi z tunera"});
        // The failed read leaves the window's tables exactly as loaded.
        QCOMPARE(ListBytes(f.window->document().tables()), before);
    }

    void aPortThatCannotBeOpenedEndsTheWindowAfterItsMessage() {
        // The settings name a device path that does not exist, so opening the port fails.
        Fixture f(0, {}, "/dev/kavrelix-no-such-port");
        QPointer<QDialog> form = f.startTransfer("Odczytlisty1");
        QVERIFY(form);
        // The window must close within ten seconds once its one message has been shown.
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), 10000);
        QCOMPARE(f.window->prompts().errors.size(), std::size_t(1));
    }

    void anExchangeCanBeCancelledWithAVisibleButton() {
        // --paced keeps the read running long enough for the Cancel button to be clicked during
        // it.
        Fixture f(1, {"--paced"});
        f.load(*SampleList({3, 10, 5, 2, 1}));
        const QByteArray before = ListBytes(f.window->document().tables());
        QPointer<QDialog> form = f.startTransfer("Odczytlisty1");
        QVERIFY(form);
        auto* cancel = form->findChild<QPushButton*>("Button3");
        // Cancel must be visible within the transfer window while the exchange runs.
        QVERIFY(cancel->isVisibleTo(form));
        QCOMPARE(cancel->text(), QString("&Anuluj"));
        cancel->click();
        QTRY_VERIFY(form.isNull());
        // A cancelled read changes nothing and reports nothing.
        QCOMPARE(ListBytes(f.window->document().tables()), before);
        QCOMPARE(Errors(*f.window), QString());
    }

    // Neither Enter nor Esc starts an exchange, wherever the focus is: only a
    // click on "Tak" or its access key does.
    void enterAndEscOnTheTransferQuestionAnswerNie_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focused");
        // Two commands, three focus states and two keys give twelve rows; an empty focused name
        // leaves focus where the window put it.
        for (const char* command : {"Odczytlisty1", "ZapisListy1"})
            for (const char* focused : {"", "Button1", "Button2"}) {
                QTest::addRow("%s Enter %s", command, focused)
                    << command << int(Qt::Key_Return) << focused;
                QTest::addRow("%s Esc %s", command, focused)
                    << command << int(Qt::Key_Escape) << focused;
            }
    }
    void enterAndEscOnTheTransferQuestionAnswerNie() {
        QFETCH(QString, command);
        QFETCH(int, key);
        QFETCH(QString, focused);
        Fixture f(0, {});
        f.load(*SampleList({3, 10, 5, 2, 0}));
        // For the write, the warnings question comes before the transfer window; the read never
        // takes this answer.
        f.window->prompts().nextYesNo.push_back(true); // the write despite the list's warnings
        f.window->findChild<QAction*>(command)->trigger();
        QPointer<QDialog> form = f.window->findChild<QDialog*>("TForm5");
        QVERIFY(form);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The window opens with Button2 focused.
        QCOMPARE(form->focusWidget()->objectName(), QString("Button2"));
        if (!focused.isEmpty())
            form->findChild<QPushButton*>(focused)->setFocus();
        // The key goes to whichever widget has focus, so it is tested on Button1 too, where Enter
        // would usually press it.
        QTest::keyClick(form->focusWidget(), Qt::Key(key));
        QTRY_VERIFY(form.isNull());
        QVERIFY(f.window->prompts().errors.empty());
        QVERIFY(f.window->prompts().informations.empty());
        // An empty simulator log proves nothing at all was sent.
        QCOMPARE(f.sim.log(), QString());
    }

    // The list transfer window keeps one size from the question through the
    // transfer, at least the usual 457 x 186, centred on the main window.
    void theTransferWindowKeepsItsSizeAndPlace() {
        Fixture f(0, {"--silent"});
        f.load(*SampleList({3, 10, 5, 2, 0}));
        // A known main-window geometry gives a known centre for the transfer window.
        f.window->setGeometry(60, 40, 1000, 700);
        f.window->show();
        f.window->findChild<QAction*>("Odczytlisty1")->trigger();
        QPointer<QDialog> form = f.window->findChild<QDialog*>("TForm5");
        QVERIFY(form);
        QTRY_VERIFY(form->isVisible());
        const QSize asked = form->size();
        // The question's size must be at least 457 x 186 before anything starts.
        QVERIFY(asked.width() >= 457 && asked.height() >= 186);
        // Within the frames' few pixels.
        const QPoint centre = f.window->frameGeometry().center();
        // The frame centres may differ by at most 8 pixels in x plus y, which allows for frame
        // sizes.
        QVERIFY((form->frameGeometry().center() - centre).manhattanLength() <= 8);
        // With the silent receiver, clicking Button1 starts a transfer that keeps the window open
        // with its progress bar showing.
        form->findChild<QPushButton*>("Button1")->click();
        QVERIFY(form->findChild<QProgressBar*>("ProgressBar1")->isVisible());
        // Size and place must be the same during the transfer as during the question.
        QCOMPARE(form->size(), asked);
        QVERIFY((form->frameGeometry().center() - centre).manhattanLength() <= 8);
        form->reject();
    }

    // Every label of the receiver windows and the settings shows whole,
    // clear of its box, in both languages.
    void theReceiverWindowsShowTheirLabelsWhole() {
        Fixture f(1, {});
        f.load(*SampleList({3, 10, 5, 2, 1}));
        f.window->resize(1024, 768);
        f.window->show();
        // Each language is applied in turn, so every label is measured both in English and in
        // Polish.
        for (const char* language : {"English", "Polski"}) {
            f.window->LangOnClick(language);
            for (const char* command : {"Odczytlisty1", "Transferoprogramowania1"}) {
                f.window->findChild<QAction*>(command)->trigger();
                // The list transfer command opens TForm5 and the firmware command opens TForm6.
                const char* name =
                    std::string_view(command) == "Odczytlisty1" ? "TForm5" : "TForm6";
                QPointer<QDialog> shown = f.window->findChild<QDialog*>(name);
                QVERIFY(shown);
                QTRY_VERIFY(shown->isVisible());
                VerifyLabelsShowWhole(shown);
                shown->reject();
                QTRY_VERIFY(!shown || !shown->isVisible());
                // Deleting the rejected window now stops the next findChild from returning it
                // instead of the new one.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            f.window->prompts().nextOpenFile.push_back(std::nullopt);
            f.window->findChild<QAction*>("Ustawieniaportu1")->trigger();
            QPointer<QDialog> settings = f.window->findChild<QDialog*>("TForm4");
            QVERIFY(settings);
            QTRY_VERIFY(settings->isVisible());
            VerifyLabelsShowWhole(settings);
            // The COM2 device label must be in the current language.
            QCOMPARE(settings->findChild<QLabel*>("DeviceLabel2")->text(),
                     QString(language == std::string_view("Polski") ? "Urządzenie COM2:"
                                                                    : "COM2 device:"));
            settings->reject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The QPointer is null only once the settings window has really been deleted.
            QVERIFY(!settings);
        }
    }

    void answeringNoEndsWithoutATransfer() {
        Fixture f(0, {});
        const auto list = SampleList({3, 10, 5, 2, 0});
        f.load(*list);
        const QByteArray before = ListBytes(f.window->document().tables());
        f.window->findChild<QAction*>("Odczytlisty1")->trigger();
        QPointer<QDialog> form = f.window->findChild<QDialog*>("TForm5");
        QVERIFY(form);
        const auto* port = form->findChild<QLabel*>("Label5");
        // The port label shows COM1, which is where WriteSettings put the port.
        QCOMPARE(port->text(), QString("COM1"));
        // "... do portu" and "COM1" read as words apart, not as "portuCOM1".
        const auto* question = form->findChild<QLabel*>("Label3");
        // More than two pixels between the question's right edge and the port label keeps the two
        // texts apart.
        QVERIFY(port->x() - question->geometry().right() > 2);
        // "&Nie" answers from the keyboard.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Alt+N is the access key of "&Nie", which closes the window without a transfer.
        QTest::keyClick(form, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(form.isNull());
        QCOMPARE(ListBytes(f.window->document().tables()), before);
        QVERIFY(f.window->prompts().errors.empty());
    }

    void writeOverTheLimitsIsRefusedBeforeTheWindow_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("tv");
        QTest::addColumn<int>("transponders");
        QTest::addColumn<QStringList>("refusals");
        QTest::newRow("channels first")
            << 0 << 2814 << 1851
            << QStringList{"TV 2814 | Can't transfer more than 2813 channels",
                           "Transponder 1851 | Can't transfer more than 1850 transponders"};
        QTest::newRow("transponders")
            << 1 << 100 << 1501
            << QStringList{"Transponder 1501 | Can't transfer more than 1500 transponders"};
    }
    void writeOverTheLimitsIsRefusedBeforeTheWindow() {
        QFETCH(int, type);
        QFETCH(int, tv);
        QFETCH(int, transponders);
        QFETCH(QStringList, refusals);
        Fixture f(type, {});
        f.load(*SampleList({10, transponders, tv, 0, static_cast<std::uint8_t>(type)}));
        f.window->findChild<QAction*>("ZapisListy1")->trigger();
        // A refusal comes before the transfer window and is shown as findings, not as an error
        // message.
        QVERIFY(!f.window->findChild<QDialog*>("TForm5"));
        QVERIFY(f.window->prompts().errors.empty());
        // The refusals head the check window, each at the first record not sent.
        auto* check = f.window->findChild<QDialog*>("TForm12");
        QVERIFY(check && check->isVisible());
        const QAbstractItemModel* findings = check->findChild<QTableView*>("CheckTable")->model();
        QStringList errors;
        // Only rows whose first column reads "Błąd" are kept, each as record and reason joined by
        // " | ", in table order.
        for (int row = 0; row < findings->rowCount(); ++row)
            if (findings->data(findings->index(row, 0)).toString() == "Błąd")
                errors << findings->data(findings->index(row, 1)).toString() + " | " +
                              findings->data(findings->index(row, 2)).toString();
        QCOMPARE(errors, refusals);
    }

    void firmwareReadWritesTheReceiversFlashToAFile() {
        Fixture f(1, {});
        // The queued path answers the save dialog for the firmware image.
        f.window->prompts().nextSaveFile.push_back(f.path("rom.bin").toStdString());
        f.window->findChild<QAction*>("Transferoprogramowania1")->trigger();
        auto* form = f.window->findChild<QDialog*>("TForm6");
        QVERIFY(form);
        auto* read = form->findChild<QPushButton*>("Button1");
        read->click();
        // Read is disabled while the exchange runs and enabled again when it ends.
        QVERIFY(!read->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), kTransferTimeoutMs);
        // A success is told as information, not as an error.
        QTRY_COMPARE(f.window->prompts().informations.size(), std::size_t(1));
        QCOMPARE(f.window->prompts().informations[0], QString("Transfer zakończony sukcesem"));
        QCOMPARE(Errors(*f.window), QString());
        const QByteArray rom = [&] {
            QFile file(f.path("rom.bin"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // The file must have exactly the size of a firmware image as the simulator sends it, and
        // begin with the expected header.
        QCOMPARE(rom.size(), qsizetype(1048589));
        QVERIFY(rom.startsWith("SZ_RomFta"));
        const auto& choices = f.window->prompts().fileChoices;
        QCOMPARE(choices.size(), std::size_t(1));
        // The save dialog offered rom.bin with bin as its default extension.
        QCOMPARE(choices[0].defaultName, std::string("rom.bin"));
        QCOMPARE(choices[0].defaultExtension, std::string("bin"));
    }

    // Enter in the firmware window picks neither exchange: only a click or
    // an access key does.
    void enterInTheFirmwareWindowStartsNothing_data() {
        QTest::addColumn<QString>("focused");
        QTest::newRow("read focused") << "Button1";
        QTest::newRow("write focused") << "Button2";
    }
    void enterInTheFirmwareWindowStartsNothing() {
        QFETCH(QString, focused);
        Fixture f(1, {});
        f.window->findChild<QAction*>("Transferoprogramowania1")->trigger();
        auto* form = f.window->findChild<QDialog*>("TForm6");
        QVERIFY(form);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->findChild<QPushButton*>(focused)->setFocus();
        // Both Return and the keypad Enter are sent, and neither may start a read or a write.
        QTest::keyClick(form->focusWidget(), Qt::Key_Return);
        QTest::keyClick(form->focusWidget(), Qt::Key_Enter);
        // No file dialog, no error and an empty simulator log mean no exchange started.
        QVERIFY(f.window->prompts().fileChoices.empty());
        QVERIFY(f.window->prompts().errors.empty());
        QCOMPARE(f.sim.log(), QString());
        form->close();
    }

    void wrongSizeFirmwareIsRefusedBeforeAnythingIsSent() {
        Fixture f(0, {});
        QFile file(f.path("short.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 1048588 zero bytes, one byte short of the 1048589 a firmware read produces.
        file.write(QByteArray(1048588, '\0'));
        file.close();
        // Yes to the warning and the short file for the open dialog, so the size check is what
        // stops the write.
        f.window->prompts().nextYesNo.push_back(true);
        f.window->prompts().nextOpenFile.push_back(f.path("short.bin").toStdString());
        f.window->findChild<QAction*>("Transferoprogramowania1")->trigger();
        auto* write = f.window->findChild<QDialog*>("TForm6")->findChild<QPushButton*>("Button2");
        write->click();
        QCOMPARE(Errors(*f.window), QString("Nieprawidłowa wielkość pliku"));
        // After the refusal the write button is enabled again.
        QVERIFY(write->isEnabled());
        QVERIFY(f.window->prompts().questions.at(0).startsWith(
            "Masz zamiar wysłać oprogramowanie do tunera.\n\r"));
        // Enter on the warning must not flash the firmware.
        QCOMPARE(f.window->prompts().initialAnswers.at(0), UserPrompts::Answer::No);
    }

    void settingsTakeEffectAndAreWrittenWhenTheDialogCloses() {
        Fixture f(1, {});
        f.window->prompts().nextOpenFile.push_back(std::nullopt);
        f.window->findChild<QAction*>("Ustawieniaportu1")->trigger();
        QPointer<QDialog> dialog = f.window->findChild<QDialog*>("TForm4");
        QVERIFY(dialog);
        // Tab order is checked against the on-screen layout, with Button1 passed along to the
        // check.
        VerifyTabsFollowTheScreen(dialog, {dialog->findChild<QPushButton*>("Button1")});
        // RadioButton1 gives receiver type 0, changed from the fixture's 1.
        dialog->findChild<QRadioButton*>("RadioButton1")->click();
        auto* port = dialog->findChild<QComboBox*>("ComboBox1");
        port->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt emits only for user choices, so the
        // signal is sent by hand; index 2 gives COMPort 3.
        emit port->activated(2);
        // The device typed here becomes COM3's device, the port just chosen.
        dialog->findChild<QComboBox*>("DeviceBox3")->setCurrentText("/dev/pts/99");
        dialog->findChild<QToolButton*>("SpeedButton2")->click();
        // After SpeedButton2, Edit2 must be empty.
        QCOMPARE(dialog->findChild<QLineEdit*>("Edit2")->text(), QString());
        // "Sprawdź zapis &odczytem" answers its access key.
        auto* verify = dialog->findChild<QCheckBox*>("VerifyBox");
        QVERIFY(!verify->isChecked());
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Alt+O is the access key of the verify check box.
        QTest::keyClick(dialog, Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(verify->isChecked());
        // The window's close button counts as "OK".
        dialog->close();
        QTRY_VERIFY(dialog.isNull());

        const Settings& settings = f.window->settings();
        QCOMPARE(settings.ReceiverType, 0);
        QCOMPARE(settings.COMPort, 3);
        QCOMPARE(PortDevice(settings), std::string("/dev/pts/99"));
        QVERIFY(settings.VerifyWriteByRead);
        QFile file(f.path("Kavrelix.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        // Each setting must also be in the file, with CRLF line ends; "Prog2=\r\n" is a key
        // written with an empty value.
        for (const char* line : {"ReceiverType=0", "COMPort=3", "Prog2=\r\n", "VerifyWriteByRead=1",
                                 "COM3=/dev/pts/99"})
            QVERIFY2(written.contains(line), line);
        // The main window's label names the new type and port.
        QVERIFY(f.window->findChild<QLabel*>("Label1")->text().endsWith(
            "KAVREL KR 410/411 - port COM3"));
        QVERIFY(!f.window->findChild<QAction*>("ToolButton13")->isVisible());
    }

    void remoteKeysSendTheirPacketsWhileTheWindowIsActive() {
        Fixture f(1, {});
        QVERIFY(!f.sim.device().isEmpty());
        f.window->show();
        f.window->findChild<QAction*>("Pilot1")->trigger();
        auto* remote = f.window->findChild<RemoteControlWindow*>("TForm10");
        QVERIFY(remote && remote->isVisible());
        // Clicks on three key areas in order must appear as three consecutive lines of the
        // simulator log.
        for (const char* area : {"Im18", "Im0E", "Im17"})
            QTest::mouseClick(remote->findChild<QWidget*>(area), Qt::LeftButton);
        // The remote keeps the port open between key presses.
        QVERIFY(remote->portOpen());
        QTRY_VERIFY(f.sim.log().contains("key POWER\nkavrel-sim: key 0\nkavrel-sim: key 1"));

        // Clicking the main window takes the port back; a key opens it again.
        f.window->activateWindow();
        QTRY_VERIFY(!remote->portOpen());
        QTest::mouseClick(remote->findChild<QWidget*>("Im06"), Qt::LeftButton);
        QTRY_VERIFY(f.sim.log().contains("key OK"));
        QCOMPARE(Errors(*f.window), QString());
    }

    // The first time, the remote opens beside the main window, never over its
    // menus; with no room beside it, in the screen's corner below them.
    void theRemoteOpensBesideTheMainWindow_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<bool>("beside");
        // The offscreen screen is 800 pixels wide; the window at least 640.
        QTest::newRow("room on the right") << QRect(2, 30, 640, 400) << true;
        // At x 150 the window reaches 790 and leaves 10 pixels on the right, but 150 on the left,
        // enough for the remote.
        QTest::newRow("room on the left") << QRect(150, 30, 640, 400) << true;
        // At x 60 with width 680, each side has 60 pixels, less than 142, so the remote must
        // overlap the window while staying clear of its menus.
        QTest::newRow("no room") << QRect(60, 0, 680, 500) << false;
    }
    void theRemoteOpensBesideTheMainWindow() {
        QFETCH(QRect, main);
        QFETCH(bool, beside);
        Fixture f(1, {});
        f.window->setGeometry(main);
        f.window->show();
        f.window->findChild<QAction*>("Pilot1")->trigger();
        auto* remote = f.window->findChild<RemoteControlWindow*>("TForm10");
        QVERIFY(remote && remote->isVisible());
        const QRect at = remote->frameGeometry();
        const QRect window = f.window->frameGeometry();
        // The remote lies fully within the screen's available area.
        QVERIFY(remote->screen()->availableGeometry().contains(at));
        // The menu bar's rectangle in global coordinates, from the top-left of the window's client
        // area.
        const QRect menus(f.window->mapToGlobal(QPoint()),
                          f.window->findChild<QMenuBar*>()->size());
        QVERIFY2(!at.intersects(menus), qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
        QCOMPARE(!at.intersects(window), beside);
        remote->close();
    }

    void remoteShowsItsKeysAndClosesByOffOrByTheButton() {
        Fixture f(1, {});
        QAction* pilot = f.window->findChild<QAction*>("Pilot1");
        pilot->trigger();
        auto* remote = f.window->findChild<RemoteControlWindow*>("TForm10");
        // A fixed size of 142 x 499, with a tool window that has no frame and stays on top.
        QCOMPARE(remote->size(), QSize(142, 499));
        QVERIFY(remote->windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint |
                                                Qt::WindowStaysOnTopHint));
        // Each key's centre reaches that key, even where two areas touch.
        for (const RemoteKey& key : kRemoteKeys) {
            const QRect place(key.place.left, key.place.top, key.place.width, key.place.height);
            QWidget* hit = remote->childAt(place.center());
            QVERIFY2(hit && hit->objectName() == QLatin1String(key.area.data(), 4),
                     key.area.data());
            QCOMPARE(hit->toolTip(), QString::fromLatin1(key.hint.data(), key.hint.size()));
            QCOMPARE(hit->cursor().shape(), Qt::PointingHandCursor);
        }
        // The outline: corners are see-through, the body is not.
        QVERIFY(!remote->mask().contains(QPoint(0, 0)));
        QVERIFY(!remote->mask().contains(QPoint(141, 498)));
        QVERIFY(remote->mask().contains(QPoint(71, 250)));

        auto* off = remote->findChild<QLabel*>("Label1");
        QCOMPARE(off->text(), QString("OFF"));
        // Enter and Leave events sent straight to the OFF label turn its bold font on and off.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(off, &enter);
        QVERIFY(off->font().bold());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(off, &leave);
        QVERIFY(!off->font().bold());

        // Activating the remote opens the port; clicking OFF hides the remote and closes the port.
        remote->activated();
        QVERIFY(remote->portOpen());
        QTest::mouseClick(off, Qt::LeftButton);
        QVERIFY(!remote->isVisible());
        QVERIFY(!remote->portOpen());

        // "Pilot" shows it and hides it again.
        pilot->trigger();
        QVERIFY(remote->isVisible());
        pilot->trigger();
        QVERIFY(!remote->isVisible());

        // The "Tuner" menu has it too, for when the bar is hidden; Esc closes it.
        QAction* item = f.window->findChild<QAction*>("Pilot1");
        QVERIFY(f.window->findChild<QMenu*>("Tuner1")->actions().contains(item));
        item->trigger();
        QVERIFY(remote->isVisible());
        QTest::keyClick(remote, Qt::Key_Escape);
        QVERIFY(!remote->isVisible());
    }

    void remoteKeepsItsPlaceBetweenRuns() {
        Fixture f(1, {});
        f.window->findChild<QAction*>("Pilot1")->trigger();
        auto* remote = f.window->findChild<RemoteControlWindow*>("TForm10");
        // Dragged by the picture, away from the keys.
        const QPoint before = remote->pos();
        QWidget* picture = remote->findChild<QWidget*>("Image1");
        // The drag on Image1 goes from (70, 470) to (110, 490), so the remote must move by (40,
        // 20).
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(70, 470));
        QTest::mouseMove(picture, QPoint(110, 490));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(110, 490));
        QTRY_COMPARE(remote->pos(), before + QPoint(40, 20));
        remote->close();

        const AppFolders folders{
            f.dir.path().toStdString(), f.dir.path().toStdString(), KAVRELIX_DATA_DIR, {}, {}};
        // A new window on the same folders must open the remote where the drag left it.
        MainWindow next(folders);
        next.findChild<QAction*>("Pilot1")->trigger();
        QCOMPARE(next.findChild<QWidget*>("TForm10")->pos(), before + QPoint(40, 20));
        next.findChild<QWidget*>("TForm10")->close();

        // A place on no screen is not taken back.
        QSettings(f.path("layout.ini"), QSettings::IniFormat)
            .setValue("TForm10/pos", QPoint(50000, 50000));
        MainWindow third(folders);
        third.findChild<QAction*>("Pilot1")->trigger();
        QCOMPARE(third.findChild<QWidget*>("TForm10")->pos(), before);
    }

    void remoteTellsAPortThatCannotOpenOnceAndStaysOpen() {
        Fixture f(1, {});
        // The fixture's settings are replaced with a device that does not exist, and a separate
        // window is built to read them.
        QFile::remove(f.path("Kavrelix.ini"));
        WriteSettings(f.dir.path(), 1, f.path("no-such-device"));
        MainWindow window(AppFolders{
            f.dir.path().toStdString(), f.dir.path().toStdString(), KAVRELIX_DATA_DIR, {}, {}});
        window.prompts().recordErrorsOnly = true;
        window.findChild<QAction*>("Pilot1")->trigger();
        auto* remote = window.findChild<RemoteControlWindow*>("TForm10");
        // The box takes the activation; getting it back does not ask again.
        remote->activated();
        remote->deactivated();
        remote->activated();
        QTRY_COMPARE(window.prompts().errors.size(), std::size_t(1));
        QVERIFY(window.prompts().errors[0].contains(f.path("no-such-device") + " nie istnieje"));
        // The remote stays open after its port failed.
        QVERIFY(remote->isVisible());
        // A click cannot send and says why.
        QTest::mouseClick(remote->findChild<QWidget*>("Im18"), Qt::LeftButton);
        // A key click reports again, with the same message as the first error.
        QCOMPARE(window.prompts().errors.size(), std::size_t(2));
        QCOMPARE(window.prompts().errors[1], window.prompts().errors[0]);
    }
};

QTEST_MAIN(ReceiverWindowsTest)
#include "ReceiverWindowsTest.moc"
