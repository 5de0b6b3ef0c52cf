#pragma once

#include <string_view>

namespace kavrelix {

// Whether a spreadsheet that opened `original` as a value, not as text, could
// have saved it as `saved`: a number that lost its leading zeros or its
// trailing ones or took an exponent form (007 as 7, 1E5 as 100000, 1.50 as
// 1,5), or what looks like a formula and came back as its result.
bool IsSpreadsheetConversion(std::string_view original, std::string_view saved);

} // namespace kavrelix
