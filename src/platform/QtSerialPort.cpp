#include "QtSerialPort.h"

#include <QDeadlineTimer>

namespace kavrelix {
namespace {

// How long one blocking write may take: a 84 kB stage needs 7.3 s at 115200 bit/s.
constexpr int kWriteTimeoutMs = 60000;

} // namespace

QtSerialPort::QtSerialPort(QObject* parent) : QObject(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &QtSerialPort::announceBytes);
    // Queued, so a failure is never reported from inside a write or a handler.
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::deviceError,
            Qt::QueuedConnection);
}

std::string QtSerialPort::OpenErrorMessage(const QString& device,
                                           QSerialPort::SerialPortError error,
                                           const QString& detail) {
    QString text;
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        text = QStringLiteral("The serial port %1 does not exist. Check the cable and the port "
                              "chosen in the settings.")
                   .arg(device);
        break;
    case QSerialPort::PermissionError:
        text = QStringLiteral("The serial port %1 cannot be opened: %2. It may be in use by "
                              "another program, or your user may need to be in the dialout "
                              "group (sudo usermod -aG dialout $USER, then log in again).")
                   .arg(device, detail);
        break;
    default:
        text = QStringLiteral("The serial port %1 cannot be opened: %2.").arg(device, detail);
        break;
    }
    return text.toStdString();
}

Status QtSerialPort::open(const std::string& portName, std::size_t driverQueueBytes) {
    (void)driverQueueBytes; // the platform driver sizes its own queues
    close();
    const QString device = QString::fromStdString(portName);
    port_.setPortName(device);
    port_.setBaudRate(QSerialPort::Baud115200);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.setReadBufferSize(kReadBufferCap);
    if (!port_.open(QIODevice::ReadWrite)) {
        const auto error = port_.error();
        const QString detail = port_.errorString();
        port_.clearError();
        return Status::Failure(OpenErrorMessage(device, error, detail));
    }
    // A pseudo-terminal has no modem lines and refuses to set them; that is fine.
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
    if (port_.error() == QSerialPort::UnsupportedOperationError)
        port_.clearError();
    failureReported_ = false;
    announcePending_ = false;
    return Status::Ok();
}

void QtSerialPort::close() {
    if (port_.isOpen())
        port_.close();
}

bool QtSerialPort::isOpen() const {
    return port_.isOpen();
}

Status QtSerialPort::write(std::span<const std::uint8_t> bytes) {
    if (!port_.isOpen())
        return Status::Failure("The serial port is not open.");
    const qint64 queued =
        port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (queued != static_cast<qint64>(bytes.size()))
        return Status::Failure("Writing to the serial port failed: " +
                               port_.errorString().toStdString());
    const QDeadlineTimer deadline(kWriteTimeoutMs);
    while (port_.bytesToWrite() > 0) {
        if (!port_.waitForBytesWritten(static_cast<int>(deadline.remainingTime())) ||
            deadline.hasExpired())
            return Status::Failure("Writing to the serial port failed: " +
                                   port_.errorString().toStdString());
    }
    return Status::Ok();
}

std::size_t QtSerialPort::bytesWaiting() const {
    return static_cast<std::size_t>(port_.bytesAvailable());
}

std::vector<std::uint8_t> QtSerialPort::read(std::size_t count) {
    const QByteArray bytes = port_.read(static_cast<qint64>(count));
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void QtSerialPort::clearQueues() {
    port_.clear(QSerialPort::AllDirections);
}

void QtSerialPort::announceBytes() {
    if (inHandler_) {
        announcePending_ = true;
        return;
    }
    do {
        announcePending_ = false;
        inHandler_ = true;
        if (receiveHandler_ && port_.isOpen() && port_.bytesAvailable() > 0)
            receiveHandler_();
        inHandler_ = false;
    } while (announcePending_);
}

void QtSerialPort::deviceError(QSerialPort::SerialPortError error) {
    if (error == QSerialPort::NoError || error == QSerialPort::UnsupportedOperationError ||
        error == QSerialPort::TimeoutError)
        return;
    // One message for a device that vanished, however many errors follow.
    if (failureReported_ || !port_.isOpen())
        return;
    failureReported_ = true;
    const std::string message =
        "The serial port stopped working: " + port_.errorString().toStdString();
    port_.close();
    if (failureHandler_)
        failureHandler_(message);
}

QtTickTimer::QtTickTimer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (tickHandler_)
            tickHandler_();
    });
}

} // namespace kavrelix
