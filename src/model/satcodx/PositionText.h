#pragma once

#include <string>
#include <string_view>

namespace kavrelix {

// The degree sign of positions, in the program's single-byte texts.
inline constexpr char kDegreeByte = '\xB0';

// A satellite's stored position from the number part of a listing position:
// "19.2" gives "019.2", "5" gives "005.0"; five characters or more stay whole.
std::string FormatPositionForTable(std::string_view number);

// A whole position ("19.2\xB0E") as the import dialog lines it up: ".0" added
// to a whole number, blanks in front up to 7 characters.
std::string FormatPositionForList(std::string_view position);

// The number part of a position: the characters before the first degree sign.
std::string_view PositionNumber(std::string_view position);

// True when the character after the first degree sign is "W".
bool PositionIsWest(std::string_view position);

} // namespace kavrelix
