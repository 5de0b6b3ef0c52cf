/*
 * Tests the edits in ChannelOperations on small lists from MakeList: moving the selection before a
 * given number, adding blank channels, deleting, drag reordering, setting flags from the panel,
 * and toggling FAV. Each edit takes the database, the list to work on and a ListSelection of
 * zero-based indices, which it updates. The tests check the order of names, the selection
 * afterwards and that channel references stay valid. Refused input must leave both the table bytes
 * and the selection unchanged.
 */
#include "model/ops/ChannelOperations.h"

#include "SmallLists.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

using testing::MakeList;
using testing::Names;
using testing::TableBytes;
using Strings = std::vector<std::string>;

// Five TV channels on three transponders and two radio channels.
std::unique_ptr<ChannelDatabase> FiveChannels() {
    return MakeList(2, {0, 1, 1}, {0, 1, 2, 0, 1}, {2, 0});
}

TEST(ChannelOperationsTest, MoveSelectedBeforeGathersTheSelectionIntoOneBlock) {
    struct Case {
        ListSelection selection;
        int number;
        Strings expected;
    };
    // The number is a one-based position in the list. For example, selection {1, 3} with number 1
    // puts TV2 and TV4 ahead of TV1. A number past the end, such as 99, appends the block.
    const Case cases[] = {
        {{1, 3}, 1, {"TV2", "TV4", "TV1", "TV3", "TV5"}},
        {{3, 1}, 3, {"TV1", "TV2", "TV4", "TV3", "TV5"}}, // selection order does not matter
        {{1, 3}, 99, {"TV1", "TV3", "TV5", "TV2", "TV4"}},
        {{0}, 6, {"TV2", "TV3", "TV4", "TV5", "TV1"}},
        {{4}, 1, {"TV5", "TV1", "TV2", "TV3", "TV4"}},
        {{0, 1, 2, 3, 4}, 2, {"TV1", "TV2", "TV3", "TV4", "TV5"}},
        // The target is selected itself: the block lands before the next unselected channel.
        {{1, 3}, 4, {"TV1", "TV3", "TV2", "TV4", "TV5"}},
        {{1, 2}, 3, {"TV1", "TV2", "TV3", "TV4", "TV5"}},
        {{3, 4}, 4, {"TV1", "TV2", "TV3", "TV4", "TV5"}},
    };
    for (const Case& c : cases) {
        auto db = FiveChannels();
        ListSelection selection = c.selection;
        ASSERT_TRUE(MoveSelectedBefore(*db, ChannelList::Tv, selection, c.number)) << c.number;
        EXPECT_EQ(Names(db->TvTable), c.expected) << c.number;
        // After a move the selection is cleared.
        EXPECT_TRUE(selection.empty());
        EXPECT_EQ(Names(db->RadioTable), (Strings{"R1", "R2"}));
        EXPECT_TRUE(db->referencesAreValid());
    }
}

TEST(ChannelOperationsTest, ChannelsKeepTheirRecordsWhenTheyMove) {
    auto db = FiveChannels();
    // The whole record is copied and compared as bytes, so every field must travel with the
    // channel, not just its name.
    const ChannelRecord fourth = db->TvTable[3];
    ListSelection selection{3};
    ASSERT_TRUE(MoveSelectedBefore(*db, ChannelList::Tv, selection, 1));
    EXPECT_EQ(db->TvTable[0].toBytes(), fourth.toBytes());
}

TEST(ChannelOperationsTest, BadInputIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        ListSelection selection;
        int number;
        const char* message;
    };
    // Indices are reported one-based: index 5 appears as "item 6" and -1 as "item 0".
    const Case cases[] = {
        {"number 0", {1}, 0, "start at 1"},
        {"negative number", {1}, -3, "start at 1"},
        {"item past the list", {1, 5}, 1, "item 6"},
        {"negative item", {-1}, 1, "item 0"},
    };
    for (const Case& c : cases) {
        auto db = FiveChannels();
        const auto before = TableBytes(*db);
        ListSelection selection = c.selection;
        const Status status = MoveSelectedBefore(*db, ChannelList::Tv, selection, c.number);
        EXPECT_FALSE(status) << c.what;
        EXPECT_NE(status.message().find(c.message), std::string::npos) << status.message();
        EXPECT_EQ(TableBytes(*db), before) << c.what;
        EXPECT_EQ(selection, c.selection) << c.what;
    }
    // Every other channel operation checks the selection the same way.
    auto db = FiveChannels();
    const auto before = TableBytes(*db);
    // Index 7 is past both the five TV and the two radio channels, so every operation must refuse
    // it.
    ListSelection outside{7};
    EXPECT_FALSE(AddChannels(*db, ChannelList::Tv, outside));
    EXPECT_FALSE(DeleteChannels(*db, ChannelList::Radio, outside));
    EXPECT_FALSE(DragReorder(*db, ChannelList::Tv, outside, 0));
    EXPECT_FALSE(SetFlagsFromPanel(*db, ChannelList::Tv, outside, {}));
    // ToggleFav takes a single index, and 5 is one past the last TV channel.
    EXPECT_FALSE(ToggleFav(*db, ChannelList::Tv, 5));
    EXPECT_EQ(TableBytes(*db), before);
}

TEST(ChannelOperationsTest, NothingSelectedDoesNothing) {
    auto db = FiveChannels();
    const auto before = TableBytes(*db);
    ListSelection none;
    // An empty selection succeeds as a no-op for each edit.
    EXPECT_TRUE(AddChannels(*db, ChannelList::Tv, none));
    EXPECT_TRUE(DeleteChannels(*db, ChannelList::Tv, none));
    EXPECT_TRUE(MoveSelectedBefore(*db, ChannelList::Tv, none, 1));
    EXPECT_TRUE(DragReorder(*db, ChannelList::Tv, none, 0));
    EXPECT_TRUE(SetFlagsFromPanel(*db, ChannelList::Tv, none, {true}));
    EXPECT_EQ(TableBytes(*db), before);
}

TEST(ChannelOperationsTest, AddingPutsBlankChannelsBeforeTheFirstSelected) {
    auto db = FiveChannels();
    // Three blank channels, one per selected item, go before the lowest selected index, 1. The
    // selected channels shift by three: 1 becomes 4, 2 becomes 5 and 4 becomes 7, and the
    // selection comes back sorted.
    ListSelection selection{4, 1, 2};
    ASSERT_TRUE(AddChannels(*db, ChannelList::Tv, selection));
    EXPECT_EQ(Names(db->TvTable),
              (Strings{"TV1", "NewCanal", "NewCanal", "NewCanal", "TV2", "TV3", "TV4", "TV5"}));
    EXPECT_EQ(selection, (ListSelection{4, 5, 7}));
    ChannelRecord blank;
    blank.Nazwa.assign("NewCanal");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(db->TvTable[i].toBytes(), blank.toBytes());
    EXPECT_TRUE(db->referencesAreValid());
    EXPECT_EQ(db->RadioTable.count(), 2);
}

TEST(ChannelOperationsTest, AddingPastTheCapacityIsRefusedWhole) {
    // With 3998 TV channels, adding three would make 4001, over the 4000 limit, so nothing is
    // added.
    auto db = MakeList(1, {0}, std::vector<int>(3998, 0));
    const auto before = TableBytes(*db);
    ListSelection three{0, 1, 2};
    const Status refused = AddChannels(*db, ChannelList::Tv, three);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.message().find("4000 TV channels"), std::string::npos) << refused.message();
    EXPECT_EQ(TableBytes(*db), before);
    EXPECT_EQ(three, (ListSelection{0, 1, 2}));

    ListSelection two{0, 3997};
    // Adding two reaches exactly 4000. The channel at index 3997, named TV3998, ends up last.
    ASSERT_TRUE(AddChannels(*db, ChannelList::Tv, two));
    EXPECT_EQ(db->TvTable.count(), 4000);
    EXPECT_EQ(db->TvTable[3999].Nazwa.str(), "TV3998");
}

TEST(ChannelOperationsTest, DeletingClosesUpAndCanEmptyTheList) {
    auto db = FiveChannels();
    ListSelection selection{0, 2};
    ASSERT_TRUE(DeleteChannels(*db, ChannelList::Tv, selection));
    EXPECT_EQ(Names(db->TvTable), (Strings{"TV2", "TV4", "TV5"}));
    EXPECT_TRUE(selection.empty());

    ListSelection all{0, 1};
    ASSERT_TRUE(DeleteChannels(*db, ChannelList::Radio, all));
    EXPECT_EQ(db->RadioTable.count(), 0);
    EXPECT_EQ(db->TvTable.count(), 3);
}

TEST(ChannelOperationsTest, DragReorderMovesBeforeTheDropTargetAndSelectsIt) {
    struct Case {
        ListSelection selection;
        int target;
        Strings expected;
        int targetAfter;
    };
    // The selected block goes before the drop target, and the selection becomes the target's new
    // index. For example, {0, 4} dropped on TV3 gives TV2 TV1 TV5 TV3 TV4, with TV3 at 3.
    const Case cases[] = {
        {{0, 1}, 3, {"TV3", "TV1", "TV2", "TV4", "TV5"}, 3},
        {{3, 4}, 0, {"TV4", "TV5", "TV1", "TV2", "TV3"}, 2},
        {{0, 4}, 2, {"TV2", "TV1", "TV5", "TV3", "TV4"}, 3},
    };
    for (const Case& c : cases) {
        auto db = FiveChannels();
        const std::string targetName = db->TvTable[c.target].Nazwa.str();
        ListSelection selection = c.selection;
        ASSERT_TRUE(DragReorder(*db, ChannelList::Tv, selection, c.target));
        EXPECT_EQ(Names(db->TvTable), c.expected);
        ASSERT_EQ(selection, ListSelection{c.targetAfter});
        EXPECT_EQ(db->TvTable[c.targetAfter].Nazwa.str(), targetName);
    }
}

TEST(ChannelOperationsTest, DropOnASelectedOrMissingItemIsRefused) {
    // Index 1 is part of the selection, 5 is past the end and -1 is negative.
    for (const int target : {1, 5, -1}) {
        auto db = FiveChannels();
        const auto before = TableBytes(*db);
        ListSelection selection{1, 2};
        EXPECT_FALSE(DragReorder(*db, ChannelList::Tv, selection, target)) << target;
        EXPECT_EQ(TableBytes(*db), before);
        EXPECT_EQ(selection, (ListSelection{1, 2}));
    }
}

TEST(ChannelOperationsTest, ThePanelRewritesAllTenFlagsOfTheFirstSelectedChannel) {
    auto db = FiveChannels();
    for (auto flag : kChannelFlagMembers)
        db->TvTable[1].*flag = 1;
    db->TvTable[3].FAV = 0;
    const ChannelRecord before = db->TvTable[1];
    PanelFlags panel{};
    panel[0] = true; // FAV
    panel[9] = true; // Locked
    ListSelection selection{3, 1};
    // The selection lists 3 before 1, but only the lowest index, 1, is rewritten, and channel 3
    // keeps FAV at 0.
    ASSERT_TRUE(SetFlagsFromPanel(*db, ChannelList::Tv, selection, panel));

    ChannelRecord expected = before;
    for (auto flag : kChannelFlagMembers)
        expected.*flag = 0;
    expected.FAV = 1;
    expected.Locked = 1;
    EXPECT_EQ(db->TvTable[1].toBytes(), expected.toBytes());
    EXPECT_EQ(db->TvTable[3].FAV, 0);

    // The same states again change nothing.
    const auto set = TableBytes(*db);
    ASSERT_TRUE(SetFlagsFromPanel(*db, ChannelList::Tv, selection, panel));
    EXPECT_EQ(TableBytes(*db), set);
}

TEST(ChannelOperationsTest, TheFavBoxFlipsFav) {
    auto db = FiveChannels();
    ASSERT_TRUE(ToggleFav(*db, ChannelList::Radio, 1));
    EXPECT_EQ(db->RadioTable[1].FAV, 1);
    db->RadioTable[1].FAV = 5; // a foreign byte counts as set
    ASSERT_TRUE(ToggleFav(*db, ChannelList::Radio, 1));
    // Any non-zero FAV counts as set, so toggling writes 0.
    EXPECT_EQ(db->RadioTable[1].FAV, 0);
}

} // namespace
} // namespace kavrelix
