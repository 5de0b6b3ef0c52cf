/*
 * Turns an A1 reference into a zero-based cell position: an optional '$', capital letters read as
 * the column, another optional '$', then a row with no leading zero, each bounded by the largest
 * sheet.
 */
#include "platform/A1CellAddress.h"

#include <charconv>

namespace kavrelix {
namespace {

constexpr int kColumns = 16'384;
constexpr int kRows = 1'048'576;

bool IsLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

} // namespace

std::optional<CellPosition> ParseA1(std::string_view reference) {
    if (reference.starts_with('$'))
        reference.remove_prefix(1);
    int column = 0;
    std::size_t letters = 0;
    // Columns are numbered in base 26 with digits A to Z standing for 1 to 26.
    for (; letters < reference.size() && IsLetter(reference[letters]); ++letters) {
        // "AB" gives 1, then 1*26+2 = 28, so column 27 from 0; the bound checked at each letter
        // stops a long run before int overflows.
        column = column * 26 + (reference[letters] - 'A' + 1);
        if (column > kColumns)
            return std::nullopt;
    }
    if (letters == 0)
        return std::nullopt;
    reference.remove_prefix(letters);
    if (reference.starts_with('$'))
        reference.remove_prefix(1);
    // A leading zero or minus sign is refused here, as from_chars alone would read "007" or "-3".
    if (reference.empty() || reference.front() < '1' || reference.front() > '9')
        return std::nullopt;
    int row = 0;
    const char* end = reference.data() + reference.size();
    const auto [stop, error] = std::from_chars(reference.data(), end, row);
    if (error != std::errc{} || stop != end || row > kRows)
        return std::nullopt;
    return CellPosition{row - 1, column - 1};
}

} // namespace kavrelix
