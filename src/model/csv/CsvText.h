#pragma once

#include "model/texts/Status.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavrelix {

// Spreadsheet programs read UTF-8 only when the file starts with its mark.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// One record of a CSV text and the line it starts on, from 1.
struct CsvRow {
    int line = 0;
    std::vector<std::string> fields;
};

// What spreadsheet programs separate fields with: the comma, the semicolon
// where the comma is the decimal mark, and the tab.
inline constexpr std::array<char, 3> kCsvSeparators = {',', ';', '\t'};

// Appends one record, its fields separated by `separator` and ended by CR LF.
// A field holding the separator, a quote or a line break is quoted, its quotes
// doubled.
void AppendCsvRow(std::string& text, std::span<const std::string> fields, char separator);

// Reads the records of a CSV text. The separator is the one of kCsvSeparators
// that the first record holds most of outside quotes (a comma when it holds
// none). A UTF-8 mark at the start is skipped, lines may end in CR LF or LF
// alone, and blank lines hold no record. A quote left open, or a quote inside
// a field or after a quoted one, is refused with its line.
Status ReadCsvRows(std::string_view text, std::vector<CsvRow>& rows, char& separator);

// Whether `text` is well-formed UTF-8.
bool IsUtf8(std::string_view text);

} // namespace kavrelix
