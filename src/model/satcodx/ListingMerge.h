#pragma once

#include "model/satcodx/ImportFilter.h"
#include "model/satcodx/SatList.h"
#include "model/tables/ChannelDatabase.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>

namespace kavrelix {

// How the import treats the records that pass its filter.
struct MergeChoices {
    bool tv = true;
    bool radio = true;
    bool update = false; // "Aktualizacja": marks what was found again, gone or new
};

// What one listing did not bring in, for the user's note.
struct ListingMergeResult {
    int unreadable = 0;            // records whose numbers could not be read
    bool satelliteRefused = false; // the list holds 255 satellites already
};

// Merges listings into the import's working copy of the tables: finds or adds
// each record's satellite and transponder, drops repeats and channels an
// update recognises, and keeps the import's limits.
class ListingMerge {
public:
    // What the import adds at most, although the tables hold more.
    static constexpr int kTransponderLimit = 2000;
    static constexpr int kChannelLimit = 2000;

    ListingMerge(ChannelDatabase& work, const ImportFilter& filter, MergeChoices choices);

    // Merges the listing of `entry`.
    ListingMergeResult merge(const SatListEntry& entry, std::span<const std::uint8_t> listing);

    // The entry's satellite: the last with its position and direction, or a
    // new one; nothing when the satellite table is full.
    std::optional<int> findOrAddSatellite(const SatListEntry& entry);

    // The transponder within 1 MHz of `value` with its polarisation on its
    // satellite, or a new one; nothing past the import's limit.
    std::optional<int> findOrAddTransponder(const TransponderRecord& value);

    // In an update, unmarks and reports the channel that `value` finds again.
    bool matchForUpdate(const ChannelRecord& value, bool tv);

private:
    void take(const SatcoDxRecord& record, ChannelRecord channel, const SatListEntry& entry,
              ListingMergeResult& result);

    // The tables are looked up by value, so that a merge costs in proportion
    // to the records rather than to records times table rows. Each key leads
    // to the first row that has it, as a scan from the top would find.
    using TransponderKey = std::array<std::int32_t, 3>; // satellite, polarisation, frequency
    using ServiceKey = std::array<std::int32_t, 4>; // transponder, ChID, PCR, video or audio PID
    static ServiceKey ServiceKeyOf(const ChannelRecord& channel, bool tv);
    void indexTransponder(int row);
    void indexService(int row, bool tv);

    ChannelDatabase& work_;
    const ImportFilter& filter_;
    MergeChoices choices_;
    // The TV channel the previous TV record gave, added or found again by an
    // update (at first, the table's last): a repeat is a repeat of that one
    // whether the update found it far up the table or not.
    std::optional<ChannelRecord> previousTv_;
    std::map<TransponderKey, int> transponderRows_;
    // Only an update looks channels up.
    std::map<ServiceKey, int> tvRows_;
    std::map<ServiceKey, int> radioRows_;
};

} // namespace kavrelix
