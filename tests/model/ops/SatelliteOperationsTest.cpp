/*
 * Checks the satellite-table operations: deleting satellites along with their transponders and
 * those transponders' channels, inserting default satellites, reordering, the fixed first entry of
 * an ST list, and the 255-satellite limit. After each call the tests check satellite names,
 * transponder-to-satellite references, transponder frequencies and channel references. Refused
 * calls must leave the table bytes and the selection as they were.
 */
#include "model/ops/SatelliteOperations.h"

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

TEST(SatelliteOperationsTest, DeletingASatelliteDeletesItsTranspondersAndTheirChannels) {
    // Satellite 2 owns transponders 2 and 4; satellite 3 owns none.
    auto db = MakeList(4, {0, 1, 3, 1, 0}, {0, 1, 2, 3, 4, 1}, {3, 2});
    // Removing indices 1 and 2 drops transponders 1 and 3, frequencies 11010 and 11030. It also
    // drops TV rows 1, 3 and 5 and radio row 0, which lay on them. Survivors are renumbered:
    // satellite 3 becomes 1, so transponder references {0, 3, 0} become {0, 1, 0}, and channels on
    // transponders 0, 2 and 4 now point to 0, 1 and 2.
    ListSelection selection{1, 2};
    ASSERT_TRUE(DeleteSatellites(*db, selection));
    EXPECT_EQ(Names(db->SatelliteTable), (Strings{"Sat1", "Sat4"}));
    EXPECT_EQ(Freqs(*db), (Ints{11000, 11020, 11040}));
    EXPECT_EQ(SatelliteRefs(*db), (Ints{0, 1, 0}));
    EXPECT_EQ(Names(db->TvTable), (Strings{"TV1", "TV3", "TV5"}));
    EXPECT_EQ(TransponderRefs(db->TvTable), (Ints{0, 1, 2}));
    EXPECT_EQ(Names(db->RadioTable), (Strings{"R2"}));
    EXPECT_EQ(TransponderRefs(db->RadioTable), (Ints{1}));
    // A successful delete empties the selection.
    EXPECT_TRUE(selection.empty());
    EXPECT_TRUE(db->referencesAreValid());
}

TEST(SatelliteOperationsTest, ASatelliteWithoutTranspondersGoesAlone) {
    auto db = MakeList(3, {0, 2}, {0, 1}, {1});
    const auto transponders = db->TransponderTable;
    ListSelection selection{1};
    // Satellite index 1 owns no transponder, so only the satellite goes. The transponder that
    // pointed to index 2 now points to 1, and no channel is lost.
    ASSERT_TRUE(DeleteSatellites(*db, selection));
    EXPECT_EQ(Names(db->SatelliteTable), (Strings{"Sat1", "Sat3"}));
    EXPECT_EQ(SatelliteRefs(*db), (Ints{0, 1}));
    EXPECT_EQ(Freqs(*db), (Ints{11000, 11010}));
    EXPECT_EQ(TransponderRefs(db->TvTable), (Ints{0, 1}));
    EXPECT_EQ(db->RadioTable.count(), 1);
}

TEST(SatelliteOperationsTest, AddingInsertsNewSatellitesBeforeTheFirstSelected) {
    auto db = MakeList(5, {0, 3, 4, 1, 3}, {1, 2});
    // Two selected rows add two satellites, inserted at index 3, the first selected row; old
    // references 3 and 4 shift by two to 5 and 6.
    ListSelection selection{3, 4};
    ASSERT_TRUE(AddSatellites(*db, selection));
    EXPECT_EQ(Names(db->SatelliteTable),
              (Strings{"Sat1", "Sat2", "Sat3", "NewSat 1", "NewSat 2", "Sat4", "Sat5"}));
    EXPECT_EQ(SatelliteRefs(*db), (Ints{0, 5, 6, 1, 5}));
    // A new satellite is a default record apart from its numbered name, LNB1 9750, LNB2 10600 and
    // LNBType 1, compared byte for byte.
    SatelliteRecord expected;
    expected.Name.assign("NewSat 2");
    expected.LNB1 = 9750;
    expected.LNB2 = 10600;
    expected.LNBType = 1;
    EXPECT_EQ(db->SatelliteTable[4].toBytes(), expected.toBytes());
    // The selection ends on the first inserted satellite.
    EXPECT_EQ(selection, ListSelection{3});
    EXPECT_EQ(TransponderRefs(db->TvTable), (Ints{1, 2}));
    EXPECT_TRUE(db->referencesAreValid());
}

TEST(SatelliteOperationsTest, ReorderingRewritesTransponderReferencesOnly) {
    auto db = MakeList(4, {0, 1, 2, 3, 3}, {4, 0}, {2});
    ListSelection selection{3, 2};
    // The selected block moves to the front in ascending index order, whatever the selection
    // order. Old indices 2, 3, 0, 1 land at 0 to 3, so references 0, 1, 2, 3 become 2, 3, 0, 1.
    // Transponders stay in place, so channel references do not change.
    ASSERT_TRUE(ReorderSatellites(*db, selection, 0));
    EXPECT_EQ(Names(db->SatelliteTable), (Strings{"Sat3", "Sat4", "Sat1", "Sat2"}));
    EXPECT_EQ(SatelliteRefs(*db), (Ints{2, 3, 0, 1, 1}));
    EXPECT_EQ(Freqs(*db), (Ints{11000, 11010, 11020, 11030, 11040}));
    EXPECT_EQ(TransponderRefs(db->TvTable), (Ints{4, 0}));
    EXPECT_EQ(selection, ListSelection{2});
    EXPECT_TRUE(db->referencesAreValid());
}

TEST(SatelliteOperationsTest, TheTerrestrialEntryOfAnStListStaysFirst) {
    struct Case {
        const char* what;
        ListSelection selection;
        int target; // -1: add and delete
    };
    const Case cases[] = {
        {"entry with others", {0, 2}, -1},
        {"entry alone", {0}, -1},
        {"moving the entry", {0}, 2},
        {"dropping before the entry", {2}, 0},
    };
    for (const Case& c : cases) {
        // The fifth argument 1 builds an ST list, whose satellite 0 is the terrestrial entry.
        auto db = MakeList(3, {0, 1, 2}, {0, 1, 2}, {}, 1);
        const auto before = TableBytes(*db);
        ListSelection selection = c.selection;
        // Add and delete refuse any selection that holds index 0. Moving the entry, or dropping at
        // index 0, is refused with a message naming the terrestrial entry.
        if (c.target < 0) {
            EXPECT_TRUE(SelectsTerrestrialEntry(*db, selection)) << c.what;
            EXPECT_FALSE(AddSatellites(*db, selection)) << c.what;
            EXPECT_FALSE(DeleteSatellites(*db, selection)) << c.what;
        } else {
            const Status status = ReorderSatellites(*db, selection, c.target);
            EXPECT_FALSE(status) << c.what;
            EXPECT_NE(status.message().find("terrestrial"), std::string::npos);
        }
        EXPECT_EQ(TableBytes(*db), before) << c.what;
        EXPECT_EQ(selection, c.selection) << c.what;
    }
    // A KR 410/411 list has no terrestrial entry: satellite 1 may go.
    auto plain = MakeList(3, {0, 1, 2}, {0, 1, 2});
    ListSelection first{0};
    EXPECT_FALSE(SelectsTerrestrialEntry(*plain, first));
    ASSERT_TRUE(DeleteSatellites(*plain, first));
    EXPECT_EQ(Names(plain->TvTable), (Strings{"TV2", "TV3"}));
    // In an ST list, other satellites move freely behind the entry.
    auto st = MakeList(4, {0, 1, 2, 3}, {3}, {}, 1);
    ListSelection last{3};
    // Moving satellite index 3 to target 1 puts it right behind the entry, so references 1, 2, 3
    // become 2, 3, 1.
    ASSERT_TRUE(ReorderSatellites(*st, last, 1));
    EXPECT_EQ(Names(st->SatelliteTable), (Strings{"Sat1", "Sat4", "Sat2", "Sat3"}));
    EXPECT_EQ(SatelliteRefs(*st), (Ints{0, 2, 3, 1}));
}

TEST(SatelliteOperationsTest, AddingPastTheCapacityIsRefusedWhole) {
    auto db = MakeList(254, {0, 253}, {1});
    const auto before = TableBytes(*db);
    ListSelection two{0, 1};
    // 254 satellites plus two would make 256, past the limit of 255, so nothing is added.
    const Status status = AddSatellites(*db, two);
    EXPECT_FALSE(status);
    EXPECT_NE(status.message().find("255 satellites"), std::string::npos) << status.message();
    EXPECT_EQ(TableBytes(*db), before);

    ListSelection one{253};
    // One more reaches exactly 255. Inserting it before index 253 shifts that satellite's
    // transponder reference from 253 to 254.
    ASSERT_TRUE(AddSatellites(*db, one));
    EXPECT_EQ(db->SatelliteTable.count(), 255);
    EXPECT_EQ(SatelliteRefs(*db), (Ints{0, 254}));
    EXPECT_TRUE(db->referencesAreValid());
}

} // namespace
} // namespace kavrelix
