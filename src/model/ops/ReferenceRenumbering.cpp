/*
 * Rewrites the index references that channels hold to transponders, and that transponders hold to
 * satellites, after the referenced table has been rebuilt in a new order. Records whose target is
 * gone are deleted. Satellite renumbering cascades: compacting the transponder table yields its
 * own map, which is then applied to both channel tables. The Rearrange functions rebuild a table
 * by an order through RebuildInOrder and pass the resulting map down. Each reference must lie
 * within its map, which is what CheckReferences tests first in the guarded operations.
 */
#include "model/ops/ReferenceRenumbering.h"

#include "model/texts/TextKey.h"

#include <type_traits>

namespace kavrelix {
namespace {

// Keeps the records whose reference survives, in order, rewrites that
// reference through `map`, and returns the renumbering of the records kept.
template <class Table, class Field>
RenumberingMap RenumberReferences(Table& table, Field field, const RenumberingMap& map) {
    // Records are filtered before the rebuild, so the rewrite below only meets references whose
    // map entry is a real index.
    std::vector<int> kept;
    kept.reserve(static_cast<std::size_t>(table.count()));
    for (int i = 0; i < table.count(); ++i)
        if (map[static_cast<std::size_t>(table[i].*field)] != kRecordGone)
            kept.push_back(i);
    // Example: map {0, gone, 1} and records referring to 0, 1, 2 give kept {0, 2}, and those two
    // records are rewritten to 0 and 1.
    RenumberingMap renumbered = RebuildInOrder(table, kept);
    // The cast brings the mapped int back to the field's own type.
    for (auto& record : table)
        record.*field = static_cast<std::remove_reference_t<decltype(record.*field)>>(
            map[static_cast<std::size_t>(record.*field)]);
    return renumbered;
}

} // namespace

void RenumberTransponderReferences(ChannelDatabase& db, const RenumberingMap& transponders) {
    // The maps returned for the channel tables are dropped because no table refers to channels.
    RenumberReferences(db.TvTable, &ChannelRecord::TransponderIndex, transponders);
    RenumberReferences(db.RadioTable, &ChannelRecord::TransponderIndex, transponders);
}

void RenumberSatelliteReferences(ChannelDatabase& db, const RenumberingMap& satellites) {
    // The transponder map made by the satellite pass feeds the channel pass, so channels of
    // deleted transponders go too.
    RenumberTransponderReferences(
        db,
        RenumberReferences(db.TransponderTable, &TransponderRecord::SatelliteIndex, satellites));
}

void RearrangeTransponders(ChannelDatabase& db, std::span<const int> order) {
    RenumberTransponderReferences(db, RebuildInOrder(db.TransponderTable, order));
}

void RearrangeSatellites(ChannelDatabase& db, std::span<const int> order) {
    RenumberSatelliteReferences(db, RebuildInOrder(db.SatelliteTable, order));
}

Status CheckReferences(const ChannelDatabase& db) {
    if (db.referencesAreValid())
        return Status::Ok();
    return Status::Failure(TextKey::ReferencesBroken);
}

} // namespace kavrelix
