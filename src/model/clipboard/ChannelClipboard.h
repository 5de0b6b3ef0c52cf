#pragma once

#include "model/ops/ChannelOperations.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kavrelix {

// Channels travel between running copies of the program as one block: the
// entry count n (int32, little-endian), then n entries of 108 bytes, each the
// channel's satellite record, its transponder record and the channel record.
inline constexpr std::size_t kClipboardCountSize = 4;
inline constexpr std::size_t kClipboardEntrySize =
    SatelliteRecord::kSize + TransponderRecord::kSize + ChannelRecord::kSize;

// The clipboard format of each list: "KVE_Ch_TV" and "KVE_Ch_R".
std::string_view ClipboardFormatName(ChannelList list);

struct ClipboardEntry {
    SatelliteRecord satellite;
    TransponderRecord transponder;
    ChannelRecord channel;
};

std::vector<std::uint8_t> EncodeClipboardBlock(std::span<const ClipboardEntry> entries);
// Refuses a block shorter than its count says, or with a negative count. A
// longer block (a system may round the memory up) is read up to its count.
Status DecodeClipboardBlock(std::span<const std::uint8_t> block,
                            std::vector<ClipboardEntry>& entries);

// The selected channels, in list order, each with the satellite and
// transponder it refers to; refused when a reference is broken.
Status ChannelEntries(const ChannelDatabase& db, ChannelList list, const ListSelection& selection,
                      std::vector<ClipboardEntry>& entries);
// One channel of `db` with its satellite and transponder; its references must hold.
ClipboardEntry EntryOf(const ChannelDatabase& db, const ChannelRecord& channel);

// The block of the selected channels, in list order, each with the satellite
// and transponder it refers to. The tables are not changed.
Status CopyChannels(const ChannelDatabase& db, ChannelList list, const ListSelection& selection,
                    std::vector<std::uint8_t>& block);

// CopyChannels, then DeleteChannels without a question.
Status CutChannels(ChannelDatabase& db, ChannelList list, ListSelection& selection,
                   std::vector<std::uint8_t>& block);

// The entry's channel pointing at its transponder among `transponders`, which
// lies on its satellite among `satellites`: the first satellite with the same
// Position text and West, and on it the first transponder of the same
// Polarity whose Freq differs by less than 2, each appended when not found.
// Refused, naming the table, when one is full.
Status PlaceEntry(SatelliteRecordTable& satellites, TransponderRecordTable& transponders,
                  const ClipboardEntry& entry, ChannelRecord& placed);

// Inserts the entries' channels before channel `at` (at the end for the
// count), each placed as PlaceEntry does, and selects exactly them. Whole or,
// when a table would overflow, not at all.
Status InsertChannelEntries(ChannelDatabase& db, ChannelList list, int at,
                            std::span<const ClipboardEntry> entries, ListSelection& selection);

// Inserts the block's channels before the first selected channel and selects
// exactly them. Each finds the first satellite with the same Position text and
// West, and on it the first transponder of the same Polarity whose Freq
// differs by less than 2; a satellite or transponder not found is appended.
// The paste happens whole or, when a table would overflow, not at all.
Status PasteChannels(ChannelDatabase& db, ChannelList list, ListSelection& selection,
                     std::span<const std::uint8_t> block);

} // namespace kavrelix
