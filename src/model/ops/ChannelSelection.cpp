/*
 * Computes selections for the channel and transponder lists without changing any table. Each
 * replacing command filters a table through ItemsWhere, which walks it in index order and so
 * yields ascending indices without repeats. The commands on the current item first find the lowest
 * selected index with CurrentItem and return `current` unchanged when there is none. The adding
 * transponder command merges its result into `current` with Union, so the result is sorted and has
 * no repeats.
 */
#include "model/ops/ChannelSelection.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>
#include <vector>

namespace kavrelix {
namespace {

// Tests every record in index order, so the items come out ascending with no repeats.
template <class Table, class Test> ListSelection ItemsWhere(const Table& table, Test test) {
    ListSelection items;
    for (int i = 0; i < table.count(); ++i)
        if (test(table[i]))
            items.push_back(i);
    return items;
}

// The satellite of a channel, or -1 when its transponder is not in the list.
int SatelliteOf(const ChannelDatabase& db, const ChannelRecord& channel) {
    // An index outside the transponder table gives -1, which no satellite check accepts, so a
    // channel without a valid transponder never counts as being on a satellite.
    if (channel.TransponderIndex < 0 || channel.TransponderIndex >= db.TransponderTable.count())
        return -1;
    return db.TransponderTable[channel.TransponderIndex].SatelliteIndex;
}

// The first selected item when it is in a list of `itemCount` items.
std::optional<int> CurrentItem(const ListSelection& current, int itemCount) {
    if (current.empty())
        return std::nullopt;
    // Takes the lowest index rather than the front, because `current` may not be sorted yet.
    const int first = *std::ranges::min_element(current);
    if (first < 0 || first >= itemCount)
        return std::nullopt;
    return first;
}

// Both inputs are taken by value so they can be sorted for set_union.
ListSelection Union(ListSelection a, ListSelection b) {
    std::ranges::sort(a);
    std::ranges::sort(b);
    ListSelection both;
    std::ranges::set_union(a, b, std::back_inserter(both));
    // set_union keeps a value as often as it repeats in either input, so {2, 2} and {2} give {2,
    // 2}; unique cuts that back to {2}.
    both.erase(std::unique(both.begin(), both.end()), both.end());
    return both;
}

} // namespace

ListSelection SelectAllItems(int itemCount) {
    // A negative count is clamped to zero, which gives an empty selection.
    ListSelection all(static_cast<std::size_t>(std::max(itemCount, 0)));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

ListSelection InvertSelection(const ListSelection& current, int itemCount) {
    // Entries outside the list are ignored and repeats mark the same slot: with 4 items, {1, 1, 7}
    // inverts to {0, 2, 3}.
    std::vector<bool> selected(static_cast<std::size_t>(std::max(itemCount, 0)));
    for (const int item : current)
        if (item >= 0 && item < itemCount)
            selected[static_cast<std::size_t>(item)] = true;
    ListSelection inverted;
    for (int i = 0; i < itemCount; ++i)
        if (!selected[static_cast<std::size_t>(i)])
            inverted.push_back(i);
    return inverted;
}

ListSelection SelectChannelsOfSatellite(const ChannelDatabase& db, ChannelList list,
                                        int satellite) {
    if (satellite < 0 || satellite >= db.SatelliteTable.count())
        return {};
    return ItemsWhere(ChannelTableOf(db, list), [&](const ChannelRecord& channel) {
        return SatelliteOf(db, channel) == satellite;
    });
}

ListSelection SelectChannelsOfTransponder(const ChannelDatabase& db, ChannelList list,
                                          int transponder) {
    if (transponder < 0 || transponder >= db.TransponderTable.count())
        return {};
    return ItemsWhere(ChannelTableOf(db, list), [&](const ChannelRecord& channel) {
        return channel.TransponderIndex == transponder;
    });
}

ListSelection SelectChannelsOfCurrentSatellite(const ChannelDatabase& db, ChannelList list,
                                               const ListSelection& current) {
    const ChannelRecordTable& table = ChannelTableOf(db, list);
    const std::optional<int> item = CurrentItem(current, table.count());
    // A current channel whose transponder is not in the table gives satellite -1, which
    // SelectChannelsOfSatellite turns into an empty selection.
    return item ? SelectChannelsOfSatellite(db, list, SatelliteOf(db, table[*item])) : current;
}

ListSelection SelectChannelsOfCurrentTransponder(const ChannelDatabase& db, ChannelList list,
                                                 const ListSelection& current) {
    const ChannelRecordTable& table = ChannelTableOf(db, list);
    const std::optional<int> item = CurrentItem(current, table.count());
    // A current channel with an out-of-range TransponderIndex selects nothing, because
    // SelectChannelsOfTransponder rejects that index.
    return item ? SelectChannelsOfTransponder(db, list, table[*item].TransponderIndex) : current;
}

ListSelection SelectChannelsWithFlag(const ChannelDatabase& db, ChannelList list,
                                     std::uint8_t ChannelRecord::*flag) {
    // `flag` picks the byte through a pointer to member, and any nonzero value counts as set.
    return ItemsWhere(ChannelTableOf(db, list),
                      [flag](const ChannelRecord& channel) { return channel.*flag != 0; });
}

ListSelection SelectDuplicateChannels(const ChannelDatabase& db, ChannelList list,
                                      DuplicateRule rule) {
    // Only later repeats have an index of 0 or more, so the first channel of each group stays
    // unselected.
    const std::vector<int> earlier = EarlierDuplicates(ChannelTableOf(db, list), rule);
    ListSelection repeats;
    for (std::size_t i = 0; i < earlier.size(); ++i)
        if (earlier[i] >= 0)
            repeats.push_back(static_cast<int>(i));
    return repeats;
}

ListSelection AddAllTransponders(const ChannelDatabase& db) {
    return SelectAllItems(db.TransponderTable.count());
}

ListSelection AddTranspondersOfCurrentSatellite(const ChannelDatabase& db,
                                                const ListSelection& current) {
    // Here `current` indexes the transponder list, not a channel list.
    const std::optional<int> item = CurrentItem(current, db.TransponderTable.count());
    if (!item)
        return current;
    const int satellite = db.TransponderTable[*item].SatelliteIndex;
    return Union(current, SelectTranspondersOfSatellite(db, satellite));
}

ListSelection SelectTranspondersOfSatellite(const ChannelDatabase& db, int satellite) {
    // A satellite index outside the satellite table selects nothing.
    if (satellite < 0 || satellite >= db.SatelliteTable.count())
        return {};
    return ItemsWhere(db.TransponderTable, [&](const TransponderRecord& transponder) {
        return transponder.SatelliteIndex == satellite;
    });
}

} // namespace kavrelix
