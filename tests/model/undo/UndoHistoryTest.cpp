/*
 * Tests UndoHistory against a sample ChannelDatabase. reset takes the loaded list as the starting
 * state. Each record call keeps one step per change and reports which runs of records changed;
 * undo and redo move between steps. The fixture fills the list and resets the history, and Run
 * applies an operation that must succeed, checks its references and records it. The checks compare
 * whole-table bytes after undo and redo, and they follow the saved-state flag, the dropping of
 * redo steps and a memory budget that drops the oldest steps.
 */
#include "model/undo/UndoHistory.h"

#include "ListFixtures.h"
#include "SmallLists.h"
#include "model/clipboard/ChannelClipboard.h"
#include "model/ops/SatelliteOperations.h"
#include "model/ops/TransponderOperations.h"

#include <functional>
#include <gtest/gtest.h>

namespace kavrelix {
namespace {

using testing::MakeList;
using testing::TableBytes;
using Bytes = std::vector<std::uint8_t>;

class UndoHistoryTest : public ::testing::Test {
protected:
    std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>();
    UndoHistory history;

    void SetUp() override {
        fixtures::FillSampleList(*db, {12, 60, 80, 30, 1});
        // Reset comes after filling, so the loaded sample list is both the first undo state and
        // the saved state.
        history.reset(*db);
    }

    // Runs an operation that must succeed and records it.
    void Run(const std::function<Status(ChannelDatabase&)>& operation) {
        const Status status = operation(*db);
        ASSERT_TRUE(status) << status.message();
        // Each recorded state must have valid references, because undo and redo restore these
        // states byte for byte.
        ASSERT_TRUE(db->referencesAreValid());
        history.record(*db);
    }
};

TEST_F(UndoHistoryTest, EveryOperationIsUndoneAndRedoneByteForByte) {
    // states[0] holds the bytes as loaded. The clipboard block is copied before any operation, so
    // the paste later inserts channels as they were loaded.
    std::vector<Bytes> states{TableBytes(*db)};
    std::vector<std::uint8_t> block;
    ASSERT_TRUE(CopyChannels(*db, ChannelList::Tv, {3, 40, 77}, block));
    const std::vector<std::function<Status(ChannelDatabase&)>> operations = {
        [](ChannelDatabase& d) {
            ListSelection s{2, 5};
            return AddChannels(d, ChannelList::Tv, s);
        },
        [](ChannelDatabase& d) {
            ListSelection s{0, 9, 10};
            return DeleteChannels(d, ChannelList::Radio, s);
        },
        [](ChannelDatabase& d) {
            ListSelection s{50, 3, 7};
            return MoveSelectedBefore(d, ChannelList::Tv, s, 2);
        },
        [](ChannelDatabase& d) {
            ListSelection s{1};
            return DragReorder(d, ChannelList::Tv, s, 60);
        },
        [](ChannelDatabase& d) {
            return SetFlagsFromPanel(d, ChannelList::Tv, {4}, {true, false, true});
        },
        [](ChannelDatabase& d) { return ToggleFav(d, ChannelList::Radio, 3); },
        [&block](ChannelDatabase& d) {
            ListSelection s{0};
            return PasteChannels(d, ChannelList::Radio, s, block);
        },
        [](ChannelDatabase& d) {
            ListSelection s{4, 5};
            return AddTransponders(d, s);
        },
        [](ChannelDatabase& d) {
            ListSelection s{0, 17, 33};
            return DeleteTransponders(d, s);
        },
        [](ChannelDatabase& d) {
            ListSelection s{40, 41};
            return ReorderTransponders(d, s, 2);
        },
        [](ChannelDatabase& d) {
            ListSelection s{3};
            return AddSatellites(d, s);
        },
        [](ChannelDatabase& d) {
            ListSelection s{5, 6};
            return DeleteSatellites(d, s);
        },
        [](ChannelDatabase& d) {
            ListSelection s{7};
            return ReorderSatellites(d, s, 1);
        },
    };
    for (const auto& operation : operations) {
        Run(operation);
        // Each operation must change the bytes; an unchanged state would keep no step, and the
        // undo loop below would end out of step with states.
        EXPECT_NE(TableBytes(*db), states.back()) << states.size();
        states.push_back(TableBytes(*db));
    }
    // Because i-- > 0 tests before it decrements, the loop undoes once for each of the 13
    // operations, visiting states[12] down to states[0].
    for (std::size_t i = states.size() - 1; i-- > 0;) {
        ASSERT_TRUE(history.undo(*db));
        EXPECT_EQ(TableBytes(*db), states[i]) << "undo to " << i;
        EXPECT_TRUE(db->referencesAreValid());
    }
    // After every step has been undone, a further undo fails and leaves the list as loaded.
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.undo(*db));
    // Redo walks forward again from states[1] to the last state, byte for byte.
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(history.redo(*db));
        EXPECT_EQ(TableBytes(*db), states[i]) << "redo to " << i;
    }
    EXPECT_FALSE(history.canRedo());
}

TEST_F(UndoHistoryTest, TheSavedStateIsKnownWhereverUndoAndRedoLead) {
    // Right after reset the loaded list is the saved state.
    ASSERT_TRUE(history.atSavedState());
    Run([](ChannelDatabase& d) { return ToggleFav(d, ChannelList::Tv, 0); });
    Run([](ChannelDatabase& d) { return ToggleFav(d, ChannelList::Tv, 1); });
    EXPECT_FALSE(history.atSavedState());
    ASSERT_TRUE(history.undo(*db));
    EXPECT_FALSE(history.atSavedState());
    ASSERT_TRUE(history.undo(*db));
    EXPECT_TRUE(history.atSavedState()); // back to the list as loaded
    ASSERT_TRUE(history.redo(*db));
    EXPECT_FALSE(history.atSavedState());

    // Saved after the first toggle: undoing past it or redoing beyond it is a change.
    history.markSaved(*db);
    // markSaved moved the saved state to the list after the first toggle, so undoing back to the
    // loaded list now counts as a change.
    ASSERT_TRUE(history.undo(*db));
    EXPECT_FALSE(history.atSavedState());
    ASSERT_TRUE(history.redo(*db));
    EXPECT_TRUE(history.atSavedState());
    ASSERT_TRUE(history.redo(*db));
    EXPECT_FALSE(history.atSavedState());

    // A list loaded as changed (a receiver read of a changed list) has no saved state.
    history.reset(*db, false);
    EXPECT_FALSE(history.atSavedState());
}

TEST_F(UndoHistoryTest, EachStepNamesTheRunOfRecordsItReplaced) {
    ListSelection two{2, 5};
    ASSERT_TRUE(AddChannels(*db, ChannelList::Tv, two));
    // Adding two TV channels at index 2 is reported as a run of 0 old records replaced by 2 new
    // ones, in the third of the four table entries.
    const TableChanges added{{}, {}, TableSplice{2, 0, 2}, {}};
    EXPECT_EQ(history.record(*db), added);
    ASSERT_TRUE(ToggleFav(*db, ChannelList::Radio, 7));
    ASSERT_TRUE(ToggleFav(*db, ChannelList::Radio, 9));
    // Two toggles at 7 and 9 recorded together form one run of three records, with the untouched
    // record 8 inside it.
    const TableChanges toggled{{}, {}, {}, TableSplice{7, 3, 3}};
    EXPECT_EQ(history.record(*db), toggled);
    // Undo and redo report the same runs; undo the other way round.
    EXPECT_EQ(history.undo(*db), toggled);
    // Undoing the add turns the run around: at index 2, the 2 added records are replaced by none.
    EXPECT_EQ(history.undo(*db), (TableChanges{{}, {}, TableSplice{2, 2, 0}, {}}));
    EXPECT_EQ(history.redo(*db), added);
    // Redo returns to the state already recorded, so record finds no change and reports none.
    EXPECT_FALSE(history.record(*db));
}

TEST_F(UndoHistoryTest, ANewChangeDropsWhatCouldBeRedone) {
    Run([](ChannelDatabase& d) { return ToggleFav(d, ChannelList::Tv, 0); });
    const Bytes afterFirst = TableBytes(*db);
    Run([](ChannelDatabase& d) { return ToggleFav(d, ChannelList::Tv, 1); });
    ASSERT_TRUE(history.undo(*db));
    // A change recorded after an undo discards the undone toggle of channel 1, so nothing is left
    // to redo.
    Run([](ChannelDatabase& d) { return ToggleFav(d, ChannelList::Tv, 2); });
    EXPECT_FALSE(history.canRedo());
    ASSERT_TRUE(history.undo(*db));
    EXPECT_EQ(TableBytes(*db), afterFirst);
    // Recording without a change keeps no step.
    EXPECT_FALSE(history.record(*db));
    EXPECT_TRUE(history.canRedo());
}

TEST_F(UndoHistoryTest, AChangeNobodyRecordedIsUndoneFirst) {
    const Bytes loaded = TableBytes(*db);
    // The edit is made without a record call. The next undo still reverts it first, and then that
    // edit can be redone.
    db->TvTable[5].Nazwa.assign("Edited");
    ASSERT_TRUE(history.undo(*db));
    EXPECT_EQ(TableBytes(*db), loaded);
    EXPECT_TRUE(history.atSavedState());
    ASSERT_TRUE(history.redo(*db));
    EXPECT_EQ(db->TvTable[5].Nazwa.str(), "Edited");
}

TEST_F(UndoHistoryTest, LoadingAListForgetsTheHistory) {
    Run([](ChannelDatabase& d) { return ToggleFav(d, ChannelList::Tv, 0); });
    fixtures::FillSampleList(*db, {3, 4, 5, 6, 0});
    history.reset(*db);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    // After a reset no steps are kept, so no memory is counted.
    EXPECT_EQ(history.memoryUsed(), 0u);
    EXPECT_FALSE(history.undo(*db));
    EXPECT_EQ(db->TvTable.count(), 5);
}

TEST_F(UndoHistoryTest, StepsKeepOnlyTheRecordsThatChanged) {
    Run([](ChannelDatabase& d) { return ToggleFav(d, ChannelList::Tv, 40); });
    // One toggled record costs twice the size of a ChannelRecord, so a step grows with its changed
    // run, not with the table.
    EXPECT_EQ(history.memoryUsed(), 2 * sizeof(ChannelRecord));
}

TEST(UndoHistoryBudgetTest, TheOldestStepsGoWhenTheBudgetIsPassed) {
    // The budget holds 10 records and each toggle step costs 2, so at most 5 of the 8 steps fit.
    // The 3 oldest are dropped, and undo stops at states[2], the list after the third toggle.
    auto db = MakeList(1, {0}, std::vector<int>(100, 0));
    UndoHistory history(10 * sizeof(ChannelRecord));
    history.reset(*db);
    const Bytes loaded = TableBytes(*db);
    std::vector<Bytes> states;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(ToggleFav(*db, ChannelList::Tv, i));
        history.record(*db);
        states.push_back(TableBytes(*db));
    }
    EXPECT_LE(history.memoryUsed(), 10 * sizeof(ChannelRecord));
    EXPECT_EQ(history.stepsDropped(), 3u);
    int undone = 0;
    while (history.undo(*db))
        ++undone;
    EXPECT_EQ(undone, 5);
    EXPECT_EQ(TableBytes(*db), states[2]);
    EXPECT_NE(TableBytes(*db), loaded);
    EXPECT_FALSE(history.atSavedState()); // the saved state is gone for good
}

} // namespace
} // namespace kavrelix
