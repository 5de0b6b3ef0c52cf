/*
 * Drives long random runs of channel, clipboard, transponder and satellite operations against a
 * sample list for receiver types 0 and 1, recording each state in an UndoHistory. After each step
 * the references must hold, and for type 1 satellite 0 must still be named DVB_T. At the end every
 * step is undone, and the tables must match the loaded bytes. The seeded generator makes each run
 * repeat exactly.
 */
#include "ListFixtures.h"
#include "SmallLists.h"
#include "model/clipboard/ChannelClipboard.h"
#include "model/ops/SatelliteOperations.h"
#include "model/ops/TransponderOperations.h"
#include "model/undo/UndoHistory.h"

#include <gtest/gtest.h>
#include <random>

namespace kavrelix {
namespace {

using testing::TableBytes;

// Long runs of every operation on arbitrary selections, on both receiver
// types: no step may break a reference, and undoing every step must bring
// back the list as it was loaded, byte for byte.
TEST(OperationSequenceTest, NoSelectionBreaksAReferenceAndUndoRestoresEverything) {
    for (const std::uint8_t receiverType : {0, 1}) {
        auto db = std::make_unique<ChannelDatabase>();
        fixtures::FillSampleList(*db, {9, 40, 60, 25, receiverType});
        UndoHistory history;
        // The loaded list becomes the history's starting point, the state that atSavedState must
        // report once everything is undone.
        history.reset(*db);
        const auto loaded = TableBytes(*db);
        std::mt19937 random(1234 + receiverType);
        // Picks up to three indices below count, possibly repeated and in any order, so the
        // operations also meet unsorted and duplicated selections. A count of zero gives an empty
        // pick, which avoids taking a remainder by zero.
        const auto pick = [&random](int count) {
            ListSelection items;
            const int wanted = count == 0 ? 0 : static_cast<int>(random() % 4);
            for (int i = 0; i < wanted; ++i)
                items.push_back(static_cast<int>(random() % static_cast<unsigned>(count)));
            return items;
        };
        // Clipboard bytes shared across steps: copy and cut fill the block and paste reads it. A
        // paste may come before any copy and meet an empty block.
        std::vector<std::uint8_t> block;
        for (int step = 0; step < 400; ++step) {
            const ChannelList list = random() % 2 ? ChannelList::Tv : ChannelList::Radio;
            const int channels = ChannelTableOf(*db, list).count();
            const int transponders = db->TransponderTable.count();
            const int satellites = db->SatelliteTable.count();
            ListSelection s;
            // Targets run from 0 to 63 and may lie past the end of the list; satellite moves use
            // target % 12 instead.
            const int target = static_cast<int>(random() % 64);
            // Twenty outcomes weight the mix toward growth: adding channels takes four, adding
            // transponders three, pasting and adding satellites two each, and every other
            // operation one. Returned statuses are ignored, since refused operations must leave
            // valid references too.
            switch (random() % 20) {
            case 0:
            case 13:
            case 14:
            case 15:
                s = pick(channels);
                AddChannels(*db, list, s);
                break;
            case 1:
                s = pick(channels);
                DeleteChannels(*db, list, s);
                break;
            case 2:
                s = pick(channels);
                MoveSelectedBefore(*db, list, s, target);
                break;
            case 3:
                s = pick(channels);
                DragReorder(*db, list, s, target);
                break;
            case 4:
                CopyChannels(*db, list, pick(channels), block);
                break;
            case 5:
            case 16:
                s = pick(channels);
                PasteChannels(*db, list, s, block);
                break;
            case 6:
                s = pick(channels);
                CutChannels(*db, list, s, block);
                break;
            case 7:
            case 17:
            case 18:
                s = pick(transponders);
                AddTransponders(*db, s);
                break;
            case 8:
                s = pick(transponders);
                DeleteTransponders(*db, s);
                break;
            case 9:
                s = pick(transponders);
                ReorderTransponders(*db, s, target);
                break;
            case 10:
            case 19:
                s = pick(satellites);
                AddSatellites(*db, s);
                break;
            case 11:
                s = pick(satellites);
                DeleteSatellites(*db, s);
                break;
            case 12:
                s = pick(satellites);
                ReorderSatellites(*db, s, target % 12);
                break;
            }
            ASSERT_TRUE(db->referencesAreValid()) << "step " << step;
            if (receiverType == 1 && db->SatelliteTable.count() > 0) {
                ASSERT_EQ(db->SatelliteTable[0].Name.str(), "DVB_T") << "step " << step;
            }
            // One record per step, whether or not the operation changed anything.
            history.record(*db);
        }
        // The run kept a list worth undoing.
        EXPECT_GT(db->TvTable.count() + db->RadioTable.count(), 0);
        // Undoes until the history has nothing left, checking references at each restored state.
        while (history.undo(*db))
            ASSERT_TRUE(db->referencesAreValid());
        EXPECT_EQ(TableBytes(*db), loaded);
        EXPECT_TRUE(history.atSavedState());
    }
}

} // namespace
} // namespace kavrelix
