#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavrelix {

// The one parser for numbers held as text (list-file fields, edit boxes,
// listing columns): leading blanks, an optional sign, then decimal digits or a
// hexadecimal number after "$", "0x" or "0X". Anything else, trailing blanks
// included, an empty text and a value outside 32 bits give no value.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// The fast path of ParseInteger for what nearly every number of a file is: one
// to nine plain decimal digits. Anything else gives no value here.
inline std::optional<std::int32_t> ParsePlainDigits(std::string_view text) {
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    // One test at the end instead of a branch for every digit.
    std::uint32_t value = 0;
    bool digits = true;
    for (const char c : text) {
        const auto digit = static_cast<unsigned char>(c - '0');
        digits &= digit <= 9;
        value = value * 10 + digit;
    }
    if (!digits)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Rounds to the nearest whole number, halves to the even neighbour.
std::int64_t RoundHalfEven(double value);

} // namespace kavrelix
