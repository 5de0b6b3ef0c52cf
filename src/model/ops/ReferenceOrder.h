#pragma once

#include "model/ops/ChannelKey.h"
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
// kReferenceFrequencyTolerance MHz and the same polarisation, then the same
// channel ID; where both IDs are 0, the same name or the same four PIDs.
bool SameReferenceChannel(const ChannelKey& channel, const ChannelKey& reference);

// How the channels of a reference find the list's channels.
struct ChannelMatching {
    ChannelMatch match;
    // An export of this very list: where a row matches several channels, its
    // number tells which (else the first not taken). Without numbers to
    // trust, several channels are told apart by the one with the reference's
    // name, else the one with its PIDs; a reference channel that still
    // matches several, or a channel that several reference channels match,
    // is ambiguous: none of them is matched, never guessed.
    bool numbersTellApart;
    // An export that went through a spreadsheet: a name that differs from the
    // channel's only as the spreadsheet would have changed it (007 as 7) is
    // no edit, and the channel keeps its own.
    bool keepsSpreadsheetConversions;
};
inline constexpr ChannelMatching kExportedChannels{SameExportedChannel, true, true};
inline constexpr ChannelMatching kReferenceChannels{SameReferenceChannel, false, false};

// The channels of another list as a reference, TV first; each names its
// place in its list. Refused when that list breaks a reference.
Status ReferenceChannelsOf(const ChannelDatabase& reference, const ListTextConverter& text,
                           std::vector<ReferenceChannel>& into);

// A reference channel by its list and line.
struct ReferencePlace {
    ChannelList list = ChannelList::Tv;
    int line = 0;
    friend bool operator==(const ReferencePlace&, const ReferencePlace&) = default;
    friend auto operator<=>(const ReferencePlace&, const ReferencePlace&) = default;
};

struct ReorderOutcome {
    int matched = 0;                       // channels that took a reference's place
    int channels = 0;                      // channels of both lists
    std::vector<ReferencePlace> unmatched; // reference channels no channel matched
    // Reference channels that matched ambiguously, TV first; their channels
    // keep their places.
    std::vector<ReferencePlace> ambiguous;
    // Reference channels whose name a spreadsheet changed; their channels keep theirs.
    std::vector<ReferencePlace> keptNames;
    int renamed = 0;      // channels that took another name
    int flagsChanged = 0; // channels that took other flags
    int moved = 0;        // channels now at another place in their list
};

// Each reference channel, in order, takes the channel of its list that
// `matching` pairs with it. The matched channels come first in the
// reference's order with its names and flags; the others follow in their
// present order. Nothing else of a channel changes, and no reference to a
// transponder moves. Refused when the list breaks a reference.
Status ReorderFromReference(ChannelDatabase& db, std::span<const ReferenceChannel> reference,
                            const ChannelMatching& matching, const ListTextConverter& text,
                            ReorderOutcome& outcome);

} // namespace kavrelix
