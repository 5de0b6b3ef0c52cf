#pragma once

#include "model/link/LinkMessage.h"
#include "model/link/SerialPort.h"
#include "model/texts/TextKey.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace kavrelix {

// What every exchange with the receiver shares: its port, its timer, the
// window it reports to, a quiet start and one way to end.
class PortExchange {
public:
    // Ticks the line may stay busy with an earlier exchange's bytes before
    // the start gives up.
    static constexpr int kSettleTickLimit = 30;

    PortExchange(SerialPort& port, TickTimer& timer, ExchangeEvents& events)
        : port_(port), timer_(timer), events_(events) {}
    virtual ~PortExchange() = default;

    bool running() const { return running_; }
    // True while the exchange waits for the line to fall quiet before its first packet.
    bool settling() const { return settling_; }

    // The device failed or vanished: the exchange ends with that one message.
    void portFailed(const Message& message) {
        if (running_)
            finish(false, LinkMessage{message});
    }
    // The window was closed while the exchange ran.
    void abandon() {
        if (running_)
            finish(false, std::nullopt);
    }

protected:
    // Opens the port, empties its queues and lets `begin` send the first
    // packet at once. After an exchange on the device that ended early, the
    // line is let fall quiet first: whatever still arrives (the rest of a
    // burst a cancelled read asked for) is discarded until a whole tick of
    // `tickMs` passes without a byte. A line still busy after
    // kSettleTickLimit ticks ends the exchange.
    Status openQuietly(const std::string& portName, std::size_t driverQueueBytes, int tickMs,
                       std::function<void()> begin) {
        if (Status opened = port_.open(portName, driverQueueBytes); !opened)
            return opened;
        running_ = true;
        port_.clearQueues();
        // Until it ends well, an exchange may leave the receiver sending.
        const bool lateBytes = port_.lateBytesPossible();
        port_.setLateBytesPossible(true);
        if (!lateBytes) {
            begin();
            return Status::Ok();
        }
        settling_ = true;
        lineBusy_ = false;
        settleTicks_ = 0;
        settleTickMs_ = tickMs;
        begin_ = std::move(begin);
        timer_.start(settleTickMs_);
        return Status::Ok();
    }

    // The exchanges hand every notification here first: true when it was
    // spent on settling the line.
    bool settleBytesArrived() {
        if (!settling_)
            return false;
        port_.read(port_.bytesWaiting());
        lineBusy_ = true;
        return true;
    }
    bool settleTick() {
        if (!settling_)
            return false;
        timer_.stop();
        if (!lineBusy_) {
            settling_ = false;
            begin_();
            return true;
        }
        lineBusy_ = false;
        if (++settleTicks_ >= kSettleTickLimit) {
            finish(false, LinkMessage{{TextKey::ConnectionWrong}});
            return true;
        }
        timer_.start(settleTickMs_);
        return true;
    }

    // False when the write failed, in which case the exchange has ended.
    bool send(std::span<const std::uint8_t> bytes) {
        if (Status written = port_.write(bytes); !written) {
            portFailed(written.failure());
            return false;
        }
        return true;
    }

    void finish(bool succeeded, const std::optional<LinkMessage>& message) {
        timer_.stop();
        running_ = false;
        settling_ = false;
        if (succeeded)
            port_.setLateBytesPossible(false);
        port_.close();
        if (message) {
            LinkMessage told = *message;
            told.success = succeeded;
            events_.message(told);
        }
        onFinished(succeeded);
        events_.finished(succeeded);
    }

    virtual void onFinished(bool /*succeeded*/) {}

    SerialPort& port_;
    TickTimer& timer_;
    ExchangeEvents& events_;

private:
    bool running_ = false;
    bool settling_ = false;
    bool lineBusy_ = false;
    int settleTicks_ = 0;
    int settleTickMs_ = 0;
    std::function<void()> begin_;
};

} // namespace kavrelix
