/*
 * Runs the command-line tool's image and stage commands as a separate process, then checks their
 * exit codes, messages, JSON output and the files they leave. decode-image reads a binary image,
 * either from the fixtures folder or damaged by the test, and prints the list the way dump does.
 * make-image writes an image from a list file, and encode-stages writes five stage files into a
 * folder. Each refusal must exit with 1, print nothing on standard output and leave no output file
 * or folder behind, even when the disk fills partway through.
 */
#include "CliRunner.h"
#include "model/tables/LittleEndian.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

using namespace kavrelix::testing;

// Writes a generated sample list of the given shape as a list file.
bool WriteSampleList(const QString& path, const kavrelix::fixtures::ListShape& shape) {
    return WriteAll(path, SampleListFile(shape));
}

// KAVRELIX_TEST_DATA must expand to a string literal, because it is joined to "/images/" at
// compile time.
QString Fixture(const QString& name) {
    return QStringLiteral(KAVRELIX_TEST_DATA "/images/") + name;
}

} // namespace

class ImageCliTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    void decodeImagePrintsTheListAsDumpDoes() {
        const Run run =
            RunCli({"decode-image", Fixture("kr411st-edges.bin"), "--receiver-type", "1"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        // The receiver type given on the command line comes back as ListReceiverType.
        QCOMPARE(json.value("ListReceiverType").toInt(), 1);
        const QJsonArray satellites = json.value("satellites").toArray();
        QCOMPARE(satellites.size(), 3);
        QCOMPARE(satellites[0].toObject().value("Name").toString(), QString("DVB_T"));
        QCOMPARE(satellites[2].toObject().value("Position").toString(), QString("013.0"));
        QCOMPARE(json.value("transponders").toArray()[0].toObject().value("Freq").toInt(), 474000);
        QCOMPARE(json.value("tv").toArray().size(), 2);
        QCOMPARE(json.value("radio").toArray()[0].toObject().value("TransponderIndex").toInt(), 1);
    }

    void decodeImageReportsDroppedEntriesOfADamagedImage() {
        // A damaged image still decodes with exit 0: entries that cannot be read are dropped and
        // counted on standard error.
        QByteArray image = ReadAll(Fixture("kr411-edges.bin"));
        QVERIFY(!image.isEmpty());
        image[24] = char(100);              // more satellites than the area holds
        image[24544 + 32 + 8] = char(0x40); // the radio channel: transponder 65 of 3
        QVERIFY(WriteAll(path("damaged.bin"), image));
        const Run run = RunCli({"decode-image", path("damaged.bin"), "--receiver-type", "0"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("36 satellites past the end"), qPrintable(run.err));
        QVERIFY2(run.err.contains("1 channel of a transponder"), qPrintable(run.err));
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        // The radio channel that points to a transponder the image does not have is left out.
        QCOMPARE(json.value("radio").toArray().size(), 0);
    }

    void badArgumentsAreRefusedWithAMessage() {
        // One byte more than the 0x80000 bytes make-image writes, so decode-image refuses it as
        // too large.
        QVERIFY(WriteAll(path("huge.bin"), QByteArray(0x80001, '\0')));
        QVERIFY(WriteSampleList(path("list.cch"), {5, 10, 5, 5, 0}));
        // Each case pairs arguments with part of the expected error. The third case omits
        // --receiver-type and gets the same 0-or-1 message as the bad value 2.
        const struct {
            QStringList args;
            const char* message;
        } cases[] = {
            {{"decode-image", path("huge.bin"), "--receiver-type", "0"}, "too large"},
            {{"decode-image", Fixture("kr411-edges.bin"), "--receiver-type", "2"}, "0 or 1"},
            {{"decode-image", Fixture("kr411-edges.bin")}, "0 or 1"},
            {{"make-image", path("list.cch"), path("st.bin"), "--receiver-type", "1"},
             "KAVREL KR 410/411 list"},
            {{"encode-stages", path("missing.cch"), path("out"), "--receiver-type", "0"},
             "Cannot open"},
        };
        for (const auto& c : cases) {
            const Run run = RunCli(c.args);
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains(c.message), qPrintable(run.err));
            QVERIFY(run.out.isEmpty());
        }
        // Neither the refused image nor the refused stage folder was created.
        QVERIFY(!QFile::exists(path("st.bin")));
        QVERIFY(!QDir(path("out")).exists());
    }

    void encodeStagesRefusesAListPastTheTransferLimits() {
        // 2000 TV and 814 radio channels make 2814, one more than the 2813 the transfer allows.
        QVERIFY(WriteSampleList(path("big.cch"), {10, 20, 2000, 814, 0}));
        const Run run =
            RunCli({"encode-stages", path("big.cch"), path("big"), "--receiver-type", "0"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("Can't transfer more than 2813 channels"), qPrintable(run.err));
        // The refusal comes before any stage is written.
        QVERIFY(!QFile::exists(path("big/stage1.bin")));
    }

    // A disk that fills up at stage 2 (a file-size limit stands in for it):
    // no stage is left behind, and stages already there stay as they were.
    void encodeStagesOnAFullDiskLeavesNothingBehind() {
        // The loop below runs once for an output folder that does not exist yet and once for one
        // holding an older stage1.bin.
        QVERIFY(WriteSampleList(path("st.cch"), {4, 9, 6, 0, 1}));
        QVERIFY(QDir().mkpath(path("kept")));
        QVERIFY(WriteAll(path("kept/stage1.bin"), "old stage 1"));
        for (const QString& out : {path("new"), path("kept")}) {
            // bash -c takes the word after the script as $0, so the script runs the CLI with the
            // remaining arguments. exec replaces the shell, so the CLI inherits the limit of 4
            // blocks of 1024 bytes (4096 bytes). Stage 1, at 640 bytes, fits; stage 2, at 18060
            // bytes, does not.
            const Run run =
                RunProgram("bash", {"-c", "ulimit -f 4; exec \"$0\" \"$@\"", KAVRELIX_CLI,
                                    "encode-stages", path("st.cch"), out, "--receiver-type", "1"});
            QVERIFY2(run.exitCode == 1, qPrintable(run.err));
            QVERIFY2(run.err.contains("stage2.bin"), qPrintable(run.err));
        }
        // A folder that did not exist before is not created.
        QVERIFY(!QFileInfo::exists(path("new")));
        QCOMPARE(
            QDir(path("kept")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"stage1.bin"});
        QCOMPARE(ReadAll(path("kept/stage1.bin")), QByteArray("old stage 1"));
        // No entry whose name begins with .stages- is left beside the output folders.
        QCOMPARE(QDir(dir.path()).entryList({".stages-*"}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    void encodeStagesWritesTheFiveStagesWithTheirHeaders() {
        // The shape gives 9 transponders, 6 TV channels and 0 radio channels, with receiver type
        // 1.
        QVERIFY(WriteSampleList(path("st.cch"), {4, 9, 6, 0, 1}));
        const Run run =
            RunCli({"encode-stages", path("st.cch"), path("stages"), "--receiver-type", "1"});
        QCOMPARE(run.exitCode, 0);
        const QByteArray stage1 = ReadAll(path("stages/stage1.bin"));
        QCOMPARE(stage1.size(), 640);
        QCOMPARE(ReadAll(path("stages/stage2.bin")).size(), 18060);
        const QByteArray stage3 = ReadAll(path("stages/stage3.bin"));
        // Stages 3 to 5 start with a 12-byte header: 8 fixed bytes, then the record count in 4
        // bytes, low byte first. One record per entry follows, here 9 records of 11 bytes.
        QCOMPARE(stage3.size(), 12 + 9 * 11);
        QCOMPARE(stage3.left(12), QByteArray("shenzhou\x09\0\0\0", 12));
        // 6 TV channels of 30 bytes each.
        QCOMPARE(ReadAll(path("stages/stage4.bin")).size(), 12 + 6 * 30);
        // With no radio channels only the header is left, carrying a count of 0.
        QCOMPARE(ReadAll(path("stages/stage5.bin")), QByteArray("shenzhou\0\0\0\0", 12));
    }

    void makeImageThenDecodeImageGivesTheListBack() {
        QVERIFY(WriteSampleList(path("list.cch"), {6, 30, 20, 10, 0}));
        const Run made =
            RunCli({"make-image", path("list.cch"), path("image.bin"), "--receiver-type", "0"});
        QCOMPARE(made.exitCode, 0);
        // The image always has the fixed size of 0x80000 bytes.
        QCOMPARE(ReadAll(path("image.bin")).size(), 0x80000);
        const Run decoded = RunCli({"decode-image", path("image.bin"), "--receiver-type", "0"});
        QCOMPARE(decoded.exitCode, 0);
        // Dumping the source list gives the reference that sampled fields of the decoded image are
        // compared against.
        const Run dumped = RunCli({"dump", path("list.cch")});
        const QJsonObject image = QJsonDocument::fromJson(decoded.out).object();
        const QJsonObject list = QJsonDocument::fromJson(dumped.out).object();
        QCOMPARE(image.value("satellites").toArray().size(), 6);
        QCOMPARE(image.value("transponders").toArray()[7].toObject().value("Freq"),
                 list.value("transponders").toArray()[7].toObject().value("Freq"));
        QCOMPARE(image.value("radio").toArray()[9].toObject().value("ChID"),
                 list.value("radio").toArray()[9].toObject().value("ChID"));
        QCOMPARE(image.value("satellites").toArray()[3].toObject().value("Name"),
                 list.value("satellites").toArray()[3].toObject().value("Name"));
    }
};

QTEST_GUILESS_MAIN(ImageCliTest)
#include "ImageCliTest.moc"
