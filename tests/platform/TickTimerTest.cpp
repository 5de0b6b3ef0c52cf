// The protocol's pauses are minimums: a tick must never come early, also
// while other timers run, as they do in the windows.
#include "platform/QtSerialPort.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QtTest>

using namespace kavrelix;

class TickTimerTest : public QObject {
    Q_OBJECT
private slots:
    void ticksNeverComeEarly() {
        QTimer other;
        other.start(7);
        QtTickTimer timer;
        QElapsedTimer clock;
        QEventLoop loop;
        constexpr int kIntervalMs = 100;
        constexpr int kTicks = 24;
        int ticks = 0;
        qint64 shortest = std::numeric_limits<qint64>::max();
        timer.setTickHandler([&] {
            shortest = std::min(shortest, clock.nsecsElapsed());
            if (++ticks == kTicks) {
                loop.quit();
                return;
            }
            // Started at every phase of the other timer, as replies arrive.
            QThread::usleep(static_cast<unsigned long>(ticks * 3777 % 9000));
            clock.start();
            timer.start(kIntervalMs);
        });
        clock.start();
        timer.start(kIntervalMs);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(ticks, kTicks);
        QVERIFY2(shortest >= qint64(kIntervalMs) * 1000000,
                 qPrintable(QString("a tick after %1 ms").arg(shortest / 1e6)));
    }
};

QTEST_GUILESS_MAIN(TickTimerTest)
#include "TickTimerTest.moc"
