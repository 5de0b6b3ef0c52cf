/*
 * Adds, deletes and reorders transponders, each change guarded by ChangeSelectedToRenumber, which
 * refuses a list whose references are already broken. Each change appends records or leaves some
 * out of an order. It then passes that order to RearrangeTransponders, which rewrites every
 * channel's TransponderIndex and deletes the channels of removed transponders. The selection is
 * then set to what should be shown.
 */
#include "model/ops/TransponderOperations.h"

#include "model/ops/ReferenceRenumbering.h"
#include "model/tables/TableRoom.h"
#include "model/texts/TextKey.h"

#include <string>

namespace kavrelix {

Status AddTransponders(ChannelDatabase& db, ListSelection& selection) {
    TransponderRecordTable& table = db.TransponderTable;
    return ChangeSelectedToRenumber(
        db, selection, table.count(), [&](const ListSelection& selected) {
            // New transponders belong to the first satellite after the terrestrial entry.
            const int satellite = db.ListReceiverType;
            // The message shows the satellite number from 1, so index 1 is reported as 2.
            if (satellite >= db.SatelliteTable.count())
                return Status::Failure(TextKey::NewTranspondersNeedSatellite,
                                       {Plain(satellite + 1)});
            const int added = static_cast<int>(selected.size());
            if (Status room =
                    CheckRoom(table.room(), added, TextKey::TranspondersWord, table.kCapacity);
                !room)
                return room;

            const int count = table.count();
            // One record is copied for each new transponder; only its symbol rate and satellite
            // are set.
            TransponderRecord blank;
            blank.SR = 27500;
            blank.SatelliteIndex = static_cast<std::uint8_t>(satellite);
            for (int i = 0; i < added; ++i)
                table.append(blank);
            // As with satellites, the appended records move from the end to just before the first
            // selected transponder. No channel refers to them, so channels only shift.
            RearrangeTransponders(db, OrderInsertingAt(count, added, selected.front()));
            selection = {selected.front()};
            return Status::Ok();
        });
}

Status DeleteTransponders(ChannelDatabase& db, ListSelection& selection) {
    // The count is taken before the change and serves both the guard and the order.
    const int count = db.TransponderTable.count();
    return ChangeSelectedToRenumber(db, selection, count, [&](const ListSelection& selected) {
        RearrangeTransponders(db, OrderWithout(selected, count));
        selection.clear();
        return Status::Ok();
    });
}

Status ReorderTransponders(ChannelDatabase& db, ListSelection& selection, int target) {
    const int count = db.TransponderTable.count();
    return ChangeSelectedToRenumber(db, selection, count, [&](const ListSelection& selected) {
        if (Status drop = CheckDropTarget(selected, count, target); !drop)
            return drop;
        // Channels keep their order in their tables; only their TransponderIndex values follow the
        // moved transponders.
        RearrangeTransponders(db, OrderMovingBefore(selected, count, target));
        selection = {IndexAfterMovingBefore(selected, target, target)};
        return Status::Ok();
    });
}

} // namespace kavrelix
