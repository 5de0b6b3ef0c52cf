// kavrelix-cli import: lists built from listings served over HTTP by the test.
#include "CliRunner.h"
#include "ListingRows.h"
#include "LoopbackHttpServer.h"
#include "model/satcodx/SatList.h"
#include "platform/DiskFileStore.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

using namespace kavrelix;
using namespace kavrelix::testing;
using fixtures::LoopbackHttpServer;
using kavrelix::test::ListingRow;
using kavrelix::test::Service;

namespace {

// Turns the rows into the listing text the server sends as a response body.
QByteArray Bytes(const std::vector<ListingRow>& rows) {
    return QByteArray::fromStdString(kavrelix::test::ListingText(rows));
}

// Collects the channel names of one table in list order; an absent table gives an empty list.
QStringList Names(const QJsonObject& list, const char* table) {
    QStringList names;
    for (const QJsonValue& channel : list.value(table).toArray())
        names << channel.toObject().value("Nazwa").toString();
    return names;
}

// Collects the Mark of each channel of one table; a channel without a Mark gives 0.
QList<int> Marks(const QJsonObject& list, const char* table) {
    QList<int> marks;
    for (const QJsonValue& channel : list.value(table).toArray())
        marks << channel.toObject().value("Mark").toInt();
    return marks;
}

} // namespace

// The loopback server lives as long as the test object. initTestCase sets its routes, and any slot
// that changes a route calls initTestCase again at its end, so later slots see the first listings.
class ImportCliTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    LoopbackHttpServer server;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Runs the tool while this thread's event loop serves the listings.
    Run Import(QStringList args) {
        args.prepend("import");
        args << "--support-dir" << dir.path();
        QProcess process;
        // QSignalSpy::wait runs this thread's event loop while the tool works, so the server can
        // answer its requests, which QProcess::waitForFinished would not allow.
        QSignalSpy finished(&process, &QProcess::finished);
        process.start(KAVRELIX_CLI, args);
        // After 120 seconds the tool is killed and the run is reported with exit code -1 and a
        // message in place of standard error.
        if (!finished.wait(120000)) {
            process.kill();
            return {-1, {}, "did not finish", 0};
        }
        // A crash or a signal also gives -1, so only a normal exit can pass an exit-code check.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError()),
                0};
    }
    QJsonObject Json(const QString& file) {
        return QJsonDocument::fromJson(ReadAll(file)).object();
    }

private slots:
    void initTestCase() {
        // The listing for satellite 1. Sky carries 0B00, which Crypt.kve names Conax, and the
        // language eng. TVP Polonia carries ____, which Crypt.kve names Free to air, and the
        // language pol.
        server.route(
            "/192e.txt",
            {.body = Bytes({Service('T', "Das Erste", "28106", "011836000"),
                            Service('T', "ZDF", "28006", "011953000"),
                            Service('T', "Sky", "00010", "011953000", "0B00", "eng"),
                            Service('T', "TVP Polonia", "00011", "011953000", "____", "pol"),
                            Service('R', "Bayern 3", "28402", "011836000")})});
        server.route("/130e.txt", {.body = Bytes({Service('T', "Rai 1", "03401", "010992000")})});
        // Entries 1 and 2 point to the two routes, and entry 3 points to a path with no route, so
        // choosing it fails the download. The literals are split before E because E is a hex digit
        // and would otherwise extend the \xB0 escape.
        const std::vector<SatListEntry> entries = {
            {"19.2\xB0"
             "E",
             "Astra 19.2E", server.url("/192e.txt").toString().toStdString()},
            {"13\xB0"
             "E",
             "Hot Bird", server.url("/130e.txt").toString().toStdString()},
            {"0.8\xB0W", "Thor", server.url("/missing.txt").toString().toStdString()}};
        QVERIFY(DiskFileStore().write(path("SatList.sat").toStdString(), EncodeSatList(entries)));
        // The name and code lists in which --crypt and --lang look up their names.
        QVERIFY(WriteAll(path("Crypt.kve"), "Free to air;____;\nConax;0B00;\nViaccess;0500;\n"));
        QVERIFY(WriteAll(path("Langs.kve"), "German;ger\nPolish;pol\nEnglish;eng\n"));
    }

    void newListInTheListsOrder() {
        // Satellites come out in the satellite list's order, not in the order of the options,
        // after the DVB-T entry that leads a type-1 list. Sky is left out because scrambled
        // channels are skipped unless --scrambled is given.
        const Run run = Import(
            {path("new.json"), "--satellite", "2", "--satellite", "1", "--receiver-type", "1"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject list = Json(path("new.json"));
        QCOMPARE(list.value("ListReceiverType").toInt(), 1);
        QStringList satellites;
        for (const QJsonValue& s : list.value("satellites").toArray())
            satellites << s.toObject().value("Name").toString();
        QCOMPARE(satellites, (QStringList{"DVB-T", "Astra 19.2E", "Hot Bird"}));
        QCOMPARE(Names(list, "tv"), (QStringList{"Das Erste", "ZDF", "TVP Polonia", "Rai 1"}));
        QCOMPARE(Names(list, "radio"), QStringList{"Bayern 3"});

        // Any other name gets a list file.
        QCOMPARE(Import({path("new.cch"), "--satellite", "1"}).exitCode, 0);
        // Only satellite 1 was chosen this time, so Rai 1 is absent and Sky is still dropped.
        const Run dump = RunCli({"dump", path("new.cch")});
        QCOMPARE(dump.exitCode, 0);
        QCOMPARE(Names(QJsonDocument::fromJson(dump.out).object(), "tv"),
                 (QStringList{"Das Erste", "ZDF", "TVP Polonia"}));
    }

    // Every row imports satellite 1 only, whose listing has four TV channels and the radio channel
    // Bayern 3.
    void filters_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("tv");
        QTest::addColumn<int>("radio");
        QTest::newRow("no TV") << QStringList{"--no-tv"} << QStringList{} << 1;
        QTest::newRow("no radio") << QStringList{"--no-radio"}
                                  << QStringList{"Das Erste", "ZDF", "TVP Polonia"} << 0;
        // --scrambled lets Sky in alongside the free channels.
        QTest::newRow("scrambled") << QStringList{"--scrambled"}
                                   << QStringList{"Das Erste", "ZDF", "Sky", "TVP Polonia"} << 1;
        // Naming a system keeps only that system's channels, which also drops the radio channel.
        QTest::newRow("Conax only") << QStringList{"--crypt", "Conax"} << QStringList{"Sky"} << 0;
        QTest::newRow("Polish only")
            << QStringList{"--lang", "Polish"} << QStringList{"TVP Polonia"} << 0;
        // Several --lang options widen the choice: German keeps Das Erste, ZDF and Bayern 3,
        // English adds Sky, and --scrambled lets Sky's system pass.
        QTest::newRow("German or English, any system")
            << QStringList{"--scrambled", "--lang", "German", "--lang", "English"}
            << QStringList{"Das Erste", "ZDF", "Sky"} << 1;
    }
    void filters() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, tv);
        QFETCH(int, radio);
        const Run run = Import(QStringList{path("filtered.json"), "--satellite", "1"} + options);
        QCOMPARE(run.exitCode, 0);
        const QJsonObject list = Json(path("filtered.json"));
        QCOMPARE(Names(list, "tv"), tv);
        QCOMPARE(list.value("radio").toArray().size(), radio);
    }

    // The base list is built from the first listing. That listing is then replaced by one with Das
    // Erste again plus a new channel, Neo, and the import is added to the base with --update.
    void appendAndUpdate() {
        QCOMPARE(Import({path("base.cch"), "--satellite", "1"}).exitCode, 0);
        server.route("/192e.txt", {.body = Bytes({Service('T', "Das Erste", "28106", "011836000"),
                                                  Service('T', "Neo", "28011", "011953000")})});
        const Run run = Import(
            {path("updated.json"), "--satellite", "1", "--append", path("base.cch"), "--update"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject list = Json(path("updated.json"));
        QCOMPARE(Names(list, "tv"), (QStringList{"Das Erste", "ZDF", "TVP Polonia", "Neo"}));
        // Neo is appended after the base channels. The marks tell the cases apart: 0 for Das
        // Erste, found in both listings; 1 for ZDF, TVP Polonia and the radio channel, missing
        // from the new listing; 2 for Neo, found only in the new one.
        QCOMPARE(Marks(list, "tv"), (QList<int>{0, 1, 1, 2}));
        QCOMPARE(Marks(list, "radio"), QList<int>{1});
        initTestCase(); // the first listing again for the other cases
    }

    // Ctrl-C in the middle of a download leaves no scratch file behind.
    void anInterruptedImportLeavesNoScratchFile() {
        QTemporaryDir temporary;
        // The response stalls partway, so the tool is still downloading when the signal arrives.
        server.route("/130e.txt", {.body = Bytes({Service('T', "Rai 1", "03401", "010992000")}),
                                   .stallAfter = 10});
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The tool's scratch files go under this fresh folder, which is watched below.
        environment.insert("TMPDIR", temporary.path());
        process.setProcessEnvironment(environment);
        process.start(KAVRELIX_CLI, {"import", path("stopped.json"), "--satellite", "2",
                                     "--support-dir", dir.path()});
        // Lists the files inside each folder directly under the temporary folder.
        const auto scratchFiles = [&] {
            QStringList files;
            for (const QString& folder :
                 QDir(temporary.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                files += QDir(temporary.filePath(folder)).entryList(QDir::Files);
            return files;
        };
        // Waits, with the event loop running so the server keeps answering, until the scratch file
        // SatcoDX.tmp appears.
        QTRY_COMPARE_WITH_TIMEOUT(scratchFiles(), QStringList{"SatcoDX.tmp"}, 60000);
        ::kill(static_cast<pid_t>(process.processId()), SIGINT);
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit); // ended by the signal
        // The scratch folder is removed together with its file.
        QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(!QFile::exists(path("stopped.json")));
        initTestCase(); // the listings as they were
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("says");
        // Satellite 3 points to a path the server has no route for.
        QTest::newRow("failed download") << QStringList{"--satellite", "1", "--satellite", "3"}
                                         << "Error while downloading data from SatcoDX.";
        QTest::newRow("no satellite") << QStringList{} << "satellite";
        // The satellite list has only three entries.
        QTest::newRow("satellite out of range") << QStringList{"--satellite", "4"} << "1 to 3";
        QTest::newRow("unknown system")
            << QStringList{"--satellite", "1", "--crypt", "Nagra"} << "Nagra";
        QTest::newRow("unknown language")
            << QStringList{"--satellite", "1", "--lang", "Klingon"} << "Klingon";
        QTest::newRow("update without append")
            << QStringList{"--satellite", "1", "--update"} << "--append";
        QTest::newRow("scrambled and crypt")
            << QStringList{"--satellite", "1", "--scrambled", "--crypt", "Conax"} << "--crypt";
    }
    void refusals() {
        QFETCH(QStringList, options);
        QFETCH(QString, says);
        // Removed first, so the check at the end shows that a refused import writes no output.
        QFile::remove(path("refused.json"));
        const Run run = Import(QStringList{path("refused.json")} + options);
        // Any nonzero exit passes; the message and the absent output are what this slot checks.
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        // English throughout: no Polish word slips into a message.
        QVERIFY2(!run.err.contains(QRegularExpression("[^\\x{0}-\\x{7F}]")), qPrintable(run.err));
        QVERIFY(!QFile::exists(path("refused.json")));
    }

    void withoutSupportFiles() {
        // A fresh empty folder has no SatList.sat, and the tool must name that file in its error.
        QTemporaryDir empty;
        const Run run = RunCli(
            {"import", path("none.json"), "--satellite", "1", "--support-dir", empty.path()});
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.err.contains("SatList.sat"), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(ImportCliTest)
#include "ImportCliTest.moc"
