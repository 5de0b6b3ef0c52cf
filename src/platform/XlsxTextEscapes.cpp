/*
 * Turns the "_xHHHH_" escapes of an .xlsx text back into UTF-8, and marks text that only looks
 * like such an escape so that it survives writing. Both functions walk the text byte by byte and
 * ask EscapeAt whether an escape starts at each position. EscapeAt accepts exactly seven bytes: an
 * underscore, an "x", four hex digits and an underscore.
 */
#include "platform/XlsxTextEscapes.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace kavrelix {
namespace {

constexpr std::size_t kEscapeSize = 7; // "_xHHHH_"

// The code an escape at `at` stands for.
std::optional<char16_t> EscapeAt(std::string_view text, std::size_t at) {
    // The size test comes first, so the reads at at + 1 and at + 6 stay inside the text; callers
    // keep at below text.size(), so the subtraction cannot wrap.
    if (text.size() - at < kEscapeSize || text[at] != '_' || text[at + 1] != 'x' ||
        text[at + kEscapeSize - 1] != '_')
        return std::nullopt;
    const char* digits = text.data() + at + 2;
    std::uint16_t code = 0;
    // All four digits must be used: for "_x00G1_", parsing stops at the "G", so stop falls short
    // and the text is not an escape.
    const auto [stop, error] = std::from_chars(digits, digits + 4, code, 16);
    if (error != std::errc{} || stop != digits + 4)
        return std::nullopt;
    return char16_t(code);
}

// A NUL would end the text for C code, and half a surrogate pair is no
// character: such escapes stay as they were written.
bool Decodable(char16_t code) {
    return code != 0 && (code < 0xD800 || code > 0xDFFF);
}

void AppendUtf8(std::string& out, char16_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        // For example, 0xE9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

} // namespace

std::string DecodeXlsxEscapes(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const auto code = EscapeAt(text, at); code && Decodable(*code)) {
            AppendUtf8(decoded, *code);
            at += kEscapeSize;
        } else {
            // Only one byte is copied before the scan retries, so in "__x000D_" the first
            // underscore stays as it is and the rest still decodes.
            decoded += text[at++];
        }
    }
    return decoded;
}

std::string ProtectXlsxEscapeLookalikes(std::string_view text) {
    std::string protectedText;
    protectedText.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (EscapeAt(text, at))
            protectedText += "_x005F";
        protectedText += text[at];
    }
    return protectedText;
}

} // namespace kavrelix
