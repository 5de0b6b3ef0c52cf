#pragma once

#include "model/texts/Message.h"

#include <string>
#include <utility>

namespace kavrelix {

// The outcome of a model operation: success, or a failure with the message the
// windows show in the user's language and the command-line tool prints.
class Status {
public:
    static Status Ok() { return Status(); }
    // One of the program's messages.
    static Status Failure(Message message) { return Status(std::move(message)); }
    static Status Failure(TextKey key, std::vector<MessagePart> parts = {}) {
        return Status(Message{key, std::move(parts)});
    }
    // A text of the platform's own, or one no language translates.
    static Status Failure(std::string text) { return Status(Verbatim(std::move(text))); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const Message& failure() const { return failure_; }
    // The failure in the built-in texts, as the command-line tool prints it.
    const std::string& message() const { return message_; }

private:
    Status() = default;
    explicit Status(Message message)
        : failed_(true), failure_(std::move(message)), message_(failure_.builtIn()) {}

    bool failed_ = false;
    Message failure_;
    std::string message_;
};

} // namespace kavrelix
