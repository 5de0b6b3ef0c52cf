#pragma once

#include "model/texts/Status.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavrelix {

// What the editors' boxes make of typed text.

// Names hold at most this many characters; more is cut, never stored.
inline constexpr std::size_t kNameLength = 12;

// A number box: digits (after a minus sign, which only a stored number
// brings), an empty box is 0, leading zeros are dropped. Nothing when the
// text is not a decimal number or does not fit in 32 bits.
std::optional<std::int32_t> BoxNumber(std::string_view text);
// The same as a status that names the text when it is no number.
Status CheckBoxNumber(std::string_view text);

// The position box as it is left: the typed number (with "." or "," and up to
// four decimals, a degree sign at the end allowed) rounded to tenths, halves
// to the even neighbour, as DDD.D: "13,05" gives "013.0", "0,75" "000.8",
// "5" "005.0", an empty box "000.0". Nothing when the text is no number.
std::optional<std::string> NormalisedPosition(std::string_view typed);

// The highest position a receiver holds, in tenths of a degree: 180.0.
inline constexpr std::int64_t kHighestPositionTenths = 1800;
// The typed position in tenths as NormalisedPosition rounds it; nothing when
// the text is no number.
std::optional<std::int64_t> TypedPositionTenths(std::string_view typed);

// The entry of a code list for a stored code, when the list has one.
std::optional<int> EntryOf(int code, int entries);

} // namespace kavrelix
