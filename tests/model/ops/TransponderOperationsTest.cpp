/*
 * Checks deleting, reordering and adding transponders in small lists built by MakeList, where the
 * expected values show transponder k with frequency 11000 + 10k and channels named TV1, TV2… and
 * R1, R2… in table order. Each operation must rewrite every channel reference so
 * referencesAreValid holds, and must update the caller's selection. When it refuses, the raw table
 * bytes and the selection must stay exactly as they were.
 */
#include "model/ops/TransponderOperations.h"

#include "SmallLists.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

using testing::Freqs;
using testing::MakeList;
using testing::Names;
using testing::SatelliteRefs;
using testing::TableBytes;
using testing::TransponderRefs;
using Ints = std::vector<int>;
using Strings = std::vector<std::string>;

TEST(TransponderOperationsTest, DeletingATransponderDeletesItsChannelsAndRenumbersTheRest) {
    // Transponder 1 carries TV2, TV4 and R1, so those go. Transponder 2 becomes 1, so TV3 and R2
    // now point at 1, while channels on transponder 0 keep 0.
    auto db = MakeList(1, {0, 0, 0}, {0, 1, 2, 1, 0}, {1, 2, 0});
    ListSelection selection{1};
    ASSERT_TRUE(DeleteTransponders(*db, selection));
    EXPECT_EQ(Freqs(*db), (Ints{11000, 11020}));
    EXPECT_EQ(Names(db->TvTable), (Strings{"TV1", "TV3", "TV5"}));
    EXPECT_EQ(TransponderRefs(db->TvTable), (Ints{0, 1, 0}));
    EXPECT_EQ(Names(db->RadioTable), (Strings{"R2", "R3"}));
    EXPECT_EQ(TransponderRefs(db->RadioTable), (Ints{1, 0}));
    // A successful delete clears the selection, since the selected items no longer exist.
    EXPECT_TRUE(selection.empty());
    EXPECT_TRUE(db->referencesAreValid());
    // The surviving channels are whole.
    EXPECT_EQ(db->TvTable[1].VPID, 102);
    EXPECT_EQ(db->TvTable[1].Reserved23, 7);
}

TEST(TransponderOperationsTest, DeletingEveryTransponderEmptiesTheChannelLists) {
    // With every transponder gone no channel has anywhere to point, so both channel tables empty
    // while the satellites stay.
    auto db = MakeList(2, {0, 1}, {0, 1}, {1});
    ListSelection all{0, 1};
    ASSERT_TRUE(DeleteTransponders(*db, all));
    EXPECT_EQ(db->TransponderTable.count(), 0);
    EXPECT_EQ(db->TvTable.count(), 0);
    EXPECT_EQ(db->RadioTable.count(), 0);
    EXPECT_EQ(db->SatelliteTable.count(), 2);
}

TEST(TransponderOperationsTest, ReorderingRewritesEveryChannelReferenceButMovesNoChannel) {
    struct Case {
        ListSelection selection;
        int target;
        Ints freqs;
        Ints tvRefs; // for channels on transponders 0, 1, 2, 3
        // Index the selection holds after the move; it follows the item dropped on. In the first
        // case, target 0 (old transponder 0) ends at slot 1 once transponder 2 moves in front of
        // it.
        int selectedAfter;
    };
    const Case cases[] = {
        {{2}, 0, {11020, 11000, 11010, 11030}, {1, 2, 0, 3}, 1},
        {{0, 3}, 2, {11010, 11000, 11030, 11020, 11040}, {1, 0, 3, 2}, 3},
        {{0}, 3, {11010, 11020, 11000, 11030}, {2, 0, 1, 3}, 3},
    };
    for (const Case& c : cases) {
        // The second case needs five transponders so its drop target lies among them. In both
        // lists transponder k sits on satellite k % 2, which the satellite check below relies on.
        auto db = c.freqs.size() == 5 ? MakeList(2, {0, 1, 0, 1, 0}, {0, 1, 2, 3}, {2})
                                      : MakeList(2, {0, 1, 0, 1}, {0, 1, 2, 3}, {2});
        ListSelection selection = c.selection;
        ASSERT_TRUE(ReorderTransponders(*db, selection, c.target));
        EXPECT_EQ(Freqs(*db), c.freqs);
        EXPECT_EQ(Names(db->TvTable), (Strings{"TV1", "TV2", "TV3", "TV4"}));
        EXPECT_EQ(TransponderRefs(db->TvTable), c.tvRefs);
        // The radio channel sits on old transponder 2, so its new reference must equal that of the
        // TV channel on the same transponder.
        EXPECT_EQ(db->RadioTable[0].TransponderIndex, c.tvRefs[2]);
        EXPECT_EQ(selection, ListSelection{c.selectedAfter});
        EXPECT_TRUE(db->referencesAreValid());
        // Each transponder still sits on its satellite.
        for (const TransponderRecord& t : db->TransponderTable)
            EXPECT_EQ(t.SatelliteIndex, (t.Freq - 11000) / 10 % 2);
    }
}

TEST(TransponderOperationsTest, AddingPutsNewTranspondersOnTheFirstRealSatellite) {
    struct Case {
        std::uint8_t receiverType;
        std::uint8_t satellite;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}}) {
        // Selecting items 2 and 1 inserts two blanks before item 1, the lowest selected. On type
        // 1, satellite 0 is the terrestrial entry, so the blanks go on satellite 1.
        auto db = MakeList(3, {0, 1, 2}, {0, 1, 2}, {2}, c.receiverType);
        ListSelection selection{2, 1};
        ASSERT_TRUE(AddTransponders(*db, selection));
        EXPECT_EQ(Freqs(*db), (Ints{11000, 0, 0, 11010, 11020}));
        TransponderRecord blank;
        blank.SR = 27500;
        blank.SatelliteIndex = c.satellite;
        EXPECT_EQ(db->TransponderTable[1].toBytes(), blank.toBytes());
        EXPECT_EQ(db->TransponderTable[2].toBytes(), blank.toBytes());
        // Old references 1 and 2 shift up past the two inserted slots to 3 and 4.
        EXPECT_EQ(TransponderRefs(db->TvTable), (Ints{0, 3, 4}));
        EXPECT_EQ(TransponderRefs(db->RadioTable), (Ints{4}));
        // The selection ends on the first inserted blank.
        EXPECT_EQ(selection, ListSelection{1});
        EXPECT_TRUE(db->referencesAreValid());
    }
}

TEST(TransponderOperationsTest, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        std::unique_ptr<ChannelDatabase> db;
        ListSelection selection;
        const char* message;
    };
    std::vector<Case> cases;
    // A type 1 list holding only the terrestrial entry has no real satellite to put a new
    // transponder on.
    cases.push_back({"ST list with only the terrestrial entry",
                     MakeList(1, {0}, {0}, {}, 1),
                     {0},
                     "satellite 2"});
    // 3999 transponders plus two new ones would pass 4000.
    cases.push_back({"full table", MakeList(1, std::vector<int>(3999, 0), {0}), {0, 1}, "4000"});
    // Selections are 0-based but messages count from 1, so index 1 is reported as item 2.
    cases.push_back({"item past the list", MakeList(1, {0}, {0}), {1}, "item 2"});
    auto broken = MakeList(1, {0}, {0});
    // Points a TV channel at transponder 5 in a one-transponder list.
    broken->TvTable[0].TransponderIndex = 5;
    cases.push_back({"broken reference", std::move(broken), {0}, "does not have"});
    for (Case& c : cases) {
        // Tables are compared as raw bytes, so any change, even in fields the other checks ignore,
        // fails the case.
        const auto before = TableBytes(*c.db);
        ListSelection selection = c.selection;
        const Status status = AddTransponders(*c.db, selection);
        EXPECT_FALSE(status) << c.what;
        EXPECT_NE(status.message().find(c.message), std::string::npos) << status.message();
        EXPECT_EQ(TableBytes(*c.db), before) << c.what;
        EXPECT_EQ(selection, c.selection) << c.what;
    }

    // Deleting and reordering refuse the same inputs, and a drop on a selected item.
    auto broken2 = MakeList(1, {0, 0}, {0});
    // Transponder 1 names satellite 3 in a one-satellite list.
    broken2->TransponderTable[1].SatelliteIndex = 3;
    const auto before = TableBytes(*broken2);
    ListSelection selection{0};
    EXPECT_FALSE(DeleteTransponders(*broken2, selection));
    EXPECT_FALSE(ReorderTransponders(*broken2, selection, 1));
    auto db = MakeList(1, {0, 0, 0}, {0});
    const auto sound = TableBytes(*db);
    ListSelection two{0, 1};
    // Target 1 is itself selected.
    EXPECT_FALSE(ReorderTransponders(*db, two, 1));
    // Target 3 equals the transponder count, one past the last item.
    EXPECT_FALSE(ReorderTransponders(*db, two, 3));
    EXPECT_EQ(TableBytes(*broken2), before);
    EXPECT_EQ(TableBytes(*db), sound);
}

} // namespace
} // namespace kavrelix
