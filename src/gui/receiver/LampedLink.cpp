/*
 * Creates the window's red transmit and green receive lamps, puts the serial port behind a wrapper
 * that flashes them, and routes the port's and the timer's notifications to handlers.
 */
#include "gui/receiver/LampedLink.h"

namespace kavrelix {

// port_ holds references to serial_ and both lamps, so they are declared before it and built
// first.
LampedLink::LampedLink(QWidget* window)
    : TransmitLamp(new PortLamp(Qt::red, window)), ReceiveLamp(new PortLamp(Qt::green, window)),
      port_(serial_, *TransmitLamp, *ReceiveLamp) {
    TransmitLamp->setObjectName("TransmitLamp");
    ReceiveLamp->setObjectName("ReceiveLamp");
}

void LampedLink::setHandlers(std::function<void()> bytesArrived,
                             std::function<void(const Message&)> portFailed,
                             std::function<void()> tick) {
    serial_.setReceiveHandler(std::move(bytesArrived));
    serial_.setFailureHandler(std::move(portFailed));
    timer_.setTickHandler(std::move(tick));
}

} // namespace kavrelix
