/*
 * Tests taking channels from another list into mine. CopyChannelsAcross inserts the chosen
 * channels of the other list at the first selected row, or at the end, and adds a satellite or
 * transponder only where mine has no match. AcceptChanges replaces rows of mine in place with
 * their paired version from a ListComparison, and refuses rows that have no other version. Both
 * leave mine and the selection unchanged when they fail. Run through ListDocument::edit, a copy is
 * one step that a single undo reverts.
 */
#include "model/compare/TakeFromOther.h"

#include "SmallChannelList.h"
#include "model/document/ListDocument.h"
#include "model/texts/TextKey.h"

#include <gtest/gtest.h>
#include <memory>

namespace kavrelix {
namespace {

using testing::SmallChannelList;

// The other list: the small list with a channel on a satellite and a
// transponder mine lacks, and "Jazz" renamed with other PIDs.
std::unique_ptr<ChannelDatabase> OtherList() {
    auto other = SmallChannelList();
    SatelliteRecord hispasat;
    hispasat.Name.assign("Hispasat");
    hispasat.Position.assign("030.0");
    hispasat.West = 1;
    other->SatelliteTable.append(hispasat);
    TransponderRecord transponder;
    // Index 3 is the satellite appended just above, since the small list has three satellites.
    transponder.SatelliteIndex = 3;
    transponder.Freq = 12015;
    other->TransponderTable.append(transponder);
    ChannelRecord channel;
    channel.Nazwa.assign("Canal 24");
    // Points at the transponder just appended; Canal 24 becomes TV row 4 of the other list.
    channel.TransponderIndex = 3;
    channel.ChID = 24;
    other->TvTable.append(channel);
    other->RadioTable[1].Nazwa.assign("Jazz FM");
    other->RadioTable[1].APID = 999;
    return other;
}

// Compares the four tables whole.
bool Same(const ChannelDatabase& a, const ChannelDatabase& b) {
    return a.SatelliteTable == b.SatelliteTable && a.TransponderTable == b.TransponderTable &&
           a.TvTable == b.TvTable && a.RadioTable == b.RadioTable;
}

// EXPECT_TRUE records a failure but still returns the comparison.
ListComparison Compared(const ChannelDatabase& other, const ChannelDatabase& mine) {
    ListComparison comparison;
    EXPECT_TRUE(CompareLists(other, mine, comparison));
    return comparison;
}

TEST(CopyChannelsAcross, ArrivesAsOneStepWithItsSatelliteAndTransponderAddedOnce) {
    ListDocument document;
    document.replaceList(SmallChannelList(), "mine.cch", false);
    const auto before = std::make_unique<ChannelDatabase>(document.tables());
    const auto other = OtherList();
    ListSelection selection{1};
    // "Canal 24" brings its satellite and transponder; "TVP 1" finds its own.
    ASSERT_TRUE(document.edit([&](ChannelDatabase& mine) {
        // The rows are given as 4 then 0, yet TVP 1 lands at row 1 and Canal 24 at row 2, both
        // before the old row 1.
        return CopyChannelsAcross(mine, ChannelList::Tv, selection, *other, {4, 0});
    }));
    const ChannelDatabase& mine = document.tables();
    EXPECT_EQ(selection, (ListSelection{1, 2}));
    ASSERT_EQ(mine.TvTable.count(), 6);
    EXPECT_EQ(mine.TvTable[1].Nazwa.shown(), "TVP 1");
    EXPECT_EQ(mine.TvTable[1].TransponderIndex, 1);
    EXPECT_EQ(mine.TvTable[2].Nazwa.shown(), "Canal 24");
    // Hispasat and its transponder are each appended once, as row 3 of their tables.
    EXPECT_EQ(mine.SatelliteTable.count(), 4);
    ASSERT_EQ(mine.TransponderTable.count(), 4);
    EXPECT_EQ(mine.TvTable[2].TransponderIndex, 3);
    EXPECT_EQ(mine.TransponderTable[3].SatelliteIndex, 3);

    // One undo brings back all four tables as they were before the copy.
    ASSERT_TRUE(document.undo());
    EXPECT_TRUE(Same(document.tables(), *before));
}

TEST(CopyChannelsAcross, GoesToTheEndWithNothingSelected) {
    auto mine = SmallChannelList();
    const auto other = OtherList();
    ListSelection selection;
    // With nothing selected, Jazz FM goes after the two existing radio rows.
    ASSERT_TRUE(CopyChannelsAcross(*mine, ChannelList::Radio, selection, *other, {1}));
    EXPECT_EQ(selection, (ListSelection{2}));
    EXPECT_EQ(mine->RadioTable[2].Nazwa.shown(), "Jazz FM");
}

TEST(CopyChannelsAcross, FullTableRefusesWithTheReasonAndChangesNothing) {
    auto mine = SmallChannelList();
    ChannelRecord filler = mine->TvTable[0];
    // Appends copies until the TV table has no room left.
    while (mine->TvTable.room() > 0)
        mine->TvTable.append(filler);
    const auto before = std::make_unique<ChannelDatabase>(*mine);
    ListSelection selection{0};
    const Status refused = CopyChannelsAcross(*mine, ChannelList::Tv, selection, *OtherList(), {4});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.failure().key, TextKey::ListFull);
    EXPECT_TRUE(Same(*mine, *before));
    EXPECT_EQ(selection, (ListSelection{0}));
}

TEST(AcceptChanges, TakesTheOtherVersionInPlace) {
    auto mine = SmallChannelList();
    const auto other = OtherList();
    const ListComparison comparison = Compared(*other, *mine);
    // Row 0 is the same in both: only the changed row is taken.
    ASSERT_TRUE(AcceptChanges(*mine, ChannelList::Radio, {0, 1}, *other,
                              comparison.table(ComparedTable::Radio)));
    // Row 1 takes the other list's name and APID but keeps transponder 1, so no transponder is
    // added.
    EXPECT_EQ(mine->RadioTable[1].Nazwa.shown(), "Jazz FM");
    EXPECT_EQ(mine->RadioTable[1].APID, 999);
    EXPECT_EQ(mine->RadioTable[1].TransponderIndex, 1);
    EXPECT_EQ(mine->TransponderTable.count(), 3);
    // After the accept, the radio tables no longer differ.
    EXPECT_TRUE(Compared(*other, *mine).table(ComparedTable::Radio).counts().none());
}

TEST(AcceptChanges, RefusesWhatHasNoOtherVersion) {
    const auto other = OtherList();
    // A moved channel differs only in place; the same one not at all; a
    // comparison of other tables names no rows of these.
    auto moved = SmallChannelList();
    // Swapping the first two TV rows makes them differ only in place.
    std::swap(moved->TvTable[0], moved->TvTable[1]);
    auto mine = SmallChannelList();
    const ListComparison stale = Compared(*other, *mine);
    // The stale comparison was made before this append, so it no longer describes mine's radio
    // table.
    mine->RadioTable.append(mine->RadioTable[0]);
    const ListComparison ofMoved = Compared(*other, *moved);
    const struct {
        const char* name;
        ChannelDatabase& list;
        ChannelList kind;
        const TableComparison& comparison;
    } cases[] = {
        {"moved", *moved, ChannelList::Tv, ofMoved.table(ComparedTable::Tv)},
        {"stale", *mine, ChannelList::Radio, stale.table(ComparedTable::Radio)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = std::make_unique<ChannelDatabase>(c.list);
        // Both cases must be refused with NothingToAccept and leave the list exactly as it was.
        const Status refused = AcceptChanges(c.list, c.kind, {0, 1}, *other, c.comparison);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.failure().key, TextKey::NothingToAccept);
        EXPECT_TRUE(Same(c.list, *before));
    }
}

} // namespace
} // namespace kavrelix
