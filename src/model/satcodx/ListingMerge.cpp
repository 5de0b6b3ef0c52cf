#include "model/satcodx/ListingMerge.h"

#include "model/satcodx/PositionText.h"

#include <cstdlib>

namespace kavrelix {
namespace {

constexpr std::uint8_t kMarkGone = 1;
constexpr std::uint8_t kMarkNew = 2;

// A list file stores "019.2\xB0" where a receiver read stores "019.2".
std::string_view WithoutDegreeSign(std::string_view position) {
    if (!position.empty() && position.back() == kDegreeByte)
        position.remove_suffix(1);
    return position;
}

bool SameService(const ChannelRecord& a, const ChannelRecord& b, bool tv) {
    return a.TransponderIndex == b.TransponderIndex && a.ChID == b.ChID && a.PRC == b.PRC &&
           (tv ? a.VPID == b.VPID : a.APID == b.APID);
}

// Every channel on the satellite's transponders gets `mark`.
void MarkSatellite(ChannelDatabase& work, int satellite, std::uint8_t mark) {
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
    if (!work_.TvTable.empty())
        previousTv_ = work_.TvTable[work_.TvTable.count() - 1];
}

ListingMergeResult ListingMerge::merge(const SatListEntry& entry,
                                       std::span<const std::uint8_t> listing) {
    ListingMergeResult result;
    if (choices_.update) {
        const auto satellite = findOrAddSatellite(entry);
        if (satellite)
            MarkSatellite(work_, *satellite, kMarkGone);
        else
            result.satelliteRefused = true;
    }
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
    if (!transponder)
        return;
    channel.TransponderIndex = *transponder;
    ChannelRecordTable& table = tv ? work_.TvTable : work_.RadioTable;
    // A listing names a TV service again for each of its audio tracks.
    if (tv && previousTv_ && previousTv_->TransponderIndex == channel.TransponderIndex &&
        previousTv_->VPID == channel.VPID && previousTv_->Nazwa == channel.Nazwa)
        return;
    if (tv)
        previousTv_ = channel;
    if (matchForUpdate(channel, tv))
        return;
    channel.Mark = choices_.update ? kMarkNew : 0;
    if (table.count() < kChannelLimit)
        table.append(channel);
}

std::optional<int> ListingMerge::findOrAddSatellite(const SatListEntry& entry) {
    const SatelliteRecord value = SatelliteValueOf(entry);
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
    const auto& transponders = work_.TransponderTable;
    for (int i = 0; i < transponders.count(); ++i) {
        const TransponderRecord& t = transponders[i];
        if (t.SatelliteIndex == value.SatelliteIndex && t.Polarity == value.Polarity &&
            std::abs(static_cast<std::int64_t>(t.Freq) - value.Freq) <= 1)
            return i;
    }
    if (transponders.count() >= kTransponderLimit)
        return std::nullopt;
    work_.TransponderTable.append(value);
    return work_.TransponderTable.count() - 1;
}

bool ListingMerge::matchForUpdate(const ChannelRecord& value, bool tv) {
    if (!choices_.update)
        return false;
    for (ChannelRecord& channel : tv ? work_.TvTable : work_.RadioTable)
        if (SameService(channel, value, tv)) {
            channel.Mark = 0;
            return true;
        }
    return false;
}

} // namespace kavrelix
