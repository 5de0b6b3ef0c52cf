// The serial link end to end: kavrelix-cli, with the program's exchanges and
// the Qt serial adapter, against kavrel-sim on a pseudo-terminal.
#include "CliRunner.h"
#include "Simulator.h"
#include "model/link/FirmwareImage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

using namespace kavrelix::testing;

// Builds a firmware file of kFirmwareFileSize bytes whose content depends on position, so any
// misplaced or dropped byte changes a comparison.
QByteArray FirmwareFile(const char* signature) {
    QByteArray file(static_cast<qsizetype>(kavrelix::kFirmwareFileSize), '\0');
    for (qsizetype i = 0; i < file.size(); ++i)
        file[i] = static_cast<char>(i * 13 + i / 4096);
    // The first 13 bytes become the signature; firmwareReadAndWrite expects the simulator's flash
    // to hold the file without them.
    file.replace(0, 13, signature);
    return file;
}

// Where each channel of a list stands: its name, its PIDs, and the transponder
// and satellite it is on, as the receiver keeps them (no FEC; names without
// their padding).
QStringList Placements(const QByteArray& dump) {
    const QJsonObject list = QJsonDocument::fromJson(dump).object();
    const QJsonArray transponders = list["transponders"].toArray();
    const QJsonArray satellites = list["satellites"].toArray();
    QStringList placements;
    for (const char* table : {"tv", "radio"})
        for (const QJsonValue value : list[table].toArray()) {
            const QJsonObject channel = value.toObject();
            // TransponderIndex and then SatelliteIndex pick entries from the other arrays. A
            // channel that lands on a different transponder or satellite after a round trip
            // therefore gives a different line.
            const QJsonObject transponder =
                transponders[channel["TransponderIndex"].toInt()].toObject();
            const QJsonObject satellite =
                satellites[transponder["SatelliteIndex"].toInt()].toObject();
            placements << QString("%1 %2 %3/%4/%5/%6 on %7 %8 %9 %10 at %11 %12")
                              .arg(table, channel["Nazwa"].toString().remove(QChar(0)).trimmed())
                              .arg(channel["ChID"].toInt())
                              .arg(channel["VPID"].toInt())
                              .arg(channel["APID"].toInt())
                              .arg(channel["PRC"].toInt())
                              .arg(channel["TXT"].toInt())
                              .arg(transponder["Freq"].toInt())
                              .arg(transponder["Polarity"].toInt())
                              .arg(transponder["SR"].toInt())
                              .arg(transponder["SatelliteIndex"].toInt())
                              .arg(satellite["Position"].toString())
                              .arg(satellite["West"].toInt());
        }
    // One line per channel, TV first and then radio, each in table order, so comparing two such
    // lists checks placement and order together.
    return placements;
}

} // namespace

class ReceiverLinkTest : public QObject {
    Q_OBJECT

private slots:
    // The row value is the receiver type passed to both the simulator and the CLI.
    void listWriteThenReadGivesTheReceiversImage_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("KR 410/411") << 0;
        QTest::newRow("KR 411 ST") << 1;
    }
    void listWriteThenReadGivesTheReceiversImage() {
        QFETCH(int, type);
        QTemporaryDir dir;
        const QString t = QString::number(type);
        Simulator sim(dir.path(), {"--receiver-type", t, "--split"});
        QVERIFY(!sim.device().isEmpty());
        // SampleListFile's last value is the list's receiver type, narrowed to a byte to match the
        // row.
        QVERIFY(WriteAll(dir.filePath("list.cch"),
                         SampleListFile({12, 300, 200, 60, static_cast<std::uint8_t>(type)})));

        // Writes and then reads back over the same pseudo-terminal; on failure, the CLI's stderr
        // and the simulator log are printed.
        const Run write = RunCli(
            {"write", "--port", sim.device(), "--receiver-type", t, dir.filePath("list.cch")});
        QVERIFY2(write.exitCode == 0, qPrintable(write.err + sim.log()));
        const Run read = RunCli(
            {"read", "--port", sim.device(), "--receiver-type", t, dir.filePath("back.cch")});
        QVERIFY2(read.exitCode == 0, qPrintable(read.err + sim.log()));

        // What came over the wire is what the receiver's memory holds for that
        // list, saved as a list file.
        QCOMPARE(RunCli({"make-image", dir.filePath("list.cch"), dir.filePath("image.bin"),
                         "--receiver-type", t})
                     .exitCode,
                 0);
        // The expected file is built without the link. make-image gives the memory image the list
        // becomes, decode-image turns that image into JSON, and build makes a list file from the
        // JSON. The read-back must equal this byte for byte, not the list that was written.
        const Run decoded =
            RunCli({"decode-image", dir.filePath("image.bin"), "--receiver-type", t});
        QCOMPARE(decoded.exitCode, 0);
        QVERIFY(WriteAll(dir.filePath("expected.json"), decoded.out));
        QCOMPARE(
            RunCli({"build", dir.filePath("expected.json"), dir.filePath("expected.cch")}).exitCode,
            0);
        QCOMPARE(ReadAll(dir.filePath("back.cch")), ReadAll(dir.filePath("expected.cch")));
    }

    // A list the check passes comes back from the receiver with every channel
    // where it was; one it refuses is not sent at all.
    void whatTheCheckPassesComesBackInPlace_data() {
        // edit holds "transponder", a 1-based transponder number and "SR=value". refusal is the
        // message check and write must both report, and is empty when the list must pass.
        QTest::addColumn<QStringList>("edit");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the sample list") << QStringList{} << QString();
        QTest::newRow("terrestrial transponders of the DVB-T entry")
            << QStringList{"transponder", "1", "SR=0"} << QString();
        QTest::newRow("a satellite transponder with a terrestrial SR")
            << QStringList{"transponder", "2", "SR=0"}
            << "Transponder 2: Only a terrestrial transponder of the DVB-T entry has SR 0";
    }
    void whatTheCheckPassesComesBackInPlace() {
        QFETCH(QStringList, edit);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        Simulator sim(dir.path(), {"--receiver-type", "1"});
        QVERIFY(!sim.device().isEmpty());
        const QString sample = KAVRELIX_DATA_DIR "/samples/KR411ST-sample.cch";
        const QString list = dir.filePath("list.cch");
        if (edit.isEmpty()) {
            QVERIFY(QFile::copy(sample, list));
        } else {
            // The editor refuses such an SR; a list file can still hold one.
            QVERIFY(WriteAll(dir.filePath("list.json"), RunCli({"dump", sample}).out));
            QJsonObject json = QJsonDocument::fromJson(ReadAll(dir.filePath("list.json"))).object();
            QJsonArray transponders = json["transponders"].toArray();
            // The 1-based number becomes an index, and mid(3) drops "SR=", leaving the value to
            // set.
            QJsonObject transponder = transponders[edit[1].toInt() - 1].toObject();
            transponder["SR"] = edit[2].mid(3).toInt();
            // What a list file keeps of a transponder in the terrestrial form.
            transponder["FEC"] = 0;
            transponder["Polarity"] = 0;
            transponders[edit[1].toInt() - 1] = transponder;
            json["transponders"] = transponders;
            QVERIFY(WriteAll(dir.filePath("list.json"), QJsonDocument(json).toJson()));
            QCOMPARE(RunCli({"build", dir.filePath("list.json"), list}).exitCode, 0);
        }

        // Both commands run for every row, so the refusal branch can check that they agree.
        const Run check = RunCli({"check", list});
        const Run write = RunCli({"write", "--port", sim.device(), "--receiver-type", "1", list});
        if (!refusal.isEmpty()) {
            QCOMPARE(check.exitCode, 1);
            QVERIFY2(check.out.contains(refusal.toUtf8()), check.out.constData());
            QCOMPARE(write.exitCode, 1);
            QVERIFY2(write.err.contains(refusal), qPrintable(write.err));
            // The simulator log never shows a list write starting, so the refused list is stopped
            // before anything reaches the port.
            QVERIFY2(!sim.log().contains("list write started"), qPrintable(sim.log()));
            return;
        }
        QCOMPARE(check.exitCode, 0);
        QVERIFY2(write.exitCode == 0, qPrintable(write.err + sim.log()));
        const Run read = RunCli(
            {"read", "--port", sim.device(), "--receiver-type", "1", dir.filePath("back.cch")});
        QVERIFY2(read.exitCode == 0, qPrintable(read.err + sim.log()));
        // Dumps of the sent list and of the read-back file become placement lines. The non-empty
        // check keeps an empty dump from passing the comparison.
        const QStringList sent = Placements(RunCli({"dump", list}).out);
        QVERIFY(!sent.isEmpty());
        QCOMPARE(Placements(RunCli({"dump", dir.filePath("back.cch")}).out), sent);
    }

    void writeRefusesTheReceiversPlaceholderSatelliteNameAndSendsNothing() {
        QTemporaryDir dir;
        Simulator sim(dir.path(), {"--receiver-type", "0"});
        QVERIFY(!sim.device().isEmpty());
        auto list = std::make_unique<kavrelix::ChannelDatabase>();
        kavrelix::fixtures::FillSampleList(*list, {4, 8, 6, 2, 0});
        // Satellite index 1 gets the name "New Satno a". The write must then exit with 1, name it
        // as satellite 2, and start no list write.
        list->SatelliteTable[1].Name.assign("New Satno a");
        const std::vector<std::uint8_t> bytes = kavrelix::EncodeListFile(*list);
        QVERIFY(WriteAll(dir.filePath("list.cch"),
                         QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                    static_cast<qsizetype>(bytes.size()))));

        const Run write = RunCli(
            {"write", "--port", sim.device(), "--receiver-type", "0", dir.filePath("list.cch")});
        QCOMPARE(write.exitCode, 1);
        QVERIFY2(write.err.contains("Satellite 2 is named \"New Satno a\""), qPrintable(write.err));
        QVERIFY2(!sim.log().contains("list write started"), qPrintable(sim.log()));
    }

    void firmwareReadAndWrite() {
        QTemporaryDir dir;
        Simulator sim(dir.path(), {"--receiver-type", "1"});
        QVERIFY(WriteAll(dir.filePath("new.bin"), FirmwareFile("SZ_RomFtaAMD1")));
        const Run write = RunCli({"firmware-write", "--port", sim.device(), "--receiver-type", "1",
                                  dir.filePath("new.bin")});
        QVERIFY2(write.exitCode == 0, qPrintable(write.err));
        QVERIFY(write.err.contains("Firmware transferred"));
        // The simulator's flash.bin holds the file without its 13 signature bytes, while
        // firmware-read returns the whole file, signature included.
        QCOMPARE(ReadAll(dir.filePath("flash.bin")), FirmwareFile("SZ_RomFtaAMD1").mid(13));

        const Run read = RunCli({"firmware-read", "--port", sim.device(), "--receiver-type", "1",
                                 dir.filePath("rom.bin")});
        QVERIFY2(read.exitCode == 0, qPrintable(read.err));
        QCOMPARE(ReadAll(dir.filePath("rom.bin")), FirmwareFile("SZ_RomFtaAMD1"));
    }

    void remoteKey() {
        QTemporaryDir dir;
        Simulator sim(dir.path(), {"--receiver-type", "0"});
        // QTRY polls the simulator log until the key shows up; an unknown key name gives a
        // non-zero exit.
        QCOMPARE(RunCli({"key", "--port", sim.device(), "POWER"}).exitCode, 0);
        QTRY_VERIFY(sim.log().contains("key POWER"));
        QVERIFY(RunCli({"key", "--port", sim.device(), "NOPE"}).exitCode != 0);
    }

    void portThatCannotBeOpenedGivesOneMessage() {
        QTemporaryDir dir;
        // A list read and a firmware read must both fail the same way on a port path that does not
        // exist.
        for (const QString command : {"read", "firmware-read"}) {
            const Run run = RunCli({command, "--port", "/dev/kavrelix-no-such-port",
                                    "--receiver-type", "0", dir.filePath("out.bin")});
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains("/dev/kavrelix-no-such-port does not exist"),
                     qPrintable(run.err));
            // The message appears exactly once, so no second layer repeats it.
            QCOMPARE(run.err.count("does not exist"), 1);
            // on a line of its own, not after the progress
            QVERIFY2(run.err.chopped(1).section('\n', -1).startsWith("kavrelix-cli " + command),
                     qPrintable(run.err));
            // A failed read creates no output file.
            QVERIFY(!QFile::exists(dir.filePath("out.bin")));
        }
    }

    // A receiver whose replies the program could not understand still
    // answers the next exchange.
    void aFailedWriteLeavesTheReceiverReadable_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("garbage replies") << "--garbage";
        QTest::newRow("wrong codes") << "--wrong-code";
    }
    void aFailedWriteLeavesTheReceiverReadable() {
        QFETCH(QString, fault);
        QTemporaryDir dir;
        Simulator sim(dir.path(), {"--receiver-type", "0", fault});
        QVERIFY(!sim.device().isEmpty());
        QVERIFY(WriteAll(dir.filePath("list.cch"), SampleListFile({4, 40, 30, 10, 0})));
        // Under the row's fault the write fails with exit code 1. The read that follows must still
        // succeed, and the simulator log must show the write abandoned.
        QCOMPARE(RunCli({"write", "--port", sim.device(), "--receiver-type", "0",
                         dir.filePath("list.cch")})
                     .exitCode,
                 1);
        const Run read = RunCli(
            {"read", "--port", sim.device(), "--receiver-type", "0", dir.filePath("out.cch")});
        QVERIFY2(read.exitCode == 0, qPrintable(read.err + sim.log()));
        QVERIFY(sim.log().contains("list write abandoned"));
    }

    void faultsEndWithTheirMessage_data() {
        QTest::addColumn<QStringList>("simOptions");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("limitSeconds"); // the exchange's own timeout
        const QString noAnswer = QString("No response from the receiver");
        const QString connection = QString("Connection problem on COM");
        const QString interrupted = QString("The transfer was interrupted");
        // For rows with a positive limit, the run must take at least the limit less 0.5 s and
        // under the limit plus 10 s. For example, a silent read must run between 1.6 s and 12.1 s.
        QTest::newRow("read, silent") << QStringList{"--silent"} << "read" << noAnswer << 2.1;
        QTest::newRow("read, silent after 10 bursts")
            << QStringList{"--silent-after", "10"} << "read" << noAnswer << 2.1;
        QTest::newRow("write, silent") << QStringList{"--silent"} << "write" << noAnswer << 4.4;
        QTest::newRow("write, garbage") << QStringList{"--garbage"} << "write" << noAnswer << 4.4;
        QTest::newRow("write, wrong code")
            << QStringList{"--wrong-code"} << "write" << noAnswer << 4.4;
        QTest::newRow("write, two replies at once")
            << QStringList{"--double"} << "write" << noAnswer << 4.4;
        QTest::newRow("write, silent after 3 stages")
            << QStringList{"--silent-after", "3"} << "write" << noAnswer << 4.4;
        QTest::newRow("firmware read, silent")
            << QStringList{"--silent"} << "firmware-read" << connection << 3.0;
        QTest::newRow("firmware read, silent after 5 blocks")
            << QStringList{"--silent-after", "5"} << "firmware-read" << interrupted << 3.0;
        QTest::newRow("firmware write, silent")
            << QStringList{"--silent"} << "firmware-write" << connection << 5.5;
        // Rows with 0.0 fail on a reply rather than a timeout, so only the 10 s upper bound
        // applies.
        QTest::newRow("firmware write, other receiver")
            << QStringList{"--other-identity"} << "firmware-write"
            << "This firmware is not meant for this receiver" << 0.0;
        QTest::newRow("firmware write, wrong acknowledgement")
            << QStringList{"--bad-ack-at", "3"} << "firmware-write"
            << "Wrong answer from the receiver" << 0.0;
        QTest::newRow("read, device vanishes") << QStringList{"--vanish-after", "5"} << "read"
                                               << "serial port" << 0.0;
        QTest::newRow("write, device vanishes") << QStringList{"--vanish-after", "2"} << "write"
                                                << "serial port" << 0.0;
        // With the device gone after 4 stages, the message reports 5 of 5 stages sent and 4
        // acknowledged, and tells the user to read the list.
        QTest::newRow("write, device vanishes after the last stage")
            << QStringList{"--vanish-after", "4"} << "write"
            << "Stages of the write sent: 5 of 5; acknowledged by the receiver: 4. Read the list"
            << 0.0;
    }
    void faultsEndWithTheirMessage() {
        QFETCH(QStringList, simOptions);
        QFETCH(QString, command);
        QFETCH(QString, message);
        QFETCH(double, limitSeconds);
        QTemporaryDir dir;
        // Each row's fault options are appended after the receiver type.
        Simulator sim(dir.path(), QStringList{"--receiver-type", "0"} + simOptions);
        QVERIFY(!sim.device().isEmpty());
        QVERIFY(WriteAll(dir.filePath("list.cch"), SampleListFile({4, 40, 30, 10, 0})));
        QVERIFY(WriteAll(dir.filePath("rom.bin"), FirmwareFile("SZ_RomFtaSST1")));
        // Write commands take their input file, list.cch or rom.bin, while reads write to out.bin.
        // The content is captured before the run to show that a failed exchange leaves the file
        // unchanged.
        const bool writes = command == "write" || command == "firmware-write";
        const QString file =
            dir.filePath(writes ? (command == "write" ? "list.cch" : "rom.bin") : "out.bin");
        const QByteArray before = ReadAll(file);

        const Run run = RunCli({command, "--port", sim.device(), "--receiver-type", "0", file});
        QVERIFY2(run.exitCode == 1, qPrintable(run.err));
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // The message appears exactly once in stderr.
        QCOMPARE(run.err.count(message), 1);
        // Within the exchange's own timeout and a margin for a slow machine.
        QVERIFY2(run.seconds < limitSeconds + 10, qPrintable(QString::number(run.seconds)));
        // The lower bound shows the CLI waited out its own timeout instead of giving up early;
        // rows with 0.0 skip it.
        if (limitSeconds > 0)
            QVERIFY2(run.seconds >= limitSeconds - 0.5, qPrintable(QString::number(run.seconds)));
        QCOMPARE(ReadAll(file), before);
        // A failed read leaves no out.bin behind.
        if (!writes)
            QVERIFY(!QFile::exists(file));
        // The port can be opened again for the next exchange.
        if (!simOptions.contains("--vanish-after"))
            QCOMPARE(RunCli({"key", "--port", sim.device(), "OK"}).exitCode, 0);
    }
};

QTEST_GUILESS_MAIN(ReceiverLinkTest)
#include "ReceiverLinkTest.moc"
