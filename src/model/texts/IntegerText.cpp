/*
 * Turns number text into 32-bit integers and rounds doubles to whole numbers. ParseInteger tries
 * the plain-digit fast path first and only then scans blanks, sign, base prefix and digits by
 * hand.
 */
#include "model/texts/IntegerText.h"

#include <cmath>
#include <string>

namespace kavrelix {

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    if (const auto plain = ParsePlainDigits(text))
        return plain;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digits after it, such as "-", "$" or "0x", gives no value.
    if (i == text.size())
        return std::nullopt;

    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after every digit, so the 64-bit magnitude never grows past 0xFFFFFFFF * 16 + 15
        // before it is refused.
        if (magnitude > 0xFFFFFFFFull)
            return std::nullopt;
    }

    if (base == 16) {
        // A hexadecimal number is a 32-bit pattern: $FFFFFFFF is -1.
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        const auto value = static_cast<std::int32_t>(pattern);
        // A minus negates the pattern in two's complement: "-$1" gives 0xFFFFFFFF, which reads as
        // -1, and "-$FFFFFFFF" gives 1.
        return negative ? static_cast<std::int32_t>(0u - pattern) : value;
    }
    // Decimal allows one more on the negative side: "-2147483648" passes, "2147483648" does not;
    // negating in 64 bits keeps that minimum from overflowing.
    if (negative ? magnitude > 0x80000000ull : magnitude > 0x7FFFFFFFull)
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int64_t RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    auto result = static_cast<std::int64_t>(floor);
    // The fraction is in [0, 1), so negatives round the same way: -2.5 has floor -3, which is odd,
    // and goes up to -2; 2.5 stays 2.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

} // namespace kavrelix
