#pragma once

#include "model/sheets/SheetCodec.h"
#include "model/texts/TextKey.h"

#include <string>

namespace kavrelix::testing {

// Keeps the workbook it was last given: its bytes are only a marker, and
// reading them gives back `workbook`, which a test may edit as a user would
// in a spreadsheet.
class FakeSheetCodec : public SheetCodec {
public:
    static constexpr std::string_view kMarker = "workbook";
    mutable std::vector<SheetTable> workbook;

    Status encodeXlsx(std::span<const SheetTable> sheets,
                      std::vector<std::uint8_t>& bytes) const override {
        workbook.assign(sheets.begin(), sheets.end());
        bytes.assign(kMarker.begin(), kMarker.end());
        return Status::Ok();
    }
    Status decode(std::span<const std::uint8_t> bytes,
                  std::vector<SheetTable>& sheets) const override {
        if (std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != kMarker)
            return Status::Failure(TextKey::SheetUnreadable, {Plain("no workbook")});
        sheets = workbook;
        return Status::Ok();
    }
};

} // namespace kavrelix::testing
