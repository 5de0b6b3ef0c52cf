#pragma once

#include "model/ops/ListSelection.h"
#include "model/tables/ChannelDatabase.h"

#include <array>

namespace kavrelix {

// The channel list on screen: the TV list or the radio list.
enum class ChannelList { Tv, Radio };

ChannelRecordTable& ChannelTableOf(ChannelDatabase& db, ChannelList list);
const ChannelRecordTable& ChannelTableOf(const ChannelDatabase& db, ChannelList list);

// The word for the list's channels in messages.
TextKey ChannelsName(ChannelList list);

// The name of every added channel.
inline constexpr std::string_view kNewChannelName = "NewCanal";

// Every operation takes the selection of the list (item indices) and leaves
// in it the selection the list shows afterwards. Bad input (an item that is
// not in the list, a number below 1, too little room) gets a message and
// changes nothing. The operations change tables only: ListDocument::edit
// records the change and sets ListChanged.

// Inserts one blank "NewCanal" channel per selected channel just before the
// first selected one; the selected channels stay selected.
Status AddChannels(ChannelDatabase& db, ChannelList list, ListSelection& selection);

// Deletes the selected channels (the window asks first, a cut does not).
Status DeleteChannels(ChannelDatabase& db, ChannelList list, ListSelection& selection);

// Moves the selected channels as one block, in their order, before channel
// `number` (counted from 1), or to the end when `number` is past the last
// channel. When channel `number` is selected itself, the block goes before the
// first unselected channel after it. Nothing is selected afterwards.
Status MoveSelectedBefore(ChannelDatabase& db, ChannelList list, ListSelection& selection,
                          int number);

// Drops the selected channels before the unselected item `target`; the
// dropped-on item is selected afterwards.
Status DragReorder(ChannelDatabase& db, ChannelList list, ListSelection& selection, int target);

// The ten check boxes of the side panel in their panel order.
inline constexpr std::array<std::uint8_t ChannelRecord::*, 10> kPanelFlagMembers = {
    &ChannelRecord::FAV,    &ChannelRecord::News,    &ChannelRecord::Science,
    &ChannelRecord::Sports, &ChannelRecord::Movies,  &ChannelRecord::Kids,
    &ChannelRecord::Music,  &ChannelRecord::Fashion, &ChannelRecord::Scrambled,
    &ChannelRecord::Locked,
};
using PanelFlags = std::array<bool, kPanelFlagMembers.size()>;

// Writes all ten panel states into the flags of the first selected channel.
Status SetFlagsFromPanel(ChannelDatabase& db, ChannelList list, const ListSelection& selection,
                         const PanelFlags& panel);

// The FAV check box of a channel row: flips FAV of channel item `item`.
Status ToggleFav(ChannelDatabase& db, ChannelList list, int item);

} // namespace kavrelix
