// A list read cancelled in the middle of a burst, with the real serial adapter
// against kavrel-sim on a pseudo-terminal: the rest of that burst must never
// reach the next read, however often it happens.
#include "ListFixtures.h"
#include "Simulator.h"
#include "model/link/ListTransfer.h"
#include "model/listfile/ListFileCodec.h"
#include "model/receiver/ReceiverMemory.h"
#include "platform/QtSerialPort.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

using namespace kavrelix;
using kavrelix::testing::Simulator;

// One list transfer on the real port, as a window runs it.
class Exchange : public ExchangeEvents {
public:
    Exchange() {
        port.setReceiveHandler([this] { transfer.bytesArrived(); });
        port.setFailureHandler([this](const Message& m) { transfer.portFailed(m); });
        timer.setTickHandler([this] { transfer.tick(); });
    }

    void progress(int value) override {
        // The moment a block request has gone out is when the receiver starts
        // its next burst: cancelling then leaves that burst on its way.
        if (value == cancelAtProgress)
            QTimer::singleShot(0, [this] { transfer.abandon(); });
    }
    void finished(bool succeeded) override {
        done = true;
        succeededLast = succeeded;
    }

    QtSerialPort port;
    QtTickTimer timer;
    ListTransfer transfer{port, timer, *this};
    int cancelAtProgress = -1;
    bool done = false;
    bool succeededLast = false;
};

} // namespace

class CancelledReadTest : public QObject {
    Q_OBJECT
private slots:
    void aCancelledReadNeverPoisonsTheNextOne() {
        QTemporaryDir dir;
        auto list = std::make_unique<ChannelDatabase>();
        fixtures::FillSampleList(*list, {6, 60, 200, 80, 1});
        {
            const std::vector<std::uint8_t> bytes = EncodeListFile(*list);
            QFile file(dir.filePath("list.cch"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<qint64>(bytes.size()));
        }
        ReceiverMemory memory(1);
        QVERIFY(memory.LoadList(*list));
        const std::span<const std::uint8_t> image = memory.image();
        Simulator sim(dir.path(), {"--receiver-type", "1", "--list", dir.filePath("list.cch")});
        QVERIFY(!sim.device().isEmpty());

        // Two whole bursts come in before the second request goes out.
        constexpr std::size_t kTwoBursts = 2 * WorkBuffer::kSize / 65;
        for (int round = 0; round < 20; ++round) {
            Exchange cancelled;
            cancelled.cancelAtProgress = 20;
            QVERIFY(cancelled.transfer.start(ListTransfer::Mode::Read, sim.device().toStdString()));
            QTRY_VERIFY_WITH_TIMEOUT(cancelled.done, 30000);
            QVERIFY2(!cancelled.succeededLast, qPrintable(sim.log()));
            const WorkBuffer& received = cancelled.transfer.received();
            QVERIFY2(received.BufferPos - 1 >= kTwoBursts, qPrintable(QString::number(round)));
            QVERIFY2(
                std::equal(image.begin(), image.begin() + kTwoBursts, received.bytes.begin()),
                qPrintable(QString("round %1: the read did not start with the image").arg(round)));
        }

        // And a whole read after all that is the receiver's image, byte for byte.
        Exchange whole;
        QVERIFY(whole.transfer.start(ListTransfer::Mode::Read, sim.device().toStdString()));
        QTRY_VERIFY_WITH_TIMEOUT(whole.done, 60000);
        QVERIFY2(whole.succeededLast, qPrintable(sim.log()));
        const WorkBuffer& received = whole.transfer.received();
        QCOMPARE(received.BufferPos - 1, image.size());
        QVERIFY(std::equal(image.begin(), image.end(), received.bytes.begin()));
    }
};

QTEST_GUILESS_MAIN(CancelledReadTest)
#include "CancelledReadTest.moc"
