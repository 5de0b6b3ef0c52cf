#pragma once

#include "gui/receiver/LampedSerialPort.h"
#include "gui/receiver/PortLamp.h"
#include "platform/QtSerialPort.h"

#include <functional>
#include <string>

class QWidget;

namespace kavrelix {

// What a receiver window talks through: the serial port, whose traffic its
// transmit and receive lamps show, and the message timer of its exchanges.
class LampedLink {
public:
    // The lamps are the window's widgets, for its layout to place.
    explicit LampedLink(QWidget* window);

    SerialPort& port() { return port_; }
    TickTimer& timer() { return timer_; }
    PortLamp* transmitLamp() const { return TransmitLamp; }
    PortLamp* receiveLamp() const { return ReceiveLamp; }

    // Where the port's and the timer's notifications go.
    void setHandlers(std::function<void()> bytesArrived,
                     std::function<void(const Message&)> portFailed, std::function<void()> tick);
    // The notifications go to one exchange.
    template <class Exchange> void drive(Exchange& exchange) {
        setHandlers([&exchange] { exchange.bytesArrived(); },
                    [&exchange](const Message& message) { exchange.portFailed(message); },
                    [&exchange] { exchange.tick(); });
    }

private:
    PortLamp* TransmitLamp;
    PortLamp* ReceiveLamp;
    QtSerialPort serial_;
    QtTickTimer timer_;
    LampedSerialPort port_;
};

} // namespace kavrelix
