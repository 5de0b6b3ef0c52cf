/*
 * Tests how a comparison of two lists is turned into change counts and into the texts shown before
 * and after a write. Each case changes list B, compares A with B, and checks ChangesIntoB against
 * its expected counts. ChangesIntoA must mirror those counts, with added and removed swapped. The
 * receiver test compares a list read back from ReceiverMemory with the list as ListAsWritten
 * produces it.
 */
#include "model/compare/ListChanges.h"

#include "ListFixtures.h"
#include "SmallChannelList.h"
#include "model/receiver/ListAsWritten.h"
#include "model/receiver/ReceiverListRead.h"
#include "model/receiver/ReceiverMemory.h"

#include <gtest/gtest.h>
#include <memory>

namespace kavrelix {
namespace {

using testing::SmallChannelList;

// Sets the added, removed, changed and moved counts; the fifth count stays zero.
DifferenceCounts Counts(int added, int removed, int changed, int moved) {
    return {added, removed, changed, moved, 0};
}

// List A is the small list, list B the small list with `change`: a write
// of A over B, or A sent and B read back.
struct Case {
    const char* name;
    void (*change)(ChannelDatabase&);
    // The ChangesIntoB counts expected: channel counts first, then satellite and transponder
    // (tuning) counts.
    ListChanges intoB;
    const char* writeQuestion; // of writing A over B
};

// The question texts are built from ChangesIntoA, so a channel that only B holds reads as removed
// there.
const Case kCases[] = {
    {"the same list",
     [](ChannelDatabase&) {},
     {},
     "The receiver's list is the same. Write it anyway?"},
    {"a TV channel more and a radio channel renamed",
     [](ChannelDatabase& b) {
         ChannelRecord added = b.TvTable[0];
         added.Nazwa.assign("TVP 2");
         added.ChID = 2;
         b.TvTable.append(added);
         b.RadioTable[0].Nazwa.assign("Jedynka");
     },
     {Counts(1, 0, 1, 0), {}},
     "Writing changes the receiver's list.\n"
     "Channels: 0 new, 1 removed, 1 changed, 0 moved.\n"
     "Write the list?"},
    {"the TV channels in another order",
     [](ChannelDatabase& b) {
         const ChannelRecord first = b.TvTable[0];
         // Removing row 0 and appending it again counts as one move, not as a removal plus an
         // addition.
         b.TvTable.replace(0, 1, {});
         b.TvTable.append(first);
     },
     {Counts(0, 0, 0, 1), {}},
     "Writing changes the receiver's list.\n"
     "Channels: 0 new, 0 removed, 0 changed, 1 moved.\n"
     "Write the list?"},
    // The channels are the same; what they are tuned by is not.
    {"a satellite's LNB",
     [](ChannelDatabase& b) { b.SatelliteTable[1].LNB1 = 9750; },
     {{}, Counts(0, 0, 1, 0)},
     "Writing changes the receiver's list.\n"
     "Channels: 0 new, 0 removed, 0 changed, 0 moved.\n"
     "Satellites and transponders: 0 new, 0 removed, 1 changed, 0 moved.\n"
     "Write the list?"},
};

TEST(ListChangesTest, CountsWhatAWriteChangesFromEitherSide) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto a = SmallChannelList();
        const auto b = SmallChannelList();
        c.change(*b);
        ListComparison comparison;
        ASSERT_TRUE(CompareLists(*a, *b, comparison));

        const ListChanges intoB = ChangesIntoB(comparison);
        EXPECT_EQ(intoB.channels, c.intoB.channels);
        EXPECT_EQ(intoB.tuning, c.intoB.tuning);
        // From B's side what only B has goes away.
        const ListChanges intoA = ChangesIntoA(comparison);
        EXPECT_EQ(intoA.channels.added, c.intoB.channels.removed);
        EXPECT_EQ(intoA.channels.removed, c.intoB.channels.added);
        EXPECT_EQ(intoA.channels.changed, c.intoB.channels.changed);
        EXPECT_EQ(intoA.channels.moved, c.intoB.channels.moved);
        EXPECT_EQ(intoA.none(), intoB.none());
        EXPECT_EQ(WriteChangesQuestion(intoA).builtIn(), c.writeQuestion);
    }
}

TEST(ListChangesTest, ALostChannelIsReportedAsRemovedFromTheListSent) {
    const auto sent = SmallChannelList();
    auto held = SmallChannelList();
    // The held list lacks the last TV channel of the list that was sent.
    held->TvTable.truncate(held->TvTable.count() - 1);
    ListComparison comparison;
    ASSERT_TRUE(CompareLists(*sent, *held, comparison));
    EXPECT_EQ(WriteNotAsSentReport(ChangeLines(ChangesIntoB(comparison))).builtIn(),
              "The receiver did not take the list as sent.\n"
              "Channels: 0 new, 1 removed, 0 changed, 0 moved.");
}

// A receiver keeps no FEC, among other things: its list differs from the
// list sent, but not from that list as written.
TEST(ListChangesTest, TheReceiversListComparesAsTheListAsWritten) {
    ChannelDatabase sent;
    fixtures::FillSampleList(sent, {8, 120, 90, 30, 0});
    ReceiverMemory memory(0);
    ASSERT_TRUE(memory.LoadList(sent));
    const ReceiverRead held = DecodeReceiverRead(memory.image(), 0);
    ASSERT_FALSE(held.damaged());
    ListComparison comparison;
    ASSERT_TRUE(CompareLists(sent, *held.tables, comparison));
    EXPECT_FALSE(ChangesIntoB(comparison).none());

    std::unique_ptr<ChannelDatabase> asWritten;
    // ListAsWritten builds the list in the form this receiver stores it. Comparing that list with
    // the read-back must find no change at all.
    ASSERT_TRUE(ListAsWritten(sent, 0, asWritten));
    ASSERT_TRUE(CompareLists(*asWritten, *held.tables, comparison));
    EXPECT_TRUE(ChangesIntoB(comparison).none());
}

} // namespace
} // namespace kavrelix
