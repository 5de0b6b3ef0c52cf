#pragma once

#include "LinkMessage.h"
#include "SerialPort.h"

#include <optional>
#include <span>
#include <string>

namespace kavrelix {

// What every exchange with the receiver shares: its port, its timer, the
// window it reports to, and one way to end.
class PortExchange {
public:
    PortExchange(SerialPort& port, TickTimer& timer, ExchangeEvents& events)
        : port_(port), timer_(timer), events_(events) {}
    virtual ~PortExchange() = default;

    bool running() const { return running_; }

    // The device failed or vanished: the exchange ends with that one message.
    void portFailed(const std::string& message) {
        if (running_)
            finish(false, LinkMessage{std::nullopt, message});
    }
    // The window was closed while the exchange ran.
    void abandon() {
        if (running_)
            finish(false, std::nullopt);
    }

protected:
    Status openPort(const std::string& portName, std::size_t driverQueueBytes) {
        Status opened = port_.open(portName, driverQueueBytes);
        running_ = opened.ok();
        return opened;
    }

    // False when the write failed, in which case the exchange has ended.
    bool send(std::span<const std::uint8_t> bytes) {
        if (Status written = port_.write(bytes); !written) {
            portFailed(written.message());
            return false;
        }
        return true;
    }

    void finish(bool succeeded, const std::optional<LinkMessage>& message) {
        timer_.stop();
        running_ = false;
        port_.close();
        if (message)
            events_.message(*message);
        onFinished(succeeded);
        events_.finished(succeeded);
    }

    virtual void onFinished(bool /*succeeded*/) {}

    SerialPort& port_;
    TickTimer& timer_;
    ExchangeEvents& events_;

private:
    bool running_ = false;
};

} // namespace kavrelix
