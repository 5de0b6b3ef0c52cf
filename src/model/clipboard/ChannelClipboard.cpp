/*
 * Copies, cuts and pastes channels through a byte block that carries each channel together with
 * its satellite and transponder, so a pasted channel can be tied to matching records in the list
 * it lands in. The block is a little-endian 32-bit count followed by fixed-size entries, each laid
 * out as satellite, transponder and channel bytes. Copying normalizes the selection, checks every
 * reference and encodes the entries; cutting copies and then deletes. Pasting decodes the block
 * and inserts at the first selected row, finding or appending a satellite and transponder for each
 * entry on copies of those tables, and only then commits them and selects the pasted rows.
 */
#include "model/clipboard/ChannelClipboard.h"

#include "model/ops/ReferenceRenumbering.h"
#include "model/tables/LittleEndian.h"
#include "model/tables/TableRoom.h"
#include "model/texts/TextKey.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>

namespace kavrelix {
namespace {

// Byte offsets inside one entry: the satellite starts at 0, the transponder follows it and the
// channel follows the transponder.
constexpr std::size_t kTransponderOffset = SatelliteRecord::kSize;
constexpr std::size_t kChannelOffset = kTransponderOffset + TransponderRecord::kSize;

// A satellite matches on Position and West alone, its name aside; the first match wins.
std::optional<int> FindSatellite(const SatelliteRecordTable& satellites,
                                 const SatelliteRecord& wanted) {
    for (int i = 0; i < satellites.count(); ++i)
        if (satellites[i].Position == wanted.Position && satellites[i].West == wanted.West)
            return i;
    return std::nullopt;
}

std::optional<int> FindOrAppendTransponder(TransponderRecordTable& transponders,
                                           const TransponderRecord& wanted) {
    // A transponder matches on satellite, polarity and a frequency that differs by less than 2, so
    // 11778 matches 11777 and 11779 but not 11780.
    for (int i = 0; i < transponders.count(); ++i) {
        const TransponderRecord& t = transponders[i];
        if (t.SatelliteIndex == wanted.SatelliteIndex && t.Polarity == wanted.Polarity &&
            std::llabs(static_cast<long long>(t.Freq) - wanted.Freq) < 2)
            return i;
    }
    // No match and no room give nullopt, which PlaceEntry reports as a full table.
    if (!transponders.append(wanted))
        return std::nullopt;
    return transponders.count() - 1;
}

Status TableFull(TextKey records, int capacity) {
    return Status::Failure(TextKey::PasteNeedsMoreRoom, {Nested({records}), Plain(capacity)});
}

} // namespace

// Any list other than TV gets the radio format name.
std::string_view ClipboardFormatName(ChannelList list) {
    return list == ChannelList::Tv ? "KVE_Ch_TV" : "KVE_Ch_R";
}

// Appends to the tables it is given and writes `placed` only on success; a failure can leave a
// satellite already appended, which is why InsertChannelEntries passes copies.
Status PlaceEntry(SatelliteRecordTable& satellites, TransponderRecordTable& transponders,
                  const ClipboardEntry& entry, ChannelRecord& placed) {
    std::optional<int> satellite = FindSatellite(satellites, entry.satellite);
    if (!satellite) {
        if (!satellites.append(entry.satellite))
            return TableFull(TextKey::SatellitesWord, satellites.kCapacity);
        satellite = satellites.count() - 1;
    }
    TransponderRecord transponder = entry.transponder;
    // The found or new satellite index replaces the one carried in the block before the
    // transponder is looked up.
    transponder.SatelliteIndex = static_cast<std::uint8_t>(*satellite);
    const std::optional<int> found = FindOrAppendTransponder(transponders, transponder);
    if (!found)
        return TableFull(TextKey::TranspondersWord, transponders.kCapacity);
    placed = entry.channel;
    placed.TransponderIndex = *found;
    return Status::Ok();
}

std::vector<std::uint8_t> EncodeClipboardBlock(std::span<const ClipboardEntry> entries) {
    // Three entries take kClipboardCountSize + 3 * kClipboardEntrySize bytes, with the count in
    // the first four.
    std::vector<std::uint8_t> block(kClipboardCountSize + kClipboardEntrySize * entries.size());
    WriteInt32LE(block.data(), static_cast<std::int32_t>(entries.size()));
    std::uint8_t* entry = block.data() + kClipboardCountSize;
    for (const ClipboardEntry& e : entries) {
        std::ranges::copy(e.satellite.toBytes(), entry);
        std::ranges::copy(e.transponder.toBytes(), entry + kTransponderOffset);
        std::ranges::copy(e.channel.toBytes(), entry + kChannelOffset);
        entry += kClipboardEntrySize;
    }
    return block;
}

Status DecodeClipboardBlock(std::span<const std::uint8_t> block,
                            std::vector<ClipboardEntry>& entries) {
    if (block.size() < kClipboardCountSize)
        return Status::Failure(TextKey::ClipboardTooShort,
                               {Plain(static_cast<long long>(block.size()))});
    const std::int32_t count = ReadInt32LE(block.data());
    // Only whole entries count; bytes after the last whole entry are ignored.
    const std::size_t available = (block.size() - kClipboardCountSize) / kClipboardEntrySize;
    // A negative count, or one promising more entries than the block holds, is refused; a count of
    // 5 with 3 whole entries reports 5 and 3.
    if (count < 0 || static_cast<std::size_t>(count) > available)
        return Status::Failure(TextKey::ClipboardCountWrong,
                               {Plain(count), Plain(static_cast<long long>(available))});
    std::vector<ClipboardEntry> decoded(static_cast<std::size_t>(count));
    const std::uint8_t* entry = block.data() + kClipboardCountSize;
    for (ClipboardEntry& e : decoded) {
        e.satellite = SatelliteRecord::fromBytes(
            std::span<const std::uint8_t, SatelliteRecord::kSize>(entry, SatelliteRecord::kSize));
        e.transponder =
            TransponderRecord::fromBytes(std::span<const std::uint8_t, TransponderRecord::kSize>(
                entry + kTransponderOffset, TransponderRecord::kSize));
        e.channel = ChannelRecord::fromBytes(std::span<const std::uint8_t, ChannelRecord::kSize>(
            entry + kChannelOffset, ChannelRecord::kSize));
        entry += kClipboardEntrySize;
    }
    // `entries` is replaced only after every entry has been read.
    entries = std::move(decoded);
    return Status::Ok();
}

Status ChannelEntries(const ChannelDatabase& db, ChannelList list, const ListSelection& selection,
                      std::vector<ClipboardEntry>& entries) {
    const ChannelRecordTable& table = ChannelTableOf(db, list);
    // The selection is normalized on a copy, so the caller's selection is left untouched.
    ListSelection selected = selection;
    if (Status status = NormalizeSelection(selected, table.count()); !status)
        return status;
    // References are checked before EntryOf, which indexes the transponder and satellite tables
    // without bounds checks.
    if (Status references = CheckReferences(db); !references)
        return references;
    entries.clear();
    entries.reserve(selected.size());
    for (const int item : selected)
        entries.push_back(EntryOf(db, table[item]));
    return Status::Ok();
}

// Expects a channel whose transponder and satellite indices are valid, as CheckReferences ensures.
ClipboardEntry EntryOf(const ChannelDatabase& db, const ChannelRecord& channel) {
    const TransponderRecord& transponder = db.TransponderTable[channel.TransponderIndex];
    return {db.SatelliteTable[transponder.SatelliteIndex], transponder, channel};
}

Status CopyChannels(const ChannelDatabase& db, ChannelList list, const ListSelection& selection,
                    std::vector<std::uint8_t>& block) {
    std::vector<ClipboardEntry> entries;
    if (Status status = ChannelEntries(db, list, selection, entries); !status)
        return status;
    block = EncodeClipboardBlock(entries);
    return Status::Ok();
}

// The block is handed out only when both the copy and the delete succeed.
Status CutChannels(ChannelDatabase& db, ChannelList list, ListSelection& selection,
                   std::vector<std::uint8_t>& block) {
    std::vector<std::uint8_t> copied;
    if (Status status = CopyChannels(db, list, selection, copied); !status)
        return status;
    if (Status status = DeleteChannels(db, list, selection); !status)
        return status;
    block = std::move(copied);
    return Status::Ok();
}

Status InsertChannelEntries(ChannelDatabase& db, ChannelList list, int at,
                            std::span<const ClipboardEntry> entries, ListSelection& selection) {
    ChannelRecordTable& table = ChannelTableOf(db, list);
    // `at` may equal the count, which appends after the last row.
    if (at < 0 || at > table.count())
        return Status::Failure(TextKey::SelectionOutOfRange, {Plain(at + 1), Plain(table.count())});
    // Nothing to insert leaves both the list and the selection as they were.
    if (entries.empty())
        return Status::Ok();
    const int inserted = static_cast<int>(entries.size());
    // Room in the channel table is checked before any satellite or transponder is placed.
    if (Status room = CheckRoom(table.room(), inserted, ChannelsName(list), table.kCapacity); !room)
        return room;

    // Satellites and transponders are found or appended on copies, so that a
    // table overflowing half-way leaves the list as it was.
    SatelliteRecordTable satellites = db.SatelliteTable;
    TransponderRecordTable transponders = db.TransponderTable;
    std::vector<ChannelRecord> channels(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (Status placed = PlaceEntry(satellites, transponders, entries[i], channels[i]); !placed)
            return placed;

    // Inserts the channels at `at` without removing any row, then commits the satellite and
    // transponder copies.
    table.replace(at, 0, channels);
    db.SatelliteTable = std::move(satellites);
    db.TransponderTable = std::move(transponders);
    // Pasting 3 entries at row 4 leaves the selection as 4, 5 and 6.
    selection.resize(entries.size());
    std::iota(selection.begin(), selection.end(), at);
    return Status::Ok();
}

Status PasteChannels(ChannelDatabase& db, ChannelList list, ListSelection& selection,
                     std::span<const std::uint8_t> block) {
    // The paste position is the first row of the normalized copy of the selection.
    ListSelection selected = selection;
    if (Status status = NormalizeSelection(selected, ChannelTableOf(db, list).count()); !status)
        return status;
    std::vector<ClipboardEntry> entries;
    if (Status status = DecodeClipboardBlock(block, entries); !status)
        return status;
    // An empty selection pastes nothing, but only after the block has decoded, so a bad block
    // still fails.
    if (selected.empty())
        return Status::Ok();
    return InsertChannelEntries(db, list, selected.front(), entries, selection);
}

} // namespace kavrelix
