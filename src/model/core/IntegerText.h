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

// Rounds to the nearest whole number, halves to the even neighbour.
std::int64_t RoundHalfEven(double value);

} // namespace kavrelix
