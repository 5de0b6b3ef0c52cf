// A clipboard block pasted into a list, as another running copy of the
// program (or anything else) may have left it. The first byte picks the list
// pasted into (TV or radio, small or crowded, receiver type), the second the
// channel selected.
#include "FuzzTarget.h"
#include "ListFixtures.h"
#include "model/clipboard/ChannelClipboard.h"

#include <array>
#include <cstdlib>
#include <memory>

using namespace kavrelix;
using fuzz::Require;

namespace {

// A small list, and one with room for a single new satellite and transponder
// and five channels per table, so that a paste can overflow each table.
const ChannelDatabase& Fixture(bool crowded, std::uint8_t receiverType) {
    static std::array<std::unique_ptr<ChannelDatabase>, 4> lists;
    auto& list = lists[(crowded ? 2 : 0) + receiverType];
    if (!list) {
        list = std::make_unique<ChannelDatabase>();
        fixtures::ListShape shape =
            crowded ? fixtures::ListShape{254, 3999, 3995, 3995} : fixtures::ListShape{4, 12, 8, 6};
        shape.receiverType = receiverType;
        fixtures::FillSampleList(*list, shape);
    }
    return *list;
}

// Each pasted channel keeps its values and refers to a transponder and a
// satellite that match the ones it came with.
void RequireMatches(const ChannelDatabase& db, const ChannelRecord& pasted,
                    const ClipboardEntry& entry) {
    ChannelRecord expected = entry.channel;
    expected.TransponderIndex = pasted.TransponderIndex;
    Require(pasted == expected, "a pasted channel keeps its values");
    const TransponderRecord& transponder = db.TransponderTable[pasted.TransponderIndex];
    Require(transponder.Polarity == entry.transponder.Polarity &&
                std::llabs(static_cast<long long>(transponder.Freq) - entry.transponder.Freq) < 2,
            "a pasted channel is on a matching transponder");
    const SatelliteRecord& satellite = db.SatelliteTable[transponder.SatelliteIndex];
    Require(satellite.Position == entry.satellite.Position &&
                satellite.West == entry.satellite.West,
            "a pasted channel is on a matching satellite");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t choice = input.byte();
    const ChannelList list = choice & 1 ? ChannelList::Radio : ChannelList::Tv;
    const ChannelDatabase& fixture = Fixture(choice & 2, (choice >> 2) & 1);
    const int count = ChannelTableOf(fixture, list).count();
    // One past the last channel stands for an empty selection.
    const int item = input.byte() % (count + 1);
    ListSelection selection;
    if (item < count)
        selection.push_back(item);

    // Made once: the tables reserve their whole capacity, and assigning the
    // fixture copies its records in use.
    static const auto db = std::make_unique<ChannelDatabase>();
    *db = fixture;
    if (!PasteChannels(*db, list, selection, input.rest())) {
        Require(fuzz::SameTables(*db, fixture), "a refused paste leaves the list as it was");
        return 0;
    }
    Require(db->referencesAreValid(), "a paste keeps the references valid");

    std::vector<ClipboardEntry> entries;
    Require(bool(DecodeClipboardBlock(input.rest(), entries)), "a pasted block decodes");
    const ChannelRecordTable& table = ChannelTableOf(*db, list);
    if (item == count || entries.empty()) {
        Require(fuzz::SameTables(*db, fixture), "a paste of nothing or nowhere changes nothing");
        return 0;
    }
    Require(table.count() == count + static_cast<int>(entries.size()),
            "a paste inserts every channel of the block");
    Require(selection.size() == entries.size() && selection.front() == item,
            "a paste selects the pasted channels");
    for (std::size_t k = 0; k < entries.size(); ++k)
        RequireMatches(*db, table[item + static_cast<int>(k)], entries[k]);
    return 0;
}
