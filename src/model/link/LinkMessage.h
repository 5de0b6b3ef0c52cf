#pragma once

#include "core/TextKeys.h"

#include <optional>
#include <string>

namespace kavrelix {

// A message an exchange ends with: the language key of its text and what is
// appended to it (the port number after S077), or, for the few texts that are
// never translated, the whole text without a key; and whether it tells of a
// success rather than a failure.
struct LinkMessage {
    std::optional<TextKey> key;
    std::string suffix;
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
