#pragma once

#include "model/ops/ListSelection.h"
#include "model/tables/ChannelDatabase.h"

namespace kavrelix {

// The operations of the transponder list. As with channels, each takes the
// list's selection and leaves in it the selection shown afterwards; bad input
// gets a message and changes nothing; every channel reference is rewritten.

// Inserts one new transponder (symbol rate 27500, on satellite 1 of a KR
// 410/411 list or satellite 2 of a KR 411 ST list) per selected transponder
// just before the first selected one, and selects the first new one. Refused
// when that satellite does not exist.
Status AddTransponders(ChannelDatabase& db, ListSelection& selection);

// Deletes the selected transponders and every channel on them.
Status DeleteTransponders(ChannelDatabase& db, ListSelection& selection);

// Drops the selected transponders before the unselected item `target`, which
// is selected afterwards. The channels keep their order.
Status ReorderTransponders(ChannelDatabase& db, ListSelection& selection, int target);

} // namespace kavrelix
