#pragma once

#include "model/ops/ListSelection.h"
#include "model/tables/ChannelDatabase.h"
#include "model/tables/TableRebuild.h"

namespace kavrelix {

// After the transponder table was rebuilt: every channel's TransponderIndex is
// rewritten through the map; the channels of a transponder that is gone are
// deleted, and the others close up in their old order, TV and radio alike.
void RenumberTransponderReferences(ChannelDatabase& db, const RenumberingMap& transponders);

// After the satellite table was rebuilt: every transponder's SatelliteIndex is
// rewritten through the map; the transponders of a satellite that is gone are
// deleted together with their channels.
void RenumberSatelliteReferences(ChannelDatabase& db, const RenumberingMap& satellites);

// Rebuilds the transponder (satellite) table in item order (see RebuildInOrder)
// and rewrites the references to it.
void RearrangeTransponders(ChannelDatabase& db, std::span<const int> order);
void RearrangeSatellites(ChannelDatabase& db, std::span<const int> order);

// The message for an operation refused because the list already breaks a
// reference; renumbering such a list would lose records.
Status CheckReferences(const ChannelDatabase& db);

// ChangeSelected for an operation that renumbers references: refused too
// when the list already breaks one.
template <class Change>
Status ChangeSelectedToRenumber(const ChannelDatabase& db, const ListSelection& selection,
                                int itemCount, Change change) {
    return ChangeSelectedIf(
        selection, itemCount, [&db](const ListSelection&) { return CheckReferences(db); }, change);
}

} // namespace kavrelix
