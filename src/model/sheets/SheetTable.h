#pragma once

#include <string>
#include <vector>

namespace kavrelix {

// One cell as the table shows it: its text in UTF-8; a number's text is its
// shortest exact spelling ("7", "19.2", "100000").
struct SheetCell {
    std::string text;
    bool number = false;
    friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

// A row and its place in the sheet, from 1; rows with no cell are not kept.
struct SheetRow {
    int line = 0;
    std::vector<SheetCell> cells;
};

// One sheet of a workbook. Written ones have their first row frozen as the
// header and columns as wide as their texts; read ones hold what the cells
// showed when the file was saved (a formula's last result, not the formula).
struct SheetTable {
    std::string name;
    std::vector<SheetRow> rows;
    // Written protected, for reference only: no import reads it back.
    bool readOnly = false;
};

} // namespace kavrelix
