/*
 * Rewrites control bytes in quoted message parts as backslash-x escapes with two uppercase hex
 * digits.
 */
#include "model/texts/ControlEscapes.h"

#include <cstdio>

namespace kavrelix {
namespace {

constexpr unsigned char kFirstC1 = 0x80;
constexpr unsigned char kLastC1 = 0x9F;
constexpr unsigned char kUtf8C1Lead = 0xC2; // U+0080..U+009F are C2 80..C2 9F

bool IsC1(unsigned char byte) {
    return byte >= kFirstC1 && byte <= kLastC1;
}

std::string Escaped(unsigned char control) {
    char text[5];
    // "%02X" writes two uppercase hex digits, so backslash, x, two digits and the terminator fill
    // the five bytes exactly.
    std::snprintf(text, sizeof text, "\\x%02X", control);
    return text;
}

} // namespace

std::string EscapeControls(const MessagePart& part, C1ControlBytes listTextC1) {
    const bool listText = part.kind == MessagePart::Kind::ListText;
    if (!listText && part.kind != MessagePart::Kind::Native)
        return part.bytes;
    const std::string& bytes = part.bytes;
    std::string shown;
    shown.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // In Native text, C2 followed by 80..9F is one UTF-8 C1 character: C2 9B becomes "\x9B",
        // and ++i skips the second byte.
        if (!listText && byte == kUtf8C1Lead && i + 1 < bytes.size() &&
            IsC1(static_cast<unsigned char>(bytes[i + 1])))
            shown += Escaped(static_cast<unsigned char>(bytes[++i]));
        else if (byte < 0x20 || byte == 0x7F ||
                 (listText && IsC1(byte) && listTextC1[byte - kFirstC1]))
            shown += Escaped(byte);
        else
            shown += bytes[i];
    }
    return shown;
}

} // namespace kavrelix
