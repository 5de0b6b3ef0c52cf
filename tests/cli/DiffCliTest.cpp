// kavrelix-cli diff: the differences of two list files as text and JSON, and
// the exit codes 0 (the same), 1 (they differ) and 2 (an error).
#include "CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace kavrelix;
using namespace kavrelix::testing;

namespace {

// Shared by a.cch and ChangedList, so both files start from the same sample list and only the
// edits in ChangedList tell them apart.
const fixtures::ListShape kShape{3, 4, 5, 2, 0};

// Encodes the database as list file bytes and copies them into a QByteArray that WriteAll can
// store.
QByteArray FileOf(const ChannelDatabase& db) {
    const std::vector<std::uint8_t> bytes = EncodeListFile(db);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// The sample list with a channel renamed, one moved, one added, one
// removed and a satellite's LNB changed.
QByteArray ChangedList() {
    auto db = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*db, kShape);
    db->TvTable[0].Nazwa.assign("TV zero");
    // Copied before the next line removes TvTable[4]. Reinserting it at 1 turns the order
    // 0,1,2,3,4 into 0,4,1,2,3, which is the move from index 4 to 1 that the diff reports.
    const ChannelRecord moved = db->TvTable[4];
    db->TvTable.replace(4, 1, {});
    db->TvTable.replace(1, 0, {&moved, 1});
    // After the move, index 2 holds the record that was at index 1, so the added channel shares
    // its satellite and transponder (003.7W 10701 H in the text output). The new ChID and name
    // keep it from matching that record.
    ChannelRecord added = db->TvTable[2];
    added.ChID = 77;
    added.Nazwa.assign("Added");
    db->TvTable.append(added);
    // Keeps only the first radio record, so the second one (index 1) is reported as removed.
    db->RadioTable.truncate(1);
    // Changes one field of the third satellite, which is reported as a change at index 2.
    db->SatelliteTable[2].LNB1 = 9800;
    return FileOf(*db);
}

} // namespace

// Both list files live in one temporary directory and are written once in initTestCase; every slot
// then only runs the tool on them.
class DiffCliTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(WriteAll(path("a.cch"), SampleListFile(kShape)));
        QVERIFY(WriteAll(path("b.cch"), ChangedList()));
    }

    void theSameListsExitWith0() {
        // A file compared with itself must show no difference: exit 0 and zero counts for each
        // table and for the last line, which holds the totals.
        const Run run = RunCli({"diff", path("a.cch"), path("a.cch")});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QString::fromUtf8(run.out), "Satellites: 0 new, 0 removed, 0 changed, 0 moved\n"
                                             "Transponders: 0 new, 0 removed, 0 changed, 0 moved\n"
                                             "TV: 0 new, 0 removed, 0 changed, 0 moved\n"
                                             "Radio: 0 new, 0 removed, 0 changed, 0 moved\n"
                                             "0 new, 0 removed, 0 changed, 0 moved\n");
    }

    // The text output numbers records from 1 and shows a missing side as -. So TvTable[0] prints
    // as 1, and the move from index 4 to 1 prints as 5 -> 2. The last line adds up the tables: one
    // satellite change plus one TV change makes 2 changed.
    void theDifferencesTableByTable() {
        const Run run = RunCli({"diff", path("a.cch"), path("b.cch")});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromUtf8(run.out),
                 "Satellites: 0 new, 0 removed, 1 changed, 0 moved\n"
                 "  changed: 3, 007.4E \"Sat 2\": LNB1\n"
                 "Transponders: 0 new, 0 removed, 0 changed, 0 moved\n"
                 "TV: 1 new, 0 removed, 1 changed, 1 moved\n"
                 "  changed: 1, 000.0E 10700 V \"TV 0 Extra\" -> \"TV zero\": Channel name\n"
                 "  moved: 5 -> 2, 000.0E 10700 V \"TV 4\"\n"
                 "  new: - -> 6, 003.7W 10701 H \"Added\"\n"
                 "Radio: 0 new, 1 removed, 0 changed, 0 moved\n"
                 "  removed: 2 -> -, 003.7W 10701 H \"Radio 1\"\n"
                 "1 new, 1 removed, 2 changed, 1 moved\n");
    }

    void theDifferencesAsJson() {
        const Run run = RunCli({"diff", path("a.cch"), path("b.cch"), "--json"});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 1);
        QJsonParseError error;
        // The JSON output numbers records from 0 and uses null for the side a record is missing
        // from. Its summary also counts ambiguous matches, which the text output leaves out.
        const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The default of true makes a missing "equal" key fail too.
        QCOMPARE(json["equal"].toBool(true), false);
        QCOMPARE(json["summary"].toObject(),
                 QJsonObject(
                     {{"new", 1}, {"removed", 1}, {"changed", 2}, {"moved", 1}, {"ambiguous", 0}}));
        // Builds one expected entry of a table's difference array, in the layout the tool writes.
        const auto difference = [](const char* mark, QJsonValue a, QJsonValue b,
                                   QStringList fields) {
            return QJsonObject({{"mark", mark},
                                {"a", a},
                                {"b", b},
                                {"fields", QJsonArray::fromStringList(fields)}});
        };
        QCOMPARE(json["satellites"].toArray(), QJsonArray({difference("changed", 2, 2, {"lnb1"})}));
        QCOMPARE(json["transponders"].toArray(), QJsonArray());
        QCOMPARE(json["tv"].toArray(),
                 QJsonArray({difference("changed", 0, 0, {"name"}), difference("moved", 4, 1, {}),
                             difference("new", QJsonValue::Null, 5, {})}));
        QCOMPARE(json["radio"].toArray(),
                 QJsonArray({difference("removed", 1, QJsonValue::Null, {})}));
    }

    void theSameListsAsJsonAreEqual() {
        const Run run = RunCli({"diff", path("b.cch"), path("b.cch"), "--json"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        // The default of false fails the check when the key is absent.
        QCOMPARE(json["equal"].toBool(false), true);
        QCOMPARE(json["tv"].toArray(), QJsonArray());
    }

    void errorsExitWith2_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // Each argument ending in .cch becomes a path in the temporary directory; missing.cch is
        // never written there.
        QTest::newRow("a missing file") << QStringList{"a.cch", "missing.cch"} << "missing.cch";
        QTest::newRow("a damaged file") << QStringList{"a.cch", "damaged.cch"} << "damaged.cch";
        QTest::newRow("one file") << QStringList{"a.cch"} << "Expected 2 file argument(s), got 1.";
        QTest::newRow("an unknown code page")
            << QStringList{"a.cch", "b.cch", "--codepage", "7"} << "Unknown code page: 7";
        QTest::newRow("an unknown option") << QStringList{"a.cch", "b.cch", "--yaml"} << "yaml";
    }
    void errorsExitWith2() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // Rewritten for each row with text that is not a list file, so the damaged-file row has
        // its input.
        QVERIFY(WriteAll(path("damaged.cch"), "not a list"));
        QStringList paths;
        for (const QString& arg : args)
            paths << (arg.endsWith(".cch") ? path(arg) : arg);
        const Run run = RunCli(QStringList{"diff"} + paths);
        QCOMPARE(run.exitCode, 2);
        // An error leaves standard output empty and goes only to standard error, under the
        // command's prefix.
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("kavrelix-cli diff: "), qPrintable(run.err));
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }

    // diff's 2 is its own: other commands keep 1 for an error.
    void otherCommandsKeepTheirErrorCode() {
        // missing.cch is never created, so dump fails on it.
        const Run run = RunCli({"dump", path("missing.cch")});
        QCOMPARE(run.exitCode, 1);
    }
};

QTEST_GUILESS_MAIN(DiffCliTest)
#include "DiffCliTest.moc"
