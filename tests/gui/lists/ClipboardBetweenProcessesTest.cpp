// Channels copied in one running copy of the window paste into another,
// through the clipboard of a real X server.
#include "ListFixtures.h"
#include "model/listfile/ListFileCodec.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <iterator>
#include <set>

using namespace kavrelix;

namespace {

// Encodes the whole database and writes the bytes in binary. The temporary stream closes at the
// end of the statement, so the file is complete before the peer process reads it.
void WriteList(const ChannelDatabase& db, const std::string& path) {
    const std::vector<std::uint8_t> bytes = EncodeListFile(db);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Reads the whole file into memory and hands it to DecodeListFile. The codec's result is turned
// into a plain bool for QVERIFY.
bool ReadList(const std::string& path, ChannelDatabase& db) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    const std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    return static_cast<bool>(DecodeListFile(file, db));
}

} // namespace

class ClipboardBetweenProcessesTest : public QObject {
    Q_OBJECT
private slots:
    void channelsCopiedInOneCopyPasteIntoAnother() {
        // The peer needs an X server for its clipboard, so the test is skipped where xvfb-run
        // cannot be found.
        if (QStandardPaths::findExecutable("xvfb-run").isEmpty())
            QSKIP("xvfb-run is not installed");
        QTemporaryDir dir;
        const std::string source = dir.filePath("source.cch").toStdString();
        const std::string target = dir.filePath("target.cch").toStdString();
        const std::string out = dir.filePath("out.cch").toStdString();
        ChannelDatabase sample;
        fixtures::FillSampleList(sample, {3, 6, 5, 2});
        WriteList(sample, source);
        // The list as the copying window loads it.
        ChannelDatabase from;
        // Reloading from the written file makes "from" hold exactly what the copying window will
        // load.
        QVERIFY(ReadList(source, from));
        // The target knows none of the source's satellites.
        ChannelDatabase into;
        // The target gets one satellite, transponder and TV channel. The peer selects row 0 and
        // pastes before it, so the pasted channels land at rows 0 and 1 and "Own TV" moves to row
        // 2.
        SatelliteRecord own;
        own.Name.assign("Own");
        own.Position.assign("999.9");
        into.SatelliteTable.append(own);
        TransponderRecord transponder;
        transponder.Freq = 10700;
        into.TransponderTable.append(transponder);
        ChannelRecord channel;
        channel.Nazwa.assign("Own TV");
        into.TvTable.append(channel);
        WriteList(into, target);

        QProcess pair;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Forces the X platform so the clipboard really goes through the server that xvfb-run
        // starts. The "-a" option picks a free display.
        env.insert("QT_QPA_PLATFORM", "xcb");
        pair.setProcessEnvironment(env);
        pair.start("xvfb-run", {"-a", CLIPBOARD_PEER, "pair", QString::fromStdString(source),
                                QString::fromStdString(target), QString::fromStdString(out)});
        // 180 s leaves room for the peer's own two waits of 60 s each, one for the copier to
        // report and one for it to exit.
        QVERIFY(pair.waitForFinished(180000));
        // On failure, the peer's stderr, which also carries the copier's forwarded errors, becomes
        // the failure message.
        QVERIFY2(pair.exitCode() == 0, pair.readAllStandardError().constData());

        ChannelDatabase pasted;
        QVERIFY(ReadList(out, pasted));
        QVERIFY(pasted.referencesAreValid());
        QCOMPARE(pasted.TvTable.count(), 3);
        // Each satellite of the copied channels was appended once.
        std::set<std::string> copiedPositions;
        // Rows 1 and 2 are the channels the peer copies. The set keeps each satellite position
        // once, however many copied channels share it.
        for (int k = 1; k <= 2; ++k)
            copiedPositions.insert(
                from.SatelliteTable[from.TransponderTable[from.TvTable[k].TransponderIndex]
                                        .SatelliteIndex]
                    .Position.str());
        // The one extra is "Own". Each distinct satellite of the copied channels must be added
        // exactly once.
        QCOMPARE(pasted.SatelliteTable.count(), 1 + static_cast<int>(copiedPositions.size()));
        for (int k = 0; k < 2; ++k) {
            const ChannelRecord& copied = from.TvTable[1 + k];
            const ChannelRecord& arrived = pasted.TvTable[k];
            QCOMPARE(arrived.Nazwa.view(), copied.Nazwa.view());
            QCOMPARE(arrived.VPID, copied.VPID);
            // Indices differ between the two databases, so transponders and satellites are
            // compared by their values, not by index.
            const TransponderRecord& a = pasted.TransponderTable[arrived.TransponderIndex];
            const TransponderRecord& c = from.TransponderTable[copied.TransponderIndex];
            QCOMPARE(a.Freq, c.Freq);
            QCOMPARE(a.Polarity, c.Polarity);
            QCOMPARE(pasted.SatelliteTable[a.SatelliteIndex].Position.view(),
                     from.SatelliteTable[c.SatelliteIndex].Position.view());
        }
        QCOMPARE(pasted.TvTable[2].Nazwa.view(), std::string_view("Own TV"));
    }
};

QTEST_GUILESS_MAIN(ClipboardBetweenProcessesTest)
#include "ClipboardBetweenProcessesTest.moc"
