#include "model/ops/ReferenceOrder.h"

#include "model/ops/ReferenceRenumbering.h"
#include "model/tables/TableRebuild.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace kavrelix {
namespace {

constexpr std::array kBothLists = {ChannelList::Tv, ChannelList::Radio};

ChannelKey KeyOf(const ChannelDatabase& db, const ChannelRecord& channel,
                 const ListTextConverter& text) {
    const TransponderRecord& transponder = db.TransponderTable[channel.TransponderIndex];
    const SatelliteRecord& satellite = db.SatelliteTable[transponder.SatelliteIndex];
    return {text.toUtf8(satellite.Name.shown()), PlaceOf(satellite), transponder.Freq,
            transponder.Polarity, channel.ChID};
}

// Rebuilds one list in the reference's order and returns how many matched.
int Reorder(ChannelDatabase& db, ChannelList list, std::span<const ReferenceChannel> reference,
            ChannelMatch match, const ListTextConverter& text, std::vector<int>& unmatchedLines) {
    ChannelRecordTable& table = ChannelTableOf(db, list);
    const std::vector<ChannelKey> keys = ChannelKeysOf(db, list, text);
    // Every rule asks for the same channel ID, so only those channels are tried.
    std::unordered_map<std::int32_t, std::vector<int>> byChid;
    for (int i = 0; i < table.count(); ++i)
        byChid[table[i].ChID].push_back(i);
    std::vector<bool> taken(static_cast<std::size_t>(table.count()), false);
    std::vector<int> order;
    for (const ReferenceChannel& wanted : reference) {
        if (wanted.list != list)
            continue;
        int found = -1;
        if (const auto candidates = byChid.find(wanted.key.chid); candidates != byChid.end())
            for (const int i : candidates->second) {
                if (taken[static_cast<std::size_t>(i)] ||
                    !match(keys[static_cast<std::size_t>(i)], wanted.key))
                    continue;
                if (found < 0 || i + 1 == wanted.number)
                    found = i;
                if (i + 1 == wanted.number)
                    break;
            }
        if (found < 0) {
            unmatchedLines.push_back(wanted.line);
            continue;
        }
        taken[static_cast<std::size_t>(found)] = true;
        order.push_back(found);
        ChannelRecord& channel = table[found];
        // An unchanged name keeps its bytes, padding included.
        if (wanted.name && wanted.name->shown() != channel.Nazwa.shown())
            channel.Nazwa = *wanted.name;
        for (std::size_t f = 0; f < kPanelFlagMembers.size(); ++f)
            channel.*kPanelFlagMembers[f] = wanted.flags[f];
    }
    const int matched = static_cast<int>(order.size());
    for (int i = 0; i < table.count(); ++i)
        if (!taken[static_cast<std::size_t>(i)])
            order.push_back(i);
    RebuildInOrder(table, order);
    return matched;
}

} // namespace

bool SameExportedChannel(const ChannelKey& channel, const ChannelKey& reference) {
    return channel.chid == reference.chid && channel.frequency == reference.frequency &&
           channel.place == reference.place && channel.satelliteName == reference.satelliteName;
}

bool SameReferenceChannel(const ChannelKey& channel, const ChannelKey& reference) {
    return channel.chid == reference.chid && channel.polarity == reference.polarity &&
           channel.place == reference.place &&
           std::abs(static_cast<std::int64_t>(channel.frequency) - reference.frequency) <=
               kReferenceFrequencyTolerance;
}

std::vector<ChannelKey> ChannelKeysOf(const ChannelDatabase& db, ChannelList list,
                                      const ListTextConverter& text) {
    std::vector<ChannelKey> keys;
    for (const ChannelRecord& channel : ChannelTableOf(db, list))
        keys.push_back(KeyOf(db, channel, text));
    return keys;
}

Status ReferenceChannelsOf(const ChannelDatabase& reference, const ListTextConverter& text,
                           std::vector<ReferenceChannel>& into) {
    if (Status valid = CheckReferences(reference); !valid)
        return valid;
    for (const ChannelList list : kBothLists) {
        const ChannelRecordTable& table = ChannelTableOf(reference, list);
        for (int i = 0; i < table.count(); ++i) {
            ReferenceChannel channel{
                i + 1, list, KeyOf(reference, table[i], text), table[i].Nazwa, {}};
            for (std::size_t f = 0; f < kPanelFlagMembers.size(); ++f)
                channel.flags[f] = table[i].*kPanelFlagMembers[f];
            into.push_back(std::move(channel));
        }
    }
    return Status::Ok();
}

Status ReorderFromReference(ChannelDatabase& db, std::span<const ReferenceChannel> reference,
                            ChannelMatch match, const ListTextConverter& text,
                            ReorderOutcome& outcome) {
    if (Status valid = CheckReferences(db); !valid)
        return valid;
    outcome = {};
    for (const ChannelList list : kBothLists) {
        outcome.matched += Reorder(db, list, reference, match, text, outcome.unmatchedLines);
        outcome.channels += ChannelTableOf(db, list).count();
    }
    std::ranges::sort(outcome.unmatchedLines);
    return Status::Ok();
}

} // namespace kavrelix
