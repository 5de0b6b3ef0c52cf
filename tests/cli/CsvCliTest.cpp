// kavrelix-cli export-csv, import-csv, export-sheet, import-sheet and apply-order.
#include "CliRunner.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kavrelix;
using namespace kavrelix::testing;

namespace {

// 6 TV and 3 radio channels, so a CSV export has 9 channel rows.
const fixtures::ListShape kShape{4, 9, 6, 3, 1};

// qFatal stops the whole test run, so a list that cannot be decoded is never compared as if it
// were empty.
std::unique_ptr<ChannelDatabase> Decoded(const QByteArray& file) {
    auto db = std::make_unique<ChannelDatabase>();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.constData());
    if (!DecodeListFile({bytes, static_cast<std::size_t>(file.size())}, *db))
        qFatal("not a list file");
    return db;
}

} // namespace

class CsvCliTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    // This runs before every slot: each test starts from a fresh list, and no out.cch is left by
    // an earlier test.
    void init() {
        QFile::remove(path("out.cch"));
        QVERIFY(WriteAll(path("list.cch"), SampleListFile(kShape)));
    }

    void rowsReorderedAndRenamedInTheExportComeBack() {
        Run run = RunCli({"export-csv", path("list.cch"), path("list.csv")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QList<QByteArray> lines = ReadAll(path("list.csv")).split('\n');
        // A header line, 9 channel rows, and the empty piece after the final newline.
        QCOMPARE(lines.size(), 1 + kShape.tv + kShape.radio + 1);
        // The TV rows in reverse, the second one renamed in cp1250 letters,
        // and the radio rows as they were.
        QList<QByteArray> edited = {lines[0]};
        // The TV rows go from row 6 down to row 1; the header stays first.
        for (int row = kShape.tv; row >= 1; --row)
            edited << lines[row];
        // After the reversal, edited[2] is CSV row 5, which holds the channel named "TV 4".
        edited[2].replace(",TV 4,", QString::fromUtf8(",Łódź 4,").toUtf8());
        edited += lines.mid(kShape.tv + 1);
        QVERIFY(WriteAll(path("edited.csv"), edited.join('\n')));

        run = RunCli({"import-csv", path("list.cch"), path("edited.csv"), path("out.cch")});
        QCOMPARE(run.exitCode, 0);
        // All 9 rows matched. Reversing 6 rows moves all 6 of them, because none keeps its place;
        // one name changed and no flags did.
        QCOMPARE(run.err, QString("9 of 9 lines of the CSV file matched a channel; the channels "
                                  "took their order, names and flags.\nNames changed: 1, "
                                  "channels moved: 6, flags changed: 0.\nFields are separated "
                                  "by commas.\n"));
        const auto original = Decoded(SampleListFile(kShape));
        const auto imported = Decoded(ReadAll(path("out.cch")));
        for (int i = 0; i < kShape.tv; ++i) {
            // TV position i takes the record from the opposite end, and position 1 also takes the
            // new name, stored in the list's code page bytes.
            ChannelRecord expected = original->TvTable[kShape.tv - 1 - i];
            if (i == 1)
                expected.Nazwa.assign("\xA3\xF3"
                                      "d\x9F 4");
            QCOMPARE(imported->TvTable[i], expected);
        }
        // Only the TV table may change; the radio channels and the transponders come back
        // unchanged.
        QCOMPARE(imported->RadioTable, original->RadioTable);
        QCOMPARE(imported->TransponderTable, original->TransponderTable);
    }

    void theSeparatorIsChosenAndFoundAgain() {
        for (const auto& [option, separator] :
             {std::pair{";", "semicolons"}, std::pair{"tab", "tabs"}, std::pair{",", "commas"}}) {
            QCOMPARE(
                RunCli({"export-csv", path("list.cch"), path("list.csv"), "--separator", option})
                    .exitCode,
                0);
            const Run run =
                RunCli({"import-csv", path("list.cch"), path("list.csv"), path("out.cch")});
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(run.err.contains(QString("Fields are separated by %1.").arg(separator)),
                     qPrintable(run.err));
            QCOMPARE(ReadAll(path("out.cch")), ReadAll(path("list.cch")));
        }
        const Run wrong =
            RunCli({"export-csv", path("list.cch"), path("list.csv"), "--separator", "|"});
        // Any separator other than the three named is refused with exit code 1.
        QCOMPARE(wrong.exitCode, 1);
        QVERIFY2(wrong.err.contains("--separator takes ',', ';' or 'tab', not '|'."),
                 qPrintable(wrong.err));
    }

    void aWorkbookComesBackAsTheSameList() {
        QCOMPARE(RunCli({"export-sheet", path("list.cch"), path("list.xlsx")}).exitCode, 0);
        // An .xlsx file is a ZIP archive, and a ZIP archive starts with "PK".
        QVERIFY(ReadAll(path("list.xlsx")).startsWith("PK"));
        const Run run =
            RunCli({"import-sheet", path("list.cch"), path("list.xlsx"), path("out.cch")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString("9 of 9 rows of the spreadsheet matched a channel; the channels "
                                  "took their order, names and flags.\nNames changed: 0, "
                                  "channels moved: 0, flags changed: 0.\n"));
        // An unedited workbook must give back the list byte for byte, with nothing changed or
        // moved.
        QCOMPARE(ReadAll(path("out.cch")), ReadAll(path("list.cch")));

        // The first 300 bytes cut the archive short, so it cannot be read as a workbook.
        QVERIFY(WriteAll(path("junk.xlsx"), ReadAll(path("list.xlsx")).left(300)));
        const Run junk =
            RunCli({"import-sheet", path("list.cch"), path("junk.xlsx"), path("out2.cch")});
        QCOMPARE(junk.exitCode, 1);
        QVERIFY2(junk.err.contains("cannot be imported; nothing was changed"),
                 qPrintable(junk.err));
        QVERIFY(!QFile::exists(path("out2.cch")));
    }

    void aRefusedFileWritesNothing_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not an export") << QByteArray("Name,Number\r\nTV 1,1\r\n")
                                       << "Line 1 is not the header of a channel export to CSV.";
        QTest::newRow("open quote") << QByteArray("\"List,Number\r\n")
                                    << "Line 1: a quote opened on this line is never closed.";
    }
    void aRefusedFileWritesNothing() {
        QFETCH(QByteArray, csv);
        QFETCH(QString, reason);
        QVERIFY(WriteAll(path("bad.csv"), csv));
        // Both commands read the CSV the same way and must refuse it with the same reason.
        for (const QString command : {"import-csv", "apply-order"}) {
            const Run run = RunCli({command, path("list.cch"), path("bad.csv"), path("out.cch")});
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains(reason), qPrintable(run.err));
            QVERIFY(!QFile::exists(path("out.cch")));
        }
    }

    void applyOrderTakesAListFileOrAnExport() {
        auto reference = Decoded(SampleListFile(kShape));
        // Every transponder 2 MHz up, the radio list in reverse.
        for (TransponderRecord& transponder : reference->TransponderTable)
            transponder.Freq += 2;
        const ChannelRecordTable& radio = reference->RadioTable;
        // The new vector is built from copies of the three records before assign replaces the
        // table that radio refers to.
        reference->RadioTable.assign(std::vector{radio[2], radio[1], radio[0]});
        const std::vector<std::uint8_t> bytes = EncodeListFile(*reference);
        QVERIFY(
            WriteAll(path("reference.cch"), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                       static_cast<qsizetype>(bytes.size()))));
        QCOMPARE(RunCli({"export-csv", path("reference.cch"), path("reference.csv")}).exitCode, 0);

        // Both the list file and its CSV export must give the same radio order.
        for (const QString file : {"reference.cch", "reference.csv"}) {
            const Run run = RunCli({"apply-order", path("list.cch"), path(file), path("out.cch")});
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(
                run.err.startsWith("Channels that match channels of the reference list: 9 of 9"),
                qPrintable(run.err));
            QCOMPARE(Decoded(ReadAll(path("out.cch")))->RadioTable, reference->RadioTable);
        }
    }

    // The command says which reference channels matched ambiguously, by list and number.
    void applyOrderReportsAmbiguousChannels() {
        auto list = Decoded(SampleListFile(kShape));
        ChannelRecord twin = list->TvTable[0];
        // Two identical TV records with ChID 0 cannot be told apart by the match, so both are
        // reported and neither is moved.
        twin.ChID = 0;
        list->TvTable.assign(std::vector{twin, twin, list->TvTable[1]});
        const std::vector<std::uint8_t> bytes = EncodeListFile(*list);
        QVERIFY(WriteAll(path("twins.cch"), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                       static_cast<qsizetype>(bytes.size()))));
        const Run run =
            RunCli({"apply-order", path("twins.cch"), path("twins.cch"), path("out.cch")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("Ambiguous: 2 (TV 1, TV 2); those channels kept their places."),
                 qPrintable(run.err));
    }

    void argumentsAreCounted() {
        // import-csv needs a list, a CSV file and an output file, and only two files are given
        // here.
        const Run run = RunCli({"import-csv", path("list.cch"), path("in.csv")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("Expected 3 file argument(s), got 2."), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(CsvCliTest)
#include "CsvCliTest.moc"
