#pragma once

#include "model/ops/ChannelOperations.h"
#include "model/tables/SatellitePlace.h"
#include "model/texts/ListTextConverter.h"
#include "model/texts/Status.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kavrelix {

// What tells one channel from another across lists: its satellite, its
// transponder and its channel ID.
struct ChannelKey {
    std::string satelliteName; // UTF-8
    SatellitePlace place;
    std::int32_t frequency = 0;
    std::uint8_t polarity = 0; // 1 horizontal
    std::int32_t chid = 0;
};

// A channel of a reference (a row of an exported CSV file, or a channel of
// another list) and what a channel matched to it takes.
struct ReferenceChannel {
    int line = 0; // where the reference names it, for the report
    ChannelList list = ChannelList::Tv;
    ChannelKey key;
    // Nothing when the reference's name cannot be held: the channel keeps its own.
    std::optional<ShortString<12>> name;
    std::array<std::uint8_t, kPanelFlagMembers.size()> flags{}; // in panel order
    // The channel's number in the list when the reference knows it (an
    // export does): of channels alike, the one at that number is taken first.
    int number = 0;
};

// Whether a channel of the list (first) is the reference's channel (second).
using ChannelMatch = bool (*)(const ChannelKey& channel, const ChannelKey& reference);

// A row of an exported CSV file: the same satellite name and place, frequency
// and channel ID.
bool SameExportedChannel(const ChannelKey& channel, const ChannelKey& reference);
// A channel of a reference list: the same place, a frequency within
// kReferenceFrequencyTolerance MHz, the same polarisation and channel ID.
bool SameReferenceChannel(const ChannelKey& channel, const ChannelKey& reference);
inline constexpr std::int32_t kReferenceFrequencyTolerance = 2;

// The key of each channel of `list`; the references must be valid.
std::vector<ChannelKey> ChannelKeysOf(const ChannelDatabase& db, ChannelList list,
                                      const ListTextConverter& text);

// The channels of another list as a reference, TV first; each names its
// place in its list. Refused when that list breaks a reference.
Status ReferenceChannelsOf(const ChannelDatabase& reference, const ListTextConverter& text,
                           std::vector<ReferenceChannel>& into);

struct ReorderOutcome {
    int matched = 0;                 // channels that took a reference's place
    int channels = 0;                // channels of both lists
    std::vector<int> unmatchedLines; // of reference channels no channel matched
};

// Each reference channel, in order, takes a channel of its list that `match`
// pairs with it and no earlier reference took: the one at its number, else
// the first. The matched channels
// come first in the reference's order with its names and flags; the others
// follow in their present order. Nothing else of a channel changes, and no
// reference to a transponder moves. Refused when the list breaks a reference.
Status ReorderFromReference(ChannelDatabase& db, std::span<const ReferenceChannel> reference,
                            ChannelMatch match, const ListTextConverter& text,
                            ReorderOutcome& outcome);

} // namespace kavrelix
