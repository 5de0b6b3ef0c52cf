#pragma once

#include "gui/receiver/PortLamp.h"
#include "model/link/SerialPort.h"

namespace kavrelix {

// Passes everything to the real port and flashes the transmit lamp on each
// write and the receive lamp on each read that took bytes.
class LampedSerialPort : public SerialPort {
public:
    LampedSerialPort(SerialPort& port, PortLamp& transmit, PortLamp& receive)
        : port_(port), transmit_(transmit), receive_(receive) {}

    Status open(const std::string& portName, std::size_t driverQueueBytes) override {
        return port_.open(portName, driverQueueBytes);
    }
    void close() override { port_.close(); }
    bool isOpen() const override { return port_.isOpen(); }
    Status write(std::span<const std::uint8_t> bytes) override {
        transmit_.flash();
        return port_.write(bytes);
    }
    std::size_t bytesWaiting() const override { return port_.bytesWaiting(); }
    std::vector<std::uint8_t> read(std::size_t count) override {
        std::vector<std::uint8_t> bytes = port_.read(count);
        if (!bytes.empty())
            receive_.flash();
        return bytes;
    }
    void clearQueues() override { port_.clearQueues(); }
    bool lateBytesPossible() const override { return port_.lateBytesPossible(); }
    void setLateBytesPossible(bool possible) override { port_.setLateBytesPossible(possible); }

private:
    SerialPort& port_;
    PortLamp& transmit_;
    PortLamp& receive_;
};

} // namespace kavrelix
