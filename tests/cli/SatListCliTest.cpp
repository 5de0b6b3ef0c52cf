// kavrelix-cli satlist: SatList.sat made from its table and printed, and the
// shipped SatList.sat against the table it is made from.
#include "CliRunner.h"
#include "model/satcodx/SatList.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <span>

using namespace kavrelix;
using namespace kavrelix::testing;

namespace {

// Every listing file name in kTable is appended to this base to give the entry's address.
const std::string kBase = "http://listings.example/";
const QByteArray kBaseLine = QByteArray("base=") + kBase.c_str() + "\n";

// Comments, blank lines, CR LF line ends and blanks around the fields, as a
// table edited by hand has them.
const QByteArray kTable = "# Test satellites\r\n" + kBaseLine +
                          "\r\n"
                          " 19.2\u00B0E | Astra 1KR | 192e.txt \r\n"
                          "13\u00B0E|T\u00FCrksat|130e.txt\n"
                          "0.8\u00B0W|Thor 5/6/7|008w.txt\n";

// What kTable gives with `base`, in code page 1250.
std::vector<SatListEntry> TableEntries(const std::string& base) {
    // "\xB0" is split from "E" because E is a hex digit and "\xB0E" would be read as one escape.
    // "\xB0W" needs no split, since W is not a hex digit. The blanks around the fields in kTable
    // are gone here.
    return {{"19.2\xB0"
             "E",
             "Astra 1KR", base + "192e.txt"},
            {"13\xB0"
             "E",
             "T\xFCrksat", base + "130e.txt"},
            {"0.8\xB0W", "Thor 5/6/7", base + "008w.txt"}};
}

// Each entry's fields, to compare and show.
QList<QByteArray> Shown(const std::vector<SatListEntry>& entries) {
    // Joins position, name and address with "|", so a failed QCOMPARE shows readable rows.
    QList<QByteArray> shown;
    for (const SatListEntry& e : entries)
        shown << QByteArray::fromStdString(e.position + "|" + e.name + "|" + e.address);
    return shown;
}

// Encodes entries with EncodeSatList and copies the bytes into a QByteArray, to build .sat files
// for the printing tests.
QByteArray FileOf(const std::vector<SatListEntry>& entries) {
    const std::vector<std::uint8_t> bytes = EncodeSatList(entries);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// Decodes the bytes with ReadSatList and keeps only its entries.
std::vector<SatListEntry> ReadBack(const QByteArray& bytes) {
    return ReadSatList(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size())))
        .entries;
}

} // namespace

class SatListCliTest : public QObject {
    Q_OBJECT

private slots:
    // Without options the addresses take the table's base= line; with --base the option's base
    // replaces it.
    void writesTheTableInTheCodePage_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("base");
        QTest::newRow("the table's base") << QStringList() << QString::fromStdString(kBase);
        QTest::newRow("--base instead")
            << QStringList{"--base", "file:///srv/sdx/"} << QString("file:///srv/sdx/");
    }
    void writesTheTableInTheCodePage() {
        QFETCH(QStringList, options);
        QFETCH(QString, base);
        QTemporaryDir dir;
        QVERIFY(WriteAll(dir.filePath("table.txt"), kTable));

        const Run run = RunCli(
            QStringList{"satlist", dir.filePath("table.txt"), dir.filePath("out.sat")} + options);
        // On failure the CLI's stderr is printed as the message.
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Compares through Shown, so a difference is reported as whole readable rows.
        QCOMPARE(Shown(ReadBack(ReadAll(dir.filePath("out.sat")))),
                 Shown(TableEntries(base.toStdString())));
    }

    // For each row the CLI must exit nonzero, and every string in "said" must appear in its
    // stderr.
    void refusesABadTableAndWritesNothing_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("said"); // each in the message

        const QByteArray astra = "19.2\u00B0E|Astra|192e.txt\n";
        QByteArray tooMany = kBaseLine;
        for (std::size_t i = 0; i <= kSatListCapacity; ++i)
            tooMany += astra;

        QTest::newRow("two fields")
            << kBaseLine + "19.2\u00B0E|Astra\n"
            << QStringList() << QStringList{"line 2", "POSITION|NAME|LISTING"};
        QTest::newRow("empty name")
            << kBaseLine + "19.2\u00B0E| |192e.txt\n"
            << QStringList() << QStringList{"line 2", "POSITION|NAME|LISTING"};
        QTest::newRow("no degree sign") << kBaseLine + "# Astra\n19.2E|Astra|192e.txt\n"
                                        << QStringList() << QStringList{"line 3", "position"};
        QTest::newRow("north") << kBaseLine + "19.2\u00B0N|Astra|192e.txt\n"
                               << QStringList() << QStringList{"line 2", "position"};
        QTest::newRow("position past its room")
            << kBaseLine + "1234567.8\u00B0E|Astra|192e.txt\n"
            << QStringList() << QStringList{"line 2", "position", "at most 10"};
        QTest::newRow("name past its room")
            << kBaseLine + "19.2\u00B0E|" + QByteArray(101, 'N') + "|192e.txt\n"
            << QStringList() << QStringList{"line 2", "name", "at most 100"};
        // The address is the base (24 characters) plus "0123456789abc.txt" (17), 41 in all, one
        // past the limit of 40.
        QTest::newRow("address past its room")
            << kBaseLine + "19.2\u00B0E|Astra|0123456789abc.txt\n"
            << QStringList()
            << QStringList{"line 2", "address", "41 characters long", "at most 40"};
        // --base also applies to the length check: 33 characters plus "192e.txt" (8) makes 41.
        QTest::newRow("--base makes the address too long")
            << kBaseLine + astra << QStringList{"--base", "http://a-long-mirror.example/sdx/"}
            << QStringList{"line 2", "address", "at most 40"};
        // The name's letters are outside code page 1250, so the line is refused.
        QTest::newRow("outside the code page")
            << kBaseLine + "53\u00B0E|\u042D\u043A\u0441\u043F\u0440\u0435\u0441\u0441|530e.txt\n"
            << QStringList() << QStringList{"line 2", "name", "code page 1250"};
        // A second base= line is refused with its line number.
        QTest::newRow("a second base")
            << kBaseLine + astra + kBaseLine << QStringList() << QStringList{"line 3", "base="};
        QTest::newRow("more than the capacity")
            << tooMany << QStringList() << QStringList{"line 302", "more than 300"};
        // Without any base= line the message carries no line number.
        QTest::newRow("no base") << astra << QStringList() << QStringList{"no base="};
        QTest::newRow("control characters quoted")
            << kBaseLine + "19.2\u00B0E|Astra\x1B]0;owned\x07\n"
            << QStringList() << QStringList{"line 2", "Astra\\x1B]0;owned\\x07"};
        // A raw code-page byte instead of UTF-8 makes the whole table refused.
        QTest::newRow("not UTF-8") << kBaseLine + "19.2\xB0"
                                                  "E|Astra|192e.txt\n"
                                   << QStringList() << QStringList{"not UTF-8"};
    }
    void refusesABadTableAndWritesNothing() {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, options);
        QFETCH(QStringList, said);
        QTemporaryDir dir;
        QVERIFY(WriteAll(dir.filePath("table.txt"), table));

        const Run run = RunCli(
            QStringList{"satlist", dir.filePath("table.txt"), dir.filePath("out.sat")} + options);
        QVERIFY(run.exitCode != 0);
        QVERIFY(!run.err.contains(QChar(0x1B)) && !run.err.contains(QChar(0x07)));
        for (const QString& words : said)
            QVERIFY2(run.err.contains(words), qPrintable(run.err));
        // Only table.txt is left in the folder, so a refused table leaves no output file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"table.txt"});
    }

    void printsAFile_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("warning"); // empty: none

        const std::vector<SatListEntry> entries = TableEntries(kBase);
        // A .sat file of the first two entries of TableEntries(kBase).
        const QByteArray two = FileOf({entries[0], entries[1]});
        // The printed form: number, tab, position padded and given one decimal (13 becomes "
        // 13.0"), two blanks, name, tab, address.
        const QString turksat =
            QString::fromUtf8("2\t 13.0\u00B0E  T\u00FCrksat\thttp://listings.example/130e.txt\n");
        QTest::newRow("whole") << two << 2 << turksat << QString();
        // The 20 extra zero bytes are too few for a record, so still two lines are printed and
        // stderr names the 20 bytes.
        QTest::newRow("incomplete final record")
            << two + QByteArray(20, '\0') << 2 << turksat << QString("incomplete entry (20 bytes)");
        SatListEntry crafted = entries[1];
        // The name and address carry control and non-printing bytes that must come out as \x
        // escapes.
        crafted.name = "Evil\x1B[2J\x81";
        crafted.address = "http://x/\x07.txt";
        QTest::newRow("control characters escaped")
            << FileOf({entries[0], crafted}) << 2
            << QString("2\t 13.0\u00B0E  Evil\\x1B[2J\\x81\thttp://x/\\x07.txt\n") << QString();
        // One entry past the capacity: only 300 lines are printed, the last a copy of entry 0, and
        // a warning follows.
        QTest::newRow("beyond the capacity")
            << FileOf(std::vector<SatListEntry>(kSatListCapacity + 1, entries[0]))
            << int(kSatListCapacity)
            << QString::fromUtf8("300\t 19.2\u00B0E  Astra 1KR\thttp://listings.example/192e.txt\n")
            << QString("more entries than 300");
    }
    void printsAFile() {
        QFETCH(QByteArray, file);
        QFETCH(int, lines);
        QFETCH(QString, last);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        QVERIFY(WriteAll(dir.filePath("SatList.sat"), file));

        // With only the .sat file given, the command prints the entries instead of writing a file.
        const Run run = RunCli({"satlist", dir.filePath("SatList.sat")});
        QCOMPARE(run.exitCode, 0);
        const QString out = QString::fromUtf8(run.out);
        // None of the raw control bytes from the crafted row may reach stdout.
        QVERIFY(!out.contains(QChar(0x1B)) && !out.contains(QChar(0x07)) &&
                !out.contains(QChar(0x81)));
        QCOMPARE(out.count('\n'), lines);
        // Each file's first entry is Astra 1KR, so every output starts with the same line.
        QVERIFY(out.startsWith(
            QString::fromUtf8("1\t 19.2\u00B0E  Astra 1KR\thttp://listings.example/192e.txt\n")));
        QVERIFY(out.endsWith(last));
        // An empty warning column means stderr must be empty.
        if (warning.isEmpty())
            QCOMPARE(run.err, QString());
        else
            QVERIFY2(run.err.contains(warning), qPrintable(run.err));
    }

    // The shipped SatList.sat must equal, byte for byte, what the CLI makes from the shipped
    // SatList.txt.
    void shippedSatListIsMadeFromItsTable() {
        QTemporaryDir dir;
        const QString made = dir.filePath("SatList.sat");
        const Run run = RunCli({"satlist", KAVRELIX_SATCODX_DIR "/SatList.txt", made});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QByteArray shipped = ReadAll(KAVRELIX_SATCODX_DIR "/SatList.sat");
        // An empty shipped file would otherwise only be compared against whatever the CLI made.
        QVERIFY(!shipped.isEmpty());
        QVERIFY2(ReadAll(made) == shipped,
                 "data/satcodx/SatList.sat is not what kavrelix-cli satlist makes from "
                 "SatList.txt: make it again");
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application, since only child processes and
// files are used.
QTEST_GUILESS_MAIN(SatListCliTest)
#include "SatListCliTest.moc"
