#pragma once

#include "model/texts/Status.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kavrelix {

// The serial port as the exchanges with the receiver use it. The platform
// opens it at 115200 bit/s, 8N1, no flow control, DTR and RTS inactive, and
// delivers its notifications to the exchange that owns it, one at a time.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    // `portName` is "COM1" to "COM4" or a device path; the failure message is
    // the platform's own. `driverQueueBytes` is 1024, or 4096 for a firmware upload.
    virtual Status open(const std::string& portName, std::size_t driverQueueBytes) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Returns once every byte is written; a failure means the device is gone.
    virtual Status write(std::span<const std::uint8_t> bytes) = 0;
    virtual std::size_t bytesWaiting() const = 0;
    // Takes up to `count` waiting bytes out of the input queue.
    virtual std::vector<std::uint8_t> read(std::size_t count) = 0;
    virtual void clearQueues() = 0;

    // Whether the last exchange on this device, with any port object of the
    // program, ended early (cancelled or failed): the receiver may still be
    // sending what it was asked for, so the next one waits for a quiet line.
    virtual bool lateBytesPossible() const = 0;
    virtual void setLateBytesPossible(bool possible) = 0;
};

// A single-shot message timer; each exchange restarts it after every event.
class TickTimer {
public:
    virtual ~TickTimer() = default;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
};

} // namespace kavrelix
