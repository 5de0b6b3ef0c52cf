/*
 * Builds messages from typed parts and renders them in the built-in texts, descending into nested
 * parts recursively. A nested part holds its own copy of a detail message behind a shared pointer,
 * and equality compares those details by value, not by pointer.
 */
#include "model/texts/Message.h"

#include "model/texts/ControlEscapes.h"
#include "model/texts/Placeholders.h"
#include "model/texts/TextTable.h"

namespace kavrelix {

bool operator==(const MessagePart& a, const MessagePart& b) {
    // Whether each side has a nested message is compared first, so both pointers are non-null
    // before they are dereferenced.
    if (a.kind != b.kind || a.bytes != b.bytes || bool(a.nested) != bool(b.nested))
        return false;
    return !a.nested || *a.nested == *b.nested;
}

MessagePart Plain(std::string text) {
    return {MessagePart::Kind::Plain, std::move(text), nullptr};
}

MessagePart Plain(long long number) {
    return Plain(std::to_string(number));
}

MessagePart Native(std::string text) {
    return {MessagePart::Kind::Native, std::move(text), nullptr};
}

MessagePart ListText(std::string bytes) {
    return {MessagePart::Kind::ListText, std::move(bytes), nullptr};
}

MessagePart Nested(const Message& detail) {
    return {MessagePart::Kind::Nested, {}, std::make_shared<const Message>(detail)};
}

Message Verbatim(std::string text) {
    Message verbatim;
    verbatim.parts.push_back(Native(std::move(text)));
    return verbatim;
}

Message Joined(const std::vector<Message>& parts, std::string_view separator) {
    Message joined;
    for (const Message& part : parts) {
        // The separator goes only between parts; an empty list gives a keyless message with no
        // parts, which builtIn shows as an empty text.
        if (!joined.parts.empty())
            joined.parts.push_back(Plain(std::string(separator)));
        joined.parts.push_back(Nested(part));
    }
    return joined;
}

std::string Message::builtIn() const {
    std::vector<std::string> args;
    // Each argument is rendered first: a nested message by its own key and parts, any other part
    // with its control characters escaped.
    for (const MessagePart& part : parts)
        args.push_back(part.nested ? part.nested->builtIn() : EscapeControls(part));
    if (!key) {
        std::string text;
        for (const std::string& arg : args)
            text += arg;
        return text;
    }
    return FillIn(BuiltInEnglish(*key), args, PluralRule::English);
}

} // namespace kavrelix
