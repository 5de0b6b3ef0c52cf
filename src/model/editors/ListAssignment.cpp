/*
 * Applies the list-assignment dialog's choices to the selected channels of one list, writing
 * favourite-group flag bytes and nothing else.
 */
#include "model/editors/ListAssignment.h"

namespace kavrelix {

Status AssignToLists(ChannelDatabase& tables, ChannelList list, const ListSelection& selection,
                     const FavouriteAssignments& assignments) {
    ChannelRecordTable& table = ChannelTableOf(tables, list);
    return ChangeSelected(selection, table.count(), [&](const ListSelection& selected) {
        // The member pointer and the assignment share an index, so kFavouriteGroups and
        // FavouriteAssignments must keep the dialog's order.
        for (const int item : selected)
            for (std::size_t group = 0; group < kFavouriteGroups.size(); ++group)
                if (assignments[group] != Assignment::Unchanged)
                    table[item].*kFavouriteGroups[group] =
                        assignments[group] == Assignment::Add ? 1 : 0;
        return Status::Ok();
    });
}

} // namespace kavrelix
