/*
 * Merges SatcoDX listings into a working ChannelDatabase. The constructor indexes the existing
 * transponders, and in an update the existing TV and radio channels, into maps keyed by value.
 * merge then marks the channels of the entry's satellite as gone and feeds each listing record to
 * take. take resolves the satellite and transponder, drops repeated TV lines, unmarks channels
 * found again and appends the rest. New rows are indexed as they are appended, so later records of
 * the same listing find them; the maps hold row numbers, which stay valid while rows are only
 * appended.
 */
#include "model/satcodx/ListingMerge.h"

#include "model/satcodx/PositionText.h"

#include <cstdint>

namespace kavrelix {
namespace {

// In an update a channel keeps kMarkGone unless the listing finds it again (mark 0); channels the
// update adds get kMarkNew.
constexpr std::uint8_t kMarkGone = 1;
constexpr std::uint8_t kMarkNew = 2;

// A list file stores "019.2\xB0" where a receiver read stores "019.2".
std::string_view WithoutDegreeSign(std::string_view position) {
    if (!position.empty() && position.back() == kDegreeByte)
        position.remove_suffix(1);
    return position;
}

// Every channel on the satellite's transponders gets `mark`.
void MarkSatellite(ChannelDatabase& work, int satellite, std::uint8_t mark) {
    // Channels whose transponder index falls outside the transponder table are left unmarked.
    for (ChannelRecordTable* table : {&work.TvTable, &work.RadioTable})
        for (ChannelRecord& channel : *table) {
            const int t = channel.TransponderIndex;
            if (t >= 0 && t < work.TransponderTable.count() &&
                work.TransponderTable[t].SatelliteIndex == satellite)
                channel.Mark = mark;
        }
}

} // namespace

ListingMerge::ListingMerge(ChannelDatabase& work, const ImportFilter& filter, MergeChoices choices)
    : work_(work), filter_(filter), choices_(choices) {
    // Seeding with the table's last TV row lets the listing's first TV record be dropped as a
    // repeat of that channel.
    if (!work_.TvTable.empty())
        previousTv_ = work_.TvTable[work_.TvTable.count() - 1];
    for (int row = 0; row < work_.TransponderTable.count(); ++row)
        indexTransponder(row);
    // Channels are indexed only for an update, since matchForUpdate is the only lookup and returns
    // false otherwise.
    if (choices_.update) {
        for (int row = 0; row < work_.TvTable.count(); ++row)
            indexService(row, true);
        for (int row = 0; row < work_.RadioTable.count(); ++row)
            indexService(row, false);
    }
}

ListingMerge::ServiceKey ListingMerge::ServiceKeyOf(const ChannelRecord& channel, bool tv) {
    // TV channels are told apart by video PID and radio channels by audio PID; both are also keyed
    // by transponder, ChID and PCR.
    return {channel.TransponderIndex, channel.ChID, channel.PRC, tv ? channel.VPID : channel.APID};
}

void ListingMerge::indexTransponder(int row) {
    const TransponderRecord& t = work_.TransponderTable[row];
    // try_emplace keeps the earlier row for a duplicate key, so the first row wins.
    transponderRows_.try_emplace({t.SatelliteIndex, t.Polarity, t.Freq}, row);
}

void ListingMerge::indexService(int row, bool tv) {
    const ChannelRecordTable& table = tv ? work_.TvTable : work_.RadioTable;
    (tv ? tvRows_ : radioRows_).try_emplace(ServiceKeyOf(table[row], tv), row);
}

ListingMergeResult ListingMerge::merge(const SatListEntry& entry,
                                       std::span<const std::uint8_t> listing) {
    ListingMergeResult result;
    if (choices_.update) {
        // Marking happens before any record is read, so whatever the listing does not find again
        // stays gone.
        const auto satellite = findOrAddSatellite(entry);
        if (satellite)
            MarkSatellite(work_, *satellite, kMarkGone);
        else
            result.satelliteRefused = true;
    }
    // The reader counts the records it cannot parse, and take adds those whose transponder numbers
    // fail.
    result.unreadable =
        ReadSatcoDxFile(listing, [&](const SatcoDxRecord& record, const ChannelRecord& channel) {
            take(record, channel, entry, result);
        });
    return result;
}

void ListingMerge::take(const SatcoDxRecord& record, ChannelRecord channel,
                        const SatListEntry& entry, ListingMergeResult& result) {
    if (!filter_.passes(record))
        return;
    const bool tv = record.type() == 'T';
    if (!(tv ? choices_.tv : choices_.radio))
        return;
    const auto satellite = findOrAddSatellite(entry);
    if (!satellite) {
        result.satelliteRefused = true;
        return;
    }
    const auto value = TransponderValueOf(record, static_cast<std::uint8_t>(*satellite));
    if (!value) {
        ++result.unreadable;
        return;
    }
    const auto transponder = findOrAddTransponder(*value);
    // Past kTransponderLimit the record is dropped without being counted.
    if (!transponder)
        return;
    channel.TransponderIndex = *transponder;
    ChannelRecordTable& table = tv ? work_.TvTable : work_.RadioTable;
    // A listing names a TV service again for each of its audio tracks.
    if (tv && previousTv_ && previousTv_->TransponderIndex == channel.TransponderIndex &&
        previousTv_->VPID == channel.VPID && previousTv_->Nazwa == channel.Nazwa)
        return;
    // Set even when the update finds the channel again, so that channel's next audio line is still
    // dropped.
    if (tv)
        previousTv_ = channel;
    if (matchForUpdate(channel, tv))
        return;
    channel.Mark = choices_.update ? kMarkNew : 0;
    // A channel past kChannelLimit or refused by the table is dropped silently. A new row is
    // indexed only in an update, the only case that looks rows up.
    if (table.count() < kChannelLimit && table.append(channel) && choices_.update)
        indexService(table.count() - 1, tv);
}

std::optional<int> ListingMerge::findOrAddSatellite(const SatListEntry& entry) {
    const SatelliteRecord value = SatelliteValueOf(entry);
    // Scanning from the end returns the last matching satellite. The value's position has no
    // degree sign, so a stored "019.2\xB0" matches an entry "19.2\xB0E", which SatelliteValueOf
    // turns into "019.2" with West 0.
    for (int i = work_.SatelliteTable.count() - 1; i >= 0; --i) {
        const SatelliteRecord& satellite = work_.SatelliteTable[i];
        if (WithoutDegreeSign(satellite.Position.view()) == value.Position.view() &&
            satellite.West == value.West)
            return i;
    }
    if (!work_.SatelliteTable.append(value))
        return std::nullopt;
    return work_.SatelliteTable.count() - 1;
}

std::optional<int> ListingMerge::findOrAddTransponder(const TransponderRecord& value) {
    // Within 1 MHz: the first row of the three frequencies.
    std::optional<int> found;
    // Computed in 64 bits so that Freq ± 1 cannot overflow, and neighbours outside int32 are
    // skipped. The lowest matching row wins: a value of 11494 first finds row 5 at 11493, then row
    // 3 at 11494 replaces it.
    for (const std::int64_t freq :
         {std::int64_t{value.Freq} - 1, std::int64_t{value.Freq}, std::int64_t{value.Freq} + 1}) {
        if (freq < INT32_MIN || freq > INT32_MAX)
            continue;
        const auto row = transponderRows_.find(
            {value.SatelliteIndex, value.Polarity, static_cast<std::int32_t>(freq)});
        if (row != transponderRows_.end() && (!found || row->second < *found))
            found = row->second;
    }
    if (found)
        return found;
    if (work_.TransponderTable.count() >= kTransponderLimit ||
        !work_.TransponderTable.append(value))
        return std::nullopt;
    // Indexed at once so that later records of the same listing match this row within 1 MHz.
    indexTransponder(work_.TransponderTable.count() - 1);
    return work_.TransponderTable.count() - 1;
}

bool ListingMerge::matchForUpdate(const ChannelRecord& value, bool tv) {
    if (!choices_.update)
        return false;
    const std::map<ServiceKey, int>& rows = tv ? tvRows_ : radioRows_;
    const auto row = rows.find(ServiceKeyOf(value, tv));
    if (row == rows.end())
        return false;
    (tv ? work_.TvTable : work_.RadioTable)[row->second].Mark = 0;
    return true;
}

} // namespace kavrelix
