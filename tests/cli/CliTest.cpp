/*
 * Runs the dump, build and resave commands of kavrelix-cli, along with the file readers of its
 * other commands, on files in one temporary folder that all slots share. Each test checks exit
 * codes, messages and which files are left on disk. List files come from SampleListFile, or from a
 * ChannelDatabase encoded with EncodeListFile, while JSON inputs are written by hand. Accepted
 * input is read back through dump and compared field by field or byte by byte, and Qt's own JSON
 * reader and writer serve as the reference for dump's output. A refused input must exit nonzero
 * with a message naming the fault, and the tests check that its output file does not exist.
 */
#include "CliRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace {

using namespace kavrelix::testing;

// A list file whose first satellite has, for its LNB1 number, a text that
// clears the terminal and sets its title.
QByteArray EscapeSequenceInANumber() {
    // The bytes are written in the order the list reader expects: three header strings, the
    // satellite count, then the satellite's fields.
    QByteArray file;
    // Each string is one length byte followed by its bytes, so a text may be at most 127 bytes
    // here; a longer one would give a negative char.
    const auto string = [&file](const QByteArray& text) {
        file += static_cast<char>(text.size());
        file += text;
    };
    // Each integer takes four bytes with the value in the first, so a small value such as 1 reads
    // as 1 when the least significant byte comes first.
    const auto integer = [&file](char value) { file += QByteArray(1, value) + QByteArray(3, 0); };
    string("QZL_CHANNEL_SET");
    string("version 1.0");
    string("Kavrelix channel list..");
    integer(1);
    integer(0); // West
    string("019.2");
    string("Astra");
    // Five zero fields come before the LNB1 number, so the text below lands in that field.
    for (int code = 0; code < 5; ++code)
        integer(0);
    // The text holds escape sequences and a BEL byte; the test expects them in the error message
    // as visible "\x1B" escapes, never as raw bytes.
    string("\x1B[2J\x1B]0;\xAF\xF3\xB3w\x07");
    return file;
}

} // namespace

// One build input: if refused is empty, the build must succeed and the dumped first TV name must
// equal tvName; otherwise the build must fail with refused in its message.
struct BuildCase {
    // Raw bytes, so a case can hold malformed UTF-8 or control bytes.
    QByteArray json;
    QString tvName;  // taken: the first TV channel's name after a dump
    QString refused; // refused: part of the message
};

// Hidden from moc, whose lexer trips over some of these raw strings.
#ifndef Q_MOC_RUN
std::vector<BuildCase> BuildCases() {
    // One satellite and one transponder that refers to it, so a TV channel with TransponderIndex 0
    // has something to point to.
    const QByteArray one =
        R"("satellites": [{"Name": "S"}], "transponders": [{"SatelliteIndex": 0}])";
    // 600 nested arrays, which is more than the reader will descend into.
    const QByteArray deep = QByteArray("[").repeated(600) + QByteArray("]").repeated(600);
    // 300 copies of "{}," plus a closing "{}" make 301 satellite records, one past the count the
    // message reports.
    const QByteArray tooMany = "{\"satellites\": [" + QByteArray("{},").repeated(300) + "{}]}";
    // The accepted cases come first: JSON escapes in values and keys, unknown keys with nested
    // values, mixed whitespace, and whole numbers written as 1.0 or 1e0. A valid surrogate pair is
    // accepted as JSON but refused because the code page cannot hold it.
    return {
        {"{" + one + R"(, "tv": [{"Nazwa": "A\u00d3\"\\\/\t", "TransponderIndex": 0}]})",
         QString::fromUtf8("AÓ\"\\/\t"),
         {}},
        {"{" + one + R"(, "t\u0076": [{"N\u0061zwa": "X", "TransponderIndex": 0}]})", "X", {}},
        {"{\r\n\t" + one +
             R"(, "more": {"a": [1, {"b": null}, true, false, -0.5e+3, "\ud83d\ude00"]},
             "tv": [{"Nazwa": "Y", "FAV": 1.0, "Kids": 1e0, "TransponderIndex": 0}],
             "ListReceiverType": 1.0} )",
         "Y",
         {}},
        {"{" + one + R"(, "tv": [{"Nazwa": "\ud83d\ude00", "TransponderIndex": 0}]})",
         {},
         "must be a text in code page"},
        {R"({"tv": [{"FAV": 1.5}]})", {}, "FAV must be a whole number"},
        {R"({"tv": [{"FAV": "1"}]})", {}, "FAV must be a whole number"},
        {R"({"tv": [{"Nazwa": 5}]})", {}, "Nazwa must be a text"},
        {R"({"ListReceiverType": 2})", {}, "ListReceiverType must be 0 or 1"},
        {R"({"tv": {}})", {}, "\"tv\" must be an array"},
        {R"({"tv": [1]})", {}, "tv[0] must be an object"},
        {tooMany, {}, "\"satellites\" holds 301 records"},
        {"", {}, "a value is missing at byte 0"},
        {"[]", {}, "not an object"},
        {R"({"tv": [})", {}, "not a value at byte 8"},
        {R"({"tv": []} x)", {}, "more text after the document"},
        {R"({"a" 1})", {}, "':' was expected"},
        {R"({"a": 1,})", {}, "a key was expected"},
        {R"({"a": 1 "b": 2})", {}, "',' or '}' was expected"},
        {R"({"a": [1 2]})", {}, "',' or ']' was expected"},
        {R"({"a": tru})", {}, "not a value"},
        {R"({"a": 01})", {}, "a bad number"},
        {R"({"a": 1.})", {}, "a bad number"},
        {R"({"a": -})", {}, "a bad number"},
        {R"({"a": 1e999})", {}, "a number out of range"},
        {R"({"a": "x\u12"})", {}, "a bad \\u escape"},
        {R"({"a": "\ud800"})", {}, "half a surrogate pair"},
        {R"({"a": "\udc00"})", {}, "half a surrogate pair"},
        {R"({"a": "\q"})", {}, "a bad escape"},
        {"{\"a\": \"\x01\"}", {}, "a control character in a text"},
        {"{\"a\": \"\xff\"}", {}, "a text that is not UTF-8"},
        {R"({"a": "open)", {}, "unexpected end of the text"},
        {"{\"a\": " + deep + "}", {}, "nested too deeply"},
    };
}
#endif

class CliTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    // The list has 8 satellites, 2 radio channels and receiver type 1.
    void dumpShowsEveryFieldWithDecodedTexts() {
        QVERIFY(WriteAll(path("st.cch"), SampleListFile({8, 10, 3, 2, 1})));
        const Run run = RunCli({"dump", path("st.cch")});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(json.value("ListReceiverType").toInt(), 1);
        const QJsonArray satellites = json.value("satellites").toArray();
        QCOMPARE(satellites.size(), 8);
        QCOMPARE(satellites[0].toObject().value("Name").toString(), QString("DVB_T"));
        QCOMPARE(satellites[7].toObject().value("Name").toString(),
                 QString::fromUtf8("Sat 7 Łódź"));
        QCOMPARE(satellites[1].toObject().value("Position").toString(),
                 QString::fromUtf8("003.7°"));
        // Counting the keys pins the set of fields, so a field added to or dropped from dump fails
        // here.
        QCOMPARE(satellites[1].toObject().keys().size(), 10);
        const QJsonObject transponder = json.value("transponders").toArray()[1].toObject();
        QCOMPARE(transponder.value("SR").toInt(), 27500 + 1 - 2);
        QCOMPARE(transponder.keys(),
                 (QStringList{"FEC", "Freq", "Polarity", "SR", "SatelliteIndex"}));
        const QJsonObject tv = json.value("tv").toArray()[1].toObject();
        QCOMPARE(tv.keys().size(), 18);
        QCOMPARE(tv.value("Nazwa").toString(), QString("TV 1"));
        QCOMPARE(tv.value("Fashion").toInt(), 1);
        QCOMPARE(json.value("radio").toArray().size(), 2);

        // Another code page reads the same bytes differently.
        const Run cyrillic = RunCli({"dump", path("st.cch"), "--codepage", "1251"});
        QCOMPARE(cyrillic.exitCode, 0);
        // Under code page 1251 the same stored bytes decode to other letters, so the name read
        // with the default code page cannot appear.
        QVERIFY(!cyrillic.out.contains("Łódź"));
    }

    void buildAndResaveReproduceTheFileByteForByte() {
        // kTypicalList gives a list whose bytes the round trip must reproduce exactly.
        const QByteArray original = SampleListFile(kavrelix::fixtures::kTypicalList);
        QVERIFY(WriteAll(path("typical.cch"), original));
        const Run dump = RunCli({"dump", path("typical.cch")});
        QCOMPARE(dump.exitCode, 0);
        QVERIFY(WriteAll(path("typical.json"), dump.out));

        QCOMPARE(RunCli({"build", path("typical.json"), path("built.cch")}).exitCode, 0);
        // The build must rebuild the same bytes from the dumped JSON alone.
        QCOMPARE(ReadAll(path("built.cch")), original);
        QCOMPARE(RunCli({"resave", path("built.cch"), path("resaved.cch")}).exitCode, 0);
        // Resaving a built file must not change a byte either.
        QCOMPARE(ReadAll(path("resaved.cch")), original);
    }

    void buildCutsLongNamesAndEncodesTexts() {
        QVERIFY(WriteAll(path("named.json"), QString::fromUtf8(R"({"ListReceiverType": 0,
            "satellites": [{"Name": "Żółć Sat", "Position": "019.2"}],
            "transponders": [{"SatelliteIndex": 0, "Freq": 11778, "SR": 27500}],
            "tv": [{"Nazwa": "ABCDEFGHIJKLMNOP", "TransponderIndex": 0}]})")
                                                 .toUtf8()));
        QCOMPARE(RunCli({"build", path("named.json"), path("named.cch")}).exitCode, 0);
        const QJsonObject json =
            QJsonDocument::fromJson(RunCli({"dump", path("named.cch")}).out).object();
        // The 16-letter name keeps only its first 12 letters, "ABCDEFGHIJKL".
        QCOMPARE(json["tv"].toArray()[0].toObject()["Nazwa"].toString(), QString("ABCDEFGHIJKL"));
        QCOMPARE(json["satellites"].toArray()[0].toObject()["Name"].toString(),
                 QString::fromUtf8("Żółć Sat"));
        // The file holds the name in the list's single-byte code page, not in the UTF-8 of the
        // JSON.
        QVERIFY(ReadAll(path("named.cch")).contains("\xAF\xF3\xB3\xE6 Sat"));
    }

    // dump writes its JSON as it goes: the text must be what Qt itself would
    // write for the same values, quotes, backslashes and control bytes escaped.
    void dumpWritesJsonAsQtLaysItOut() {
        auto db = std::make_unique<kavrelix::ChannelDatabase>();
        kavrelix::fixtures::FillSampleList(*db, {3, 4, 5, 2, 1});
        // Quotes, backslashes and control bytes in names test how dump escapes them.
        db->TvTable[0].Nazwa.assign("Say \"hi\"\\");
        db->TvTable[1].Nazwa.assign("\x1B[2J\t\x01");
        db->TvTable[2].Nazwa.assign("\xAF\xF3\xB3\xE6");
        // With no radio channels, dump must lay out an empty array just as Qt does.
        db->RadioTable.clear();
        const std::vector<std::uint8_t> bytes = kavrelix::EncodeListFile(*db);
        QVERIFY(
            WriteAll(path("escapes.cch"), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<qsizetype>(bytes.size()))));
        const Run run = RunCli({"dump", path("escapes.cch")});
        QCOMPARE(run.exitCode, 0);
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(run.out, &error);
        QVERIFY2(!json.isNull(), qPrintable(error.errorString()));
        // The raw output must equal Qt's indented toJson text for the same document, byte for
        // byte.
        QCOMPARE(run.out, json.toJson());
        const QJsonArray tv = json["tv"].toArray();
        QCOMPARE(tv[0].toObject()["Nazwa"].toString(), QString("Say \"hi\"\\"));
        QCOMPARE(tv[1].toObject()["Nazwa"].toString(), QString("\x1B[2J\t\x01"));
        // Code page bytes in the list come out in the JSON as the UTF-8 letters shown.
        QCOMPARE(tv[2].toObject()["Nazwa"].toString(), QString::fromUtf8("Żółć"));
        QCOMPARE(json["radio"].toArray().size(), 0);
    }

    // build reads its JSON as it goes: any valid JSON of the list's shape is
    // taken, whatever else it holds; every malformed text is refused by name.
    void buildReadsJsonOfAnyLayoutAndRefusesMalformedText() {
        for (const BuildCase& c : BuildCases()) {
            QVERIFY(WriteAll(path("case.json"), c.json));
            // Removing the output first keeps a file left by an earlier accepted case from hiding
            // one written by a refused case.
            QFile::remove(path("case.cch"));
            const Run run = RunCli({"build", path("case.json"), path("case.cch")});
            if (!c.refused.isEmpty()) {
                QVERIFY2(run.exitCode != 0 && run.err.contains(c.refused),
                         qPrintable(c.json.left(80) + " -> " + run.err));
                QVERIFY(!QFile::exists(path("case.cch")));
                continue;
            }
            QVERIFY2(run.exitCode == 0, qPrintable(c.json.left(80) + " -> " + run.err));
            // The result is read back through dump rather than by decoding it here.
            const QJsonObject json =
                QJsonDocument::fromJson(RunCli({"dump", path("case.cch")}).out).object();
            QCOMPARE(json["tv"].toArray()[0].toObject()["Nazwa"].toString(), c.tvName);
        }
    }

    void failuresExitNonZeroAndWriteNothing() {
        const QByteArray good = SampleListFile({2, 2, 2, 2});
        // One byte short of a valid list, so reading it ends early.
        QVERIFY(WriteAll(path("cut.cch"), good.left(good.size() - 1)));
        QVERIFY(WriteAll(path("bad.json"), "{ not json"));
        // 300 and 1e300 are whole numbers in JSON, yet both are refused with the same message as a
        // fraction.
        QVERIFY(WriteAll(path("wide.json"), R"({"tv": [{"FAV": 300}]})"));
        QVERIFY(WriteAll(path("huge.json"), R"({"tv": [{"FAV": 1e300}]})"));
        // A satellite Position together with receiver type 1 is refused as something a list file
        // cannot hold.
        QVERIFY(WriteAll(path("type1.json"),
                         R"({"ListReceiverType": 1, "satellites": [{"Position": "019.2"}]})"));
        // FAV 2 is a whole number that the list file still cannot store.
        QVERIFY(WriteAll(path("fav2.json"), R"({"satellites": [{}], "transponders": [{"SR": 27500}],
                                                "tv": [{"TransponderIndex": 0, "FAV": 2}]})"));
        QVERIFY(WriteAll(path("fec.json"),
                         R"({"satellites": [{}], "transponders": [{"SR": 2, "FEC": 3}]})"));
        // A fraction far beyond any integer range must be refused as "not whole" rather than
        // rounded or wrapped.
        QVERIFY(
            WriteAll(path("huge-fraction.json"), R"({"tv": [{"ChID": -98765432109876543210.5}]})"));
        // The TV channel refers to transponder 0, but the file declares no transponders.
        QVERIFY(WriteAll(path("dangling.json"), R"({"tv": [{"TransponderIndex": 0}]})"));
        // Valid JSON whose only fault is the output folder that does not exist.
        QVERIFY(WriteAll(path("ok.json"), "{}"));
        QVERIFY(WriteAll(path("escape.cch"), EscapeSequenceInANumber()));
        // A valid list followed by 1000 extra bytes; this is refused by default and accepted with
        // --lenient below.
        QVERIFY(WriteAll(path("long.cch"), good + QByteArray(1000, '\0')));
        const struct {
            QStringList args;
            QString message;
        } cases[] = {
            {{"dump", path("cut.cch")}, "ends too early"},
            {{"dump", path("escape.cch")},
             QString::fromUtf8("'\\x1B[2J\\x1B]0;Żółw\\x07' is not a valid integer value")},
            {{"dump", path("missing.cch")}, "missing.cch"},
            {{"dump", path("cut.cch"), "--codepage", "77"}, "Unknown code page"},
            {{"resave", path("cut.cch"), path("out.cch")}, "ends too early"},
            {{"resave", path("long.cch"), path("out.cch")},
             "1000 more bytes follow the last record the file declares"},
            {{"build", path("bad.json"), path("out.cch")}, "not a JSON list"},
            {{"build", path("wide.json"), path("out.cch")}, "FAV must be a whole number"},
            {{"build", path("huge.json"), path("out.cch")}, "FAV must be a whole number"},
            {{"build", path("type1.json"), path("out.cch")},
             "ListReceiverType 1 cannot be kept in a list file"},
            {{"build", path("fav2.json"), path("out.cch")},
             "tv 1: FAV cannot be kept in a list file"},
            {{"build", path("fec.json"), path("out.cch")},
             "transponders 1: FEC cannot be kept in a list file"},
            {{"build", path("huge-fraction.json"), path("out.cch")}, "ChID must be a whole number"},
            {{"build", path("dangling.json"), path("out.cch")}, "does not have"},
            {{"build", path("ok.json"), path("no/such/folder/out.cch")}, "Cannot create file"},
            {{"dump"}, "Expected 1 file argument"},
        };
        for (const auto& c : cases) {
            const Run run = RunCli(c.args);
            // Each failing case is named in the message, so one bad case can be found among the
            // others.
            QVERIFY2(run.exitCode != 0, qPrintable(c.args.join(' ')));
            QVERIFY2(run.err.contains(c.message), qPrintable(c.args.join(' ') + ": " + run.err));
            // Raw ESC bytes from a file must never reach the terminal through an error message.
            QVERIFY2(!run.err.contains(QChar(0x1B)), qPrintable(c.args.join(' ')));
            // Each command that writes targets out.cch, so this one check covers all of them.
            QVERIFY(!QFile::exists(path("out.cch")));
        }
        // An unknown command must also fail.
        QVERIFY(RunCli({"no-such-command"}).exitCode != 0);
    }

    // A FIFO would block the reader and a device would never end: every file
    // the user names is refused unless it is a regular one.
    void everyReaderRefusesWhatIsNoRegularFile() {
        // Named .sat, as satlist prints only a file of that name.
        const QString fifo = path("fifo.sat");
        // Mode 0600 lets only the test's user open the FIFO.
        QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const QString zero = path("zero.sat");
        // A symbolic link to a device, so the check must look at what the link points to, not at
        // the link itself.
        QVERIFY(QFile::link("/dev/zero", zero));
        for (const QString& source : {fifo, zero}) {
            const QList<QStringList> commands = {{"build", source, path("out.cch")},
                                                 {"dump", source},
                                                 {"resave", source, path("out.cch")},
                                                 {"satlist", source},
                                                 {"satlist", source, path("out.sat")},
                                                 {"check", source},
                                                 {"decode-image", source, "--receiver-type", "0"},
                                                 {"export-csv", source, path("out.csv")}};
            for (const QStringList& args : commands) {
                const Run run = RunCli(args);
                // The exit code must be exactly 1, the same as for other refused input.
                QVERIFY2(run.exitCode == 1, qPrintable(args.join(' ') + ": " + run.err));
                QVERIFY2(run.err.contains("is not a regular file"),
                         qPrintable(args.join(' ') + ": " + run.err));
                QVERIFY(!QFile::exists(path("out.cch")) && !QFile::exists(path("out.sat")) &&
                        !QFile::exists(path("out.csv")));
            }
        }
    }

    void lenientOpensTheRecordsAFileDeclares() {
        const QByteArray good = SampleListFile({2, 2, 2, 2});
        QVERIFY(WriteAll(path("long.cch"), good + QByteArray(1000, '\0')));
        // --lenient reads only the records the file declares and drops the 1000 trailing bytes, so
        // the saved file equals the good list.
        const Run run = RunCli({"resave", "--lenient", path("long.cch"), path("whole.cch")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(ReadAll(path("whole.cch")), good);
        // The usage text printed with no arguments must mention the option.
        QVERIFY(RunCli({}).err.contains("--lenient"));
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "CliTest.moc"
