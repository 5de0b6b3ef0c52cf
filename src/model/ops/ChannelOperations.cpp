/*
 * Edits the TV or radio channel table chosen by ChannelList: adding, deleting and moving the
 * selected channels, and setting their flags. Each edit runs inside ChangeSelected with the
 * current selection and the table's size, and returns that Status. Reordering edits build an index
 * order and rebuild the table from it with RebuildInOrder. Afterwards the selection is cleared,
 * moved or reset to fit the new layout.
 */
#include "model/ops/ChannelOperations.h"

#include "model/tables/TableRebuild.h"
#include "model/tables/TableRoom.h"
#include "model/texts/TextKey.h"

#include <algorithm>
#include <string>

namespace kavrelix {

TextKey ChannelsName(ChannelList list) {
    return list == ChannelList::Tv ? TextKey::TvChannelsWord : TextKey::RadioChannelsWord;
}

ChannelRecordTable& ChannelTableOf(ChannelDatabase& db, ChannelList list) {
    return list == ChannelList::Tv ? db.TvTable : db.RadioTable;
}

const ChannelRecordTable& ChannelTableOf(const ChannelDatabase& db, ChannelList list) {
    return list == ChannelList::Tv ? db.TvTable : db.RadioTable;
}

Status AddChannels(ChannelDatabase& db, ChannelList list, ListSelection& selection) {
    ChannelRecordTable& table = ChannelTableOf(db, list);
    return ChangeSelected(selection, table.count(), [&](ListSelection selected) {
        const int added = static_cast<int>(selected.size());
        // Room is checked before any blank is appended, so a table without room for them is left
        // unchanged.
        if (Status room = CheckRoom(table.room(), added, ChannelsName(list), table.kCapacity);
            !room)
            return room;
        const int count = table.count();
        ChannelRecord blank;
        blank.Nazwa.assign(kNewChannelName);
        // The blanks are appended at the end, then the new order moves them in front of the first
        // selected row.
        for (int i = 0; i < added; ++i)
            table.append(blank);
        RebuildInOrder(table, OrderInsertingAt(count, added, selected.front()));
        // Rows at or after the insertion point move down by added. For example, with {1,3}
        // selected and two blanks, the old rows become 3 and 5, and the selection follows them.
        for (int& item : selected)
            item += added;
        selection = std::move(selected);
        return Status::Ok();
    });
}

Status DeleteChannels(ChannelDatabase& db, ChannelList list, ListSelection& selection) {
    ChannelRecordTable& table = ChannelTableOf(db, list);
    return ChangeSelected(selection, table.count(), [&](const ListSelection& selected) {
        RebuildInOrder(table, OrderWithout(selected, table.count()));
        selection.clear();
        return Status::Ok();
    });
}

Status MoveSelectedBefore(ChannelDatabase& db, ChannelList list, ListSelection& selection,
                          int number) {
    // Channel numbers shown to the user start at 1; the code converts them to 0-based indices.
    if (number < 1)
        return Status::Failure(TextKey::ChannelNumbersStartAtOne, {Plain(number)});
    ChannelRecordTable& table = ChannelTableOf(db, list);
    return ChangeSelected(selection, table.count(), [&](const ListSelection& selected) {
        // A selected target moves with the block, so the block lands before
        // the first unselected channel from there on.
        int target = std::min(number - 1, table.count());
        for (auto it = std::lower_bound(selected.begin(), selected.end(), target);
             it != selected.end() && *it == target; ++it)
            ++target;
        RebuildInOrder(table, OrderMovingBefore(selected, table.count(), target));
        selection.clear();
        return Status::Ok();
    });
}

Status DragReorder(ChannelDatabase& db, ChannelList list, ListSelection& selection, int target) {
    ChannelRecordTable& table = ChannelTableOf(db, list);
    return ChangeSelected(selection, table.count(), [&](const ListSelection& selected) {
        // The drop target is checked first, and a refused drop returns before the table is
        // touched.
        if (Status drop = CheckDropTarget(selected, table.count(), target); !drop)
            return drop;
        RebuildInOrder(table, OrderMovingBefore(selected, table.count(), target));
        selection = {IndexAfterMovingBefore(selected, target, target)};
        return Status::Ok();
    });
}

Status SetFlagsFromPanel(ChannelDatabase& db, ChannelList list, const ListSelection& selection,
                         const PanelFlags& panel) {
    ChannelRecordTable& table = ChannelTableOf(db, list);
    return ChangeSelected(selection, table.count(), [&](const ListSelection& selected) {
        // Only the first selected channel takes the panel's flags.
        ChannelRecord& channel = table[selected.front()];
        for (std::size_t i = 0; i < kPanelFlagMembers.size(); ++i)
            channel.*kPanelFlagMembers[i] = panel[i] ? 1 : 0;
        return Status::Ok();
    });
}

Status ToggleFav(ChannelDatabase& db, ChannelList list, int item) {
    ChannelRecordTable& table = ChannelTableOf(db, list);
    // The failure shows the item as a 1-based channel number.
    if (item < 0 || item >= table.count())
        return Status::Failure(TextKey::NoSuchChannel, {Plain(item + 1)});
    table[item].FAV = table[item].FAV ? 0 : 1;
    return Status::Ok();
}

} // namespace kavrelix
