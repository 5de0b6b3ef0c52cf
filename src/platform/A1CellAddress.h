#pragma once

#include <optional>
#include <string_view>

namespace kavrelix {

// A cell's place in a sheet, from 0.
struct CellPosition {
    int row = 0;
    int column = 0;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// The place a reference such as "B3" or "$B$3" names, within the largest
// sheet a workbook may have (16384 columns, 1048576 rows); nothing for any
// other text.
std::optional<CellPosition> ParseA1(std::string_view reference);

} // namespace kavrelix
