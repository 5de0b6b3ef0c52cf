#pragma once

#include "model/ops/ListSelection.h"
#include "model/tables/ChannelDatabase.h"

namespace kavrelix {

// True in a KR 411 ST list when the selection holds satellite 1, the
// terrestrial entry: adding and deleting then only beep.
bool SelectsTerrestrialEntry(const ChannelDatabase& db, const ListSelection& selection);

// The operations of the satellite list, like those of the transponder list;
// every transponder reference (and through deleted transponders every channel)
// follows. The terrestrial entry of a KR 411 ST list is never added before,
// deleted or moved.

// Inserts "NewSat 1" .. "NewSat k" (universal LNB 9750/10600) just before the
// first of the k selected satellites and selects the first new one.
Status AddSatellites(ChannelDatabase& db, ListSelection& selection);

// Deletes the selected satellites with their transponders and channels.
Status DeleteSatellites(ChannelDatabase& db, ListSelection& selection);

// Drops the selected satellites before the unselected item `target`, which is
// selected afterwards. Transponders and channels keep their order.
Status ReorderSatellites(ChannelDatabase& db, ListSelection& selection, int target);

} // namespace kavrelix
