#pragma once

#include "model/ops/ChannelOperations.h"
#include "model/ops/DuplicateChannels.h"

namespace kavrelix {

// The selection commands of the channel and transponder lists. They only
// compute a selection; the tables stay as they are. A
// replacing command returns exactly the items that pass its test, an adding
// one adds them to `current`. "The current channel (transponder)" is the first
// selected one; without one, the command selects nothing more. A picked index
// that names no record selects nothing.

ListSelection SelectAllItems(int itemCount);
ListSelection InvertSelection(const ListSelection& current, int itemCount);

// Replacing: channels on satellite `satellite` (0-based), or on transponder
// `transponder` (0-based), of the picked list line.
ListSelection SelectChannelsOfSatellite(const ChannelDatabase& db, ChannelList list, int satellite);
ListSelection SelectChannelsOfTransponder(const ChannelDatabase& db, ChannelList list,
                                          int transponder);
// Replacing: channels on the current channel's satellite or transponder.
ListSelection SelectChannelsOfCurrentSatellite(const ChannelDatabase& db, ChannelList list,
                                               const ListSelection& current);
ListSelection SelectChannelsOfCurrentTransponder(const ChannelDatabase& db, ChannelList list,
                                                 const ListSelection& current);
// Replacing: channels whose flag (a favourite group, Scrambled or Locked) is set.
ListSelection SelectChannelsWithFlag(const ChannelDatabase& db, ChannelList list,
                                     std::uint8_t ChannelRecord::*flag);

// Replacing: every channel that repeats an earlier one of its list under `rule`.
ListSelection SelectDuplicateChannels(const ChannelDatabase& db, ChannelList list,
                                      DuplicateRule rule);

// Transponder list. Adding: every transponder, and the transponders of the
// current transponder's satellite. Replacing: the transponders of a picked
// satellite.
ListSelection AddAllTransponders(const ChannelDatabase& db);
ListSelection AddTranspondersOfCurrentSatellite(const ChannelDatabase& db,
                                                const ListSelection& current);
ListSelection SelectTranspondersOfSatellite(const ChannelDatabase& db, int satellite);

} // namespace kavrelix
