/*
 * Brings channels from another list into this one. CopyChannelsAcross inserts the other list's
 * selected channels as a paste would. AcceptChanges overwrites selected channels of this list with
 * their changed partners from the other list, placing satellites and transponders as PlaceEntry
 * does.
 */
#include "model/compare/TakeFromOther.h"

#include "model/clipboard/ChannelClipboard.h"
#include "model/ops/ReferenceRenumbering.h"
#include "model/texts/TextKey.h"

namespace kavrelix {

Status CopyChannelsAcross(ChannelDatabase& mine, ChannelList list, ListSelection& selection,
                          const ChannelDatabase& other, const ListSelection& otherRows) {
    std::vector<ClipboardEntry> entries;
    if (Status status = ChannelEntries(other, list, otherRows, entries); !status)
        return status;
    // The selection is normalised on a copy, so InsertChannelEntries can still replace `selection`
    // with the inserted channels; an empty selection inserts at the end.
    ListSelection selected = selection;
    const int count = ChannelTableOf(mine, list).count();
    if (Status status = NormalizeSelection(selected, count); !status)
        return status;
    return InsertChannelEntries(mine, list, selected.empty() ? count : selected.front(), entries,
                                selection);
}

Status AcceptChanges(ChannelDatabase& mine, ChannelList list, const ListSelection& selection,
                     const ChannelDatabase& other, const TableComparison& comparison) {
    ChannelRecordTable& table = ChannelTableOf(mine, list);
    ListSelection selected = selection;
    if (Status status = NormalizeSelection(selected, table.count()); !status)
        return status;
    if (Status references = CheckReferences(other); !references)
        return references;
    // A comparison of other tables than these would take the wrong channels.
    if (comparison.rowsInB() != table.count() ||
        comparison.rowsInA() != ChannelTableOf(other, list).count())
        return Status::Failure(TextKey::NothingToAccept);
    ChangedFields placeOnly;
    placeOnly.set(static_cast<std::size_t>(ComparedField::Place));
    // On copies, so that a full table leaves the list as it was.
    SatelliteRecordTable satellites = mine.SatelliteTable;
    TransponderRecordTable transponders = mine.TransponderTable;
    ChannelRecordTable channels = table;
    bool accepted = false;
    for (const int row : selected) {
        const RowDifference& difference = comparison.ofRowInB(row);
        // Only Changed rows with some field besides Place are taken; rows that are Same, Moved,
        // new, ambiguous, or differ only in place are skipped.
        if (difference.mark != RowMark::Changed || (difference.fields & ~placeOnly).none())
            continue;
        // difference.a is a valid row of `other`, because a Changed row always has a partner in
        // both lists.
        const ClipboardEntry entry = EntryOf(other, ChannelTableOf(other, list)[difference.a]);
        // A failed placement returns before the copies replace the tables, so channels accepted
        // earlier in the loop are dropped as well.
        if (Status placed = PlaceEntry(satellites, transponders, entry, channels[row]); !placed)
            return placed;
        accepted = true;
    }
    // When no selected row qualified, the list is left as it was and a failure is returned.
    if (!accepted)
        return Status::Failure(TextKey::NothingToAccept);
    table = std::move(channels);
    mine.SatelliteTable = std::move(satellites);
    mine.TransponderTable = std::move(transponders);
    return Status::Ok();
}

} // namespace kavrelix
