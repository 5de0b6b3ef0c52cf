/*
 * Puts the model's SerialPort on a QSerialPort set to 115200 bit/s, 8 data bits, no parity, one
 * stop bit and no flow control. Writes block until Qt has sent every byte or the time allowed has
 * passed. Qt's readyRead reaches the receive handler through announceBytes, which never nests it.
 * errorOccurred arrives queued at deviceError, which closes the port and reports once per open.
 * The late-bytes mark lives in one set of device names that all port objects share.
 */
#include "platform/QtSerialPort.h"

#include "model/texts/TextKey.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrelix {
namespace {

// How long one blocking write may take: a 84 kB stage needs 7.3 s at 115200 bit/s.
constexpr int kWriteTimeoutMs = 60000;

// True only when the path exists and, after symbolic links are followed, names a character device.
bool IsCharacterDevice(const QString& device) {
    struct stat info {};
    return ::stat(QFile::encodeName(device).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

// Asks the system whether this process may read and write the device node, without opening it.
bool MayReadAndWrite(const QString& device) {
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
}

} // namespace

QtSerialPort::QtSerialPort(QObject* parent) : QObject(parent) {
    connect(&port_, &QSerialPort::readyRead, this, &QtSerialPort::announceBytes);
    // Queued, so a failure is never reported from inside a write or a handler.
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::deviceError,
            Qt::QueuedConnection);
}

Message QtSerialPort::OpenErrorMessage(const QString& device, QSerialPort::SerialPortError error,
                                       const QString& detail) {
    const MessagePart port = Native(QFile::encodeName(device).toStdString());
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return {TextKey::PortMissing, {port}};
    case QSerialPort::PermissionError:
        // The device's lock file is refused the same way: a port the user may
        // open is held by someone else.
        return {MayReadAndWrite(device) ? TextKey::PortBusy : TextKey::PortNoPermission, {port}};
    case QSerialPort::UnsupportedOperationError:
        return {TextKey::PortNotSerial, {port}};
    default:
        // A path that exists but is no character device, such as a regular file, counts as not
        // serial; any other failure passes Qt's own text along.
        if (QFileInfo::exists(device) && !IsCharacterDevice(device))
            return {TextKey::PortNotSerial, {port}};
        return {TextKey::PortCannotOpen, {port, Native(detail.toLocal8Bit().toStdString())}};
    }
}

namespace {

// The devices whose last exchange ended early.
std::set<std::string>& DevicesWithLateBytes() {
    static std::set<std::string> devices;
    return devices;
}

} // namespace

bool QtSerialPort::lateBytesPossible() const {
    return DevicesWithLateBytes().contains(device_);
}

// Keyed by the name given to the last open; a port never opened uses the empty name.
void QtSerialPort::setLateBytesPossible(bool possible) {
    if (possible)
        DevicesWithLateBytes().insert(device_);
    else
        DevicesWithLateBytes().erase(device_);
}

Status QtSerialPort::open(const std::string& portName, std::size_t driverQueueBytes) {
    (void)driverQueueBytes; // the platform driver sizes its own queues
    close();
    const QString device = QString::fromStdString(portName);
    device_ = portName;
    port_.setPortName(device);
    port_.setBaudRate(QSerialPort::Baud115200);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.setReadBufferSize(kReadBufferCap);
    if (!port_.open(QIODevice::ReadWrite)) {
        // The error and its text are taken before clearError resets them.
        const auto error = port_.error();
        const QString detail = port_.errorString();
        port_.clearError();
        return Status::Failure(OpenErrorMessage(device, error, detail));
    }
    // A pseudo-terminal has no modem lines and refuses to set them; that is fine.
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
    // Cleared so that the refused modem-line call is not left as the port's current error.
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
        return Status::Failure(TextKey::PortNotOpen);
    const qint64 queued =
        port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    // Qt must take the whole block into its write buffer; a partial take counts as a failed write
    // and is not retried.
    if (queued != static_cast<qint64>(bytes.size()))
        return writeFailed();
    // One deadline for the whole loop: each wait gets only the time left, so all the waits
    // together stay within kWriteTimeoutMs.
    const QDeadlineTimer deadline(kWriteTimeoutMs);
    while (port_.bytesToWrite() > 0) {
        if (!port_.waitForBytesWritten(static_cast<int>(deadline.remainingTime())) ||
            deadline.hasExpired())
            return writeFailed();
    }
    return Status::Ok();
}

Status QtSerialPort::writeFailed() const {
    return Status::Failure(TextKey::PortWriteFailed, {portPart()});
}

MessagePart QtSerialPort::portPart() const {
    return Native(device_);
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

// Runs the handler one call at a time. A readyRead that comes while it runs, as during a blocking
// write, only sets a flag. The loop then runs the handler again after it returns, for as long as
// such flags were set. The handler is skipped once the port is closed or its bytes were already
// read.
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
    const Message message{TextKey::PortStopped, {portPart()}};
    // Closed before the handler runs, so the handler finds the port closed and the checks above
    // drop any errors still queued.
    port_.close();
    if (failureHandler_)
        failureHandler_(message);
}

QtTickTimer::QtTickTimer(QObject* parent) : QObject(parent) {
    // Each start gives one tick at most; the handler must start the timer again for the next.
    timer_.setSingleShot(true);
    // Coarse timers fire up to 5 % early; the protocol's pauses are minimums.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (tickHandler_)
            tickHandler_();
    });
}

} // namespace kavrelix
