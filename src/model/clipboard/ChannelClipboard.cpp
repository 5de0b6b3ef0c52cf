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

constexpr std::size_t kTransponderOffset = SatelliteRecord::kSize;
constexpr std::size_t kChannelOffset = kTransponderOffset + TransponderRecord::kSize;

// The satellite a pasted channel comes with, found by its exact Position text
// and direction, or appended; nullopt when the table is full.
std::optional<int> FindOrAppendSatellite(SatelliteRecordTable& satellites,
                                         const SatelliteRecord& wanted) {
    for (int i = 0; i < satellites.count(); ++i)
        if (satellites[i].Position == wanted.Position && satellites[i].West == wanted.West)
            return i;
    if (!satellites.append(wanted))
        return std::nullopt;
    return satellites.count() - 1;
}

std::optional<int> FindOrAppendTransponder(TransponderRecordTable& transponders,
                                           const TransponderRecord& wanted) {
    for (int i = 0; i < transponders.count(); ++i) {
        const TransponderRecord& t = transponders[i];
        if (t.SatelliteIndex == wanted.SatelliteIndex && t.Polarity == wanted.Polarity &&
            std::llabs(static_cast<long long>(t.Freq) - wanted.Freq) < 2)
            return i;
    }
    if (!transponders.append(wanted))
        return std::nullopt;
    return transponders.count() - 1;
}

Status TableFull(TextKey records, int capacity) {
    return Status::Failure(TextKey::PasteNeedsMoreRoom, {Nested({records}), Plain(capacity)});
}

} // namespace

std::string_view ClipboardFormatName(ChannelList list) {
    return list == ChannelList::Tv ? "KVE_Ch_TV" : "KVE_Ch_R";
}

std::vector<std::uint8_t> EncodeClipboardBlock(std::span<const ClipboardEntry> entries) {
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
    const std::size_t available = (block.size() - kClipboardCountSize) / kClipboardEntrySize;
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
    entries = std::move(decoded);
    return Status::Ok();
}

Status CopyChannels(const ChannelDatabase& db, ChannelList list, const ListSelection& selection,
                    std::vector<std::uint8_t>& block) {
    const ChannelRecordTable& table = ChannelTableOf(db, list);
    ListSelection selected = selection;
    if (Status status = NormalizeSelection(selected, table.count()); !status)
        return status;
    if (Status references = CheckReferences(db); !references)
        return references;
    std::vector<ClipboardEntry> entries;
    entries.reserve(selected.size());
    for (const int item : selected) {
        const ChannelRecord& channel = table[item];
        const TransponderRecord& transponder = db.TransponderTable[channel.TransponderIndex];
        entries.push_back({db.SatelliteTable[transponder.SatelliteIndex], transponder, channel});
    }
    block = EncodeClipboardBlock(entries);
    return Status::Ok();
}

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

Status PasteChannels(ChannelDatabase& db, ChannelList list, ListSelection& selection,
                     std::span<const std::uint8_t> block) {
    ChannelRecordTable& table = ChannelTableOf(db, list);
    ListSelection selected = selection;
    if (Status status = NormalizeSelection(selected, table.count()); !status)
        return status;
    std::vector<ClipboardEntry> entries;
    if (Status status = DecodeClipboardBlock(block, entries); !status)
        return status;
    if (selected.empty() || entries.empty())
        return Status::Ok();
    const int pasted = static_cast<int>(entries.size());
    if (Status room = CheckRoom(table.room(), pasted, ChannelsName(list), table.kCapacity); !room)
        return room;

    // Satellites and transponders are found or appended on copies, so that a
    // table overflowing half-way leaves the list as it was.
    SatelliteRecordTable satellites = db.SatelliteTable;
    TransponderRecordTable transponders = db.TransponderTable;
    std::vector<ChannelRecord> channels;
    channels.reserve(entries.size());
    for (ClipboardEntry& entry : entries) {
        const std::optional<int> satellite = FindOrAppendSatellite(satellites, entry.satellite);
        if (!satellite)
            return TableFull(TextKey::SatellitesWord, satellites.kCapacity);
        entry.transponder.SatelliteIndex = static_cast<std::uint8_t>(*satellite);
        const std::optional<int> transponder =
            FindOrAppendTransponder(transponders, entry.transponder);
        if (!transponder)
            return TableFull(TextKey::TranspondersWord, transponders.kCapacity);
        entry.channel.TransponderIndex = *transponder;
        channels.push_back(entry.channel);
    }

    const int at = selected.front();
    table.replace(at, 0, channels);
    db.SatelliteTable = std::move(satellites);
    db.TransponderTable = std::move(transponders);
    selection.resize(entries.size());
    std::iota(selection.begin(), selection.end(), at);
    return Status::Ok();
}

} // namespace kavrelix
