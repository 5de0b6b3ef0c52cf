#pragma once

#include "model/texts/Message.h"

#include <string>

namespace kavrelix {

// A message an exchange ends with, and whether it tells of a success rather
// than a failure.
struct LinkMessage {
    Message text;
    bool success = false;

    friend bool operator==(const LinkMessage&, const LinkMessage&) = default;
};

// What an exchange tells its window. Every call may come from inside a port
// notification: a window queues message boxes rather than opening them there.
class ExchangeEvents {
public:
    virtual ~ExchangeEvents() = default;
    virtual void progress(int /*value*/) {}
    virtual void blockCounter(const std::string& /*text*/) {}
    virtual void message(const LinkMessage& /*message*/) {}
    // The port is closed and the exchange is over.
    virtual void finished(bool /*succeeded*/) {}
};

} // namespace kavrelix
