#pragma once

#include "model/sheets/SheetTable.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace kavrelix {

// Past these a workbook is refused, so that a few bytes of a crafted file
// cannot make the reader hold gigabytes; a channel list fills a small part of
// them.
inline constexpr int kMaxSheetRows = 100'000;
inline constexpr int kMaxSheetColumns = 1'000;
inline constexpr std::size_t kMaxWorkbookCells = 1'000'000;
inline constexpr std::size_t kMaxWorkbookTextBytes = std::size_t{64} << 20;

// Every sheet of the .xlsx or .ods workbook in `bytes`, read by orcus, as
// tables of what its cells show. Throws what orcus throws on a damaged file,
// and std::runtime_error for bytes of another format, a workbook past the
// limits above or those of RepackWithinLimits, or a cell naming a string the
// file does not hold.
std::vector<SheetTable> ReadWorkbookTables(std::string_view bytes);

} // namespace kavrelix
