// An exported CSV file as a spreadsheet program may have left it, imported
// into a small list: refused, or the list keeps its channels, transponders
// and satellites with every reference valid.
#include "FuzzTarget.h"
#include "ListFixtures.h"
#include "model/csv/ChannelCsv.h"

#include <memory>

using namespace kavrelix;
using fuzz::Require;

namespace {

// ASCII as the data code page: enough to reach every path of the import.
class AsciiText : public ListTextConverter {
public:
    std::string toUtf8(std::string_view listText) const override { return std::string(listText); }
    std::optional<std::string> fromUtf8(std::string_view utf8) const override {
        for (const char c : utf8)
            if (static_cast<unsigned char>(c) >= 0x80)
                return std::nullopt;
        return std::string(utf8);
    }
};

const ChannelDatabase& Fixture() {
    static const auto list = [] {
        auto db = std::make_unique<ChannelDatabase>();
        fixtures::FillSampleList(*db, {4, 12, 8, 6});
        return db;
    }();
    return *list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const AsciiText text;
    CsvReference reference;
    if (!ReadChannelCsv({reinterpret_cast<const char*>(data), size}, text, reference))
        return 0;
    auto db = std::make_unique<ChannelDatabase>(Fixture());
    ReorderOutcome outcome;
    Require(bool(ReorderFromReference(*db, reference.channels, kExportedChannels, text, outcome)),
            "a list with valid references takes any reference");
    Require(outcome.matched + static_cast<int>(outcome.unmatched.size()) ==
                static_cast<int>(reference.channels.size()),
            "every row is matched or reported");
    Require(db->SatelliteTable == Fixture().SatelliteTable &&
                db->TransponderTable == Fixture().TransponderTable,
            "satellites and transponders stay as they were");
    Require(db->TvTable.count() == Fixture().TvTable.count() &&
                db->RadioTable.count() == Fixture().RadioTable.count() && db->referencesAreValid(),
            "every channel stays, with valid references");
    return 0;
}
