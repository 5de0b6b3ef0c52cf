#pragma once

#include "model/texts/TextKeyFwd.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrelix {

struct Message;

// What a message fills in for "%1", "%2", ...: bytes, and how to read them.
struct MessagePart {
    enum class Kind {
        Plain,    // ASCII: numbers, format names
        Native,   // a file name or a text of the system, in the system's own encoding
        ListText, // bytes of a list or a file: single-byte text in the data code page
        Nested,   // a message of its own: the detail of this one
    };
    Kind kind = Kind::Plain;
    std::string bytes;
    std::shared_ptr<const Message> nested;

    friend bool operator==(const MessagePart& a, const MessagePart& b);
};

MessagePart Plain(std::string text);
MessagePart Plain(long long number);
MessagePart Native(std::string text);
MessagePart ListText(std::string bytes);
MessagePart Nested(const struct Message& detail);

// A text the user reads in the language in force: its key and what it fills
// in. Without a key, its parts are shown one after the other as they stand: a
// text of the platform's own, one that no language translates, or a run of
// messages.
struct Message {
    Message() = default;
    // A key stands for the message of that key: `showError(TextKey::X)`.
    Message(TextKey key, std::vector<MessagePart> parts = {}) : key(key), parts(std::move(parts)) {}

    std::optional<TextKey> key;
    std::vector<MessagePart> parts;

    // In the built-in texts: English for the program's own messages, the
    // system's Polish for its own texts, parts as their bytes stand with their
    // control characters escaped (EscapeControls). No code page reads list
    // text here, so its bytes from 0x80 up stay as they are.
    std::string builtIn() const;

    friend bool operator==(const Message&, const Message&) = default;
};

Message Verbatim(std::string text);
// `parts` one after the other, `separator` between them.
Message Joined(const std::vector<Message>& parts, std::string_view separator);

} // namespace kavrelix
