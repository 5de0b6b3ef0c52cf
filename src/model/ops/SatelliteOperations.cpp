/*
 * Adds, deletes and reorders satellites, each change running inside ChangeSelectedIf only once a
 * guard passes. The guard requires intact references and a selection without the terrestrial
 * entry, index 0 of a list whose ListReceiverType is 1. Each change appends records or drops them
 * from an order. It then hands that order to RearrangeSatellites, which renumbers transponders and
 * through them channels. Afterwards the selection is replaced with what should be shown.
 */
#include "model/ops/SatelliteOperations.h"

#include "model/ops/ReferenceRenumbering.h"
#include "model/tables/TableRoom.h"
#include "model/texts/TextKey.h"

#include <string>

namespace kavrelix {
namespace {

Status TerrestrialEntryStays() {
    return Status::Failure(TextKey::TerrestrialEntryStays);
}

// ChangeSelectedToRenumber for the satellite list, refused too when the
// selection would touch the terrestrial entry.
template <class Change>
Status ChangeSelectedSatellites(ChannelDatabase& db, const ListSelection& selection,
                                Change change) {
    return ChangeSelectedIf(
        selection, db.SatelliteTable.count(),
        [&db](const ListSelection& selected) {
            // References are checked first, so a broken list gets that message rather than the
            // terrestrial one.
            if (Status references = CheckReferences(db); !references)
                return references;
            return SelectsTerrestrialEntry(db, selected) ? TerrestrialEntryStays() : Status::Ok();
        },
        change);
}

} // namespace

bool SelectsTerrestrialEntry(const ChannelDatabase& db, const ListSelection& selection) {
    // Only a type-1 list holds the terrestrial entry at index 0; in other lists index 0 is an
    // ordinary satellite.
    return db.ListReceiverType == 1 && std::ranges::find(selection, 0) != selection.end();
}

Status AddSatellites(ChannelDatabase& db, ListSelection& selection) {
    return ChangeSelectedSatellites(db, selection, [&](const ListSelection& selected) {
        const int added = static_cast<int>(selected.size());
        SatelliteRecordTable& table = db.SatelliteTable;
        // Room is checked before any append, so a refusal leaves the table unchanged.
        if (Status room = CheckRoom(table.room(), added, TextKey::SatellitesWord, table.kCapacity);
            !room)
            return room;

        const int count = table.count();
        // Names count from 1: two selected satellites add "NewSat 1" and "NewSat 2".
        for (int j = 1; j <= added; ++j) {
            SatelliteRecord satellite;
            satellite.Name.assign("NewSat " + std::to_string(j));
            satellite.LNB1 = 9750;
            satellite.LNB2 = 10600;
            satellite.LNBType = 1;
            table.append(satellite);
        }
        // The new records sit at the end, at count and beyond, and the order moves them before the
        // first selected item. Example: five satellites with 3 and 4 selected put the new ones at
        // 3 and 4, and the old ones shift to 5 and 6. No transponder refers to them yet.
        RearrangeSatellites(db, OrderInsertingAt(count, added, selected.front()));
        // The first new satellite now sits at the first selected index.
        selection = {selected.front()};
        return Status::Ok();
    });
}

Status DeleteSatellites(ChannelDatabase& db, ListSelection& selection) {
    return ChangeSelectedSatellites(db, selection, [&](const ListSelection& selected) {
        // Satellites left out of the order are gone from the map, so their transponders and those
        // transponders' channels are deleted by the renumbering.
        RearrangeSatellites(db, OrderWithout(selected, db.SatelliteTable.count()));
        selection.clear();
        return Status::Ok();
    });
}

Status ReorderSatellites(ChannelDatabase& db, ListSelection& selection, int target) {
    return ChangeSelectedSatellites(db, selection, [&](const ListSelection& selected) {
        const int count = db.SatelliteTable.count();
        if (Status drop = CheckDropTarget(selected, count, target); !drop)
            return drop;
        // Dropping before item 1 would put a satellite before the terrestrial entry.
        if (db.ListReceiverType == 1 && target == 0)
            return TerrestrialEntryStays();
        // Transponders keep their order; only their SatelliteIndex values follow the moved
        // satellites.
        RearrangeSatellites(db, OrderMovingBefore(selected, count, target));
        selection = {IndexAfterMovingBefore(selected, target, target)};
        return Status::Ok();
    });
}

} // namespace kavrelix
