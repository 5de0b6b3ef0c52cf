#pragma once

#include "model/sheets/SheetTable.h"
#include "model/texts/Status.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kavrelix {

// Workbooks to and from the bytes of spreadsheet files, by the libraries made
// for them.
class SheetCodec {
public:
    virtual ~SheetCodec() = default;

    // An .xlsx workbook of `sheets` in their order. Refused with
    // TextKey::SheetNotMade.
    virtual Status encodeXlsx(std::span<const SheetTable> sheets,
                              std::vector<std::uint8_t>& bytes) const = 0;
    // Every sheet of an .xlsx or .ods file, in the file's order. Refused with
    // TextKey::SheetUnreadable; `sheets` is then left as it was.
    virtual Status decode(std::span<const std::uint8_t> bytes,
                          std::vector<SheetTable>& sheets) const = 0;
};

} // namespace kavrelix
