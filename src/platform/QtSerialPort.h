#pragma once

#include "model/link/SerialPort.h"

#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <functional>

namespace kavrelix {

// The receiver's serial port on QSerialPort. Receive notifications reach the
// handler one at a time: bytes that arrive while it runs (a blocking write
// lets Qt read) are announced again once it has returned.
class QtSerialPort : public QObject, public SerialPort {
    Q_OBJECT
public:
    // Bytes kept waiting at most; a receiver never sends more than a firmware
    // block or a list burst before it waits for an answer.
    static constexpr qint64 kReadBufferCap = 4 * 1024 * 1024;

    explicit QtSerialPort(QObject* parent = nullptr);

    void setReceiveHandler(std::function<void()> handler) { receiveHandler_ = std::move(handler); }
    // Called once when the device fails while open (unplugged, I/O error).
    void setFailureHandler(std::function<void(const Message&)> handler) {
        failureHandler_ = std::move(handler);
    }

    Status open(const std::string& portName, std::size_t driverQueueBytes) override;
    void close() override;
    bool isOpen() const override;
    Status write(std::span<const std::uint8_t> bytes) override;
    std::size_t bytesWaiting() const override;
    std::vector<std::uint8_t> read(std::size_t count) override;
    void clearQueues() override;
    // Kept per device for the whole program: each window has a port object of its own.
    bool lateBytesPossible() const override;
    void setLateBytesPossible(bool possible) override;

    // The message for a port that cannot be opened, naming what to do about it.
    static Message OpenErrorMessage(const QString& device, QSerialPort::SerialPortError error,
                                    const QString& detail);

private:
    Status writeFailed() const;
    MessagePart portPart() const;
    void announceBytes();
    void deviceError(QSerialPort::SerialPortError error);

    QSerialPort port_;
    std::string device_; // as the messages name it
    std::function<void()> receiveHandler_;
    std::function<void(const Message&)> failureHandler_;
    bool inHandler_ = false;
    bool announcePending_ = false;
    bool failureReported_ = false;
};

// A single-shot QTimer behind the model's TickTimer.
class QtTickTimer : public QObject, public TickTimer {
    Q_OBJECT
public:
    explicit QtTickTimer(QObject* parent = nullptr);
    void setTickHandler(std::function<void()> handler) { tickHandler_ = std::move(handler); }
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
    std::function<void()> tickHandler_;
};

} // namespace kavrelix
