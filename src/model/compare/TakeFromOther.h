#pragma once

#include "model/compare/ListComparison.h"
#include "model/ops/ChannelOperations.h"
#include "model/ops/ListSelection.h"

namespace kavrelix {

// Copies the channels `otherRows` of `other`'s list into the same list of
// `mine` as a paste does: before the first selected channel of `selection`,
// at the end when none is selected, with their satellites and transponders
// found or added; then selects exactly them. Whole or not at all.
Status CopyChannelsAcross(ChannelDatabase& mine, ChannelList list, ListSelection& selection,
                          const ChannelDatabase& other, const ListSelection& otherRows);

// Each selected channel of `mine` that `comparison` (of `other` as list A with
// `mine` as list B) pairs with a channel of `other` holding other values takes
// that channel's values in its place, its satellite and transponder found or
// added as a paste does. Refused when none of them differs but in place.
Status AcceptChanges(ChannelDatabase& mine, ChannelList list, const ListSelection& selection,
                     const ChannelDatabase& other, const TableComparison& comparison);

} // namespace kavrelix
