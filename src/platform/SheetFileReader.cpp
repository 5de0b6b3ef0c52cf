#include "model/texts/TextKey.h"
#include "platform/LibrarySheetCodec.h"
#include "platform/OrcusWorkbookReader.h"

#include <exception>
#include <string_view>

namespace kavrelix {
namespace {

// A library's message may quote the file's own bytes; only printable ASCII
// reaches the user's message box or terminal.
std::string PrintableAscii(std::string_view text) {
    std::string printable(text);
    for (char& c : printable) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E)
            c = '?';
    }
    return printable;
}

} // namespace

Status LibrarySheetCodec::decode(std::span<const std::uint8_t> bytes,
                                 std::vector<SheetTable>& sheets) const {
    const std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    try {
        sheets = ReadWorkbookTables(file);
    } catch (const std::exception& e) {
        return Status::Failure(TextKey::SheetUnreadable, {Plain(PrintableAscii(e.what()))});
    }
    return Status::Ok();
}

} // namespace kavrelix
