#pragma once

#include "model/sheets/SheetCodec.h"

namespace kavrelix {

// Spreadsheet files through their libraries: .xlsx written by libxlsxwriter,
// .xlsx and .ods read by orcus. Without Qt, so the command-line tool, the
// windows and the tests share it.
class LibrarySheetCodec final : public SheetCodec {
public:
    Status encodeXlsx(std::span<const SheetTable> sheets,
                      std::vector<std::uint8_t>& bytes) const override;
    Status decode(std::span<const std::uint8_t> bytes,
                  std::vector<SheetTable>& sheets) const override;
};

} // namespace kavrelix
