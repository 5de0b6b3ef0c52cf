#pragma once

// kavrel-sim on a pseudo-terminal for the tests that talk to a receiver.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kavrelix::testing {

// Starts the simulator with its memory and flash in `folder`; device() is the
// pseudo-terminal it printed, empty when it did not start.
class Simulator {
public:
    Simulator(const QString& folder, const QStringList& options) {
        process_.setProgram(KAVREL_SIM);
        process_.setArguments(
            QStringList{"--memory", folder + "/memory.bin", "--flash", folder + "/flash.bin"} +
            options);
        process_.start();
        if (process_.waitForStarted() && process_.waitForReadyRead(10000))
            device_ = QString::fromUtf8(process_.readLine()).trimmed();
    }
    ~Simulator() {
        process_.kill();
        process_.waitForFinished();
    }
    const QString& device() const { return device_; }
    QString log() {
        process_.waitForReadyRead(200);
        log_ += QString::fromUtf8(process_.readAllStandardError());
        return log_;
    }

private:
    QProcess process_;
    QString device_;
    QString log_;
};

} // namespace kavrelix::testing
