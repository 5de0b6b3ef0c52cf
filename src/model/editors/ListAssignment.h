#pragma once

#include "model/ops/ChannelOperations.h"
#include "model/ops/ListSelection.h"
#include "model/tables/ChannelDatabase.h"
#include "model/texts/Status.h"

#include <array>
#include <cstdint>

namespace kavrelix {

// What the list-assignment dialog does to one favourite group.
enum class Assignment { Unchanged, Add, Remove };

// The favourite groups in the dialog's order: FAV, News, Science, Sport,
// Movies, Kids, Music, Fashion.
inline constexpr std::array<std::uint8_t ChannelRecord::*, 8> kFavouriteGroups = {
    &ChannelRecord::FAV,    &ChannelRecord::News, &ChannelRecord::Science, &ChannelRecord::Sports,
    &ChannelRecord::Movies, &ChannelRecord::Kids, &ChannelRecord::Music,   &ChannelRecord::Fashion};

using FavouriteAssignments = std::array<Assignment, kFavouriteGroups.size()>;

// Sets or clears each group's flag on every selected channel of `list`; a
// group left unchanged keeps each channel's own value, and no other byte of
// any record changes.
Status AssignToLists(ChannelDatabase& tables, ChannelList list, const ListSelection& selection,
                     const FavouriteAssignments& assignments);

} // namespace kavrelix
