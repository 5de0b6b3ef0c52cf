/*
 * Tests reordering a channel list from reference rows. A reference row names a list, a key and a
 * name plus panel flags. ReorderFromReference moves the channels it matches to the front in
 * reference order and gives each the row's name and flags. Rows it could not place are reported in
 * a ReorderOutcome as unmatched or ambiguous. The cases cover both matching rules, explicit rows,
 * another list's channels, lists with broken references and channels without an ID.
 */
#include "model/ops/ReferenceOrder.h"

#include "Latin1Text.h"
#include "SmallChannelList.h"
#include "model/texts/TextKey.h"

#include <gtest/gtest.h>
#include <map>

namespace kavrelix {
namespace {

using testing::Latin1Text;
using testing::SmallChannelList;

// Satellite name, orbital place in tenths with its west flag, frequency, polarity and channel ID,
// as the cases below change them one at a time; the trailing field stays empty throughout.
const ChannelKey kAstraChannel{"Astra", {192, false}, 11778, 1, 7, {}};

TEST(ReferenceOrder, MatchingRules) {
    struct Case {
        const char* name;
        void (*change)(ChannelKey&);
        bool exported;  // SameExportedChannel
        bool reference; // SameReferenceChannel
    };
    // The exported rule ignores polarity but needs every other field exact. The reference rule
    // allows the frequency to be off by at most 2 and ignores the satellite name, but needs
    // polarity, place and channel ID to agree.
    const Case cases[] = {
        {"the same channel", [](ChannelKey&) {}, true, true},
        {"2 MHz higher", [](ChannelKey& k) { k.frequency += 2; }, false, true},
        {"2 MHz lower", [](ChannelKey& k) { k.frequency -= 2; }, false, true},
        {"3 MHz higher", [](ChannelKey& k) { k.frequency += 3; }, false, false},
        {"3 MHz lower", [](ChannelKey& k) { k.frequency -= 3; }, false, false},
        {"other polarisation", [](ChannelKey& k) { k.polarity = 0; }, true, false},
        {"other direction", [](ChannelKey& k) { k.place.west = true; }, false, false},
        {"a tenth of a degree away", [](ChannelKey& k) { k.place.tenths += 1; }, false, false},
        {"other satellite name", [](ChannelKey& k) { k.satelliteName = "Astra 1"; }, false, true},
        {"other channel ID", [](ChannelKey& k) { k.chid += 1; }, false, false},
    };
    for (const Case& c : cases) {
        ChannelKey other = kAstraChannel;
        c.change(other);
        EXPECT_EQ(SameExportedChannel(kAstraChannel, other), c.exported) << c.name;
        EXPECT_EQ(SameReferenceChannel(kAstraChannel, other), c.reference) << c.name;
    }
}

// Builds a reference row from its line, list, key and name, with every panel flag set to flag.
ReferenceChannel Wanted(int line, ChannelList list, ChannelKey key, const char* name,
                        std::uint8_t flag) {
    ReferenceChannel channel{line, list, std::move(key), ShortString<12>(name), {}};
    channel.flags.fill(flag);
    return channel;
}

TEST(ReferenceOrder, MatchedChannelsLeadInTheReferenceOrderAndTheRestKeepTheirs) {
    auto db = SmallChannelList();
    const auto original = std::make_unique<ChannelDatabase>(*db);
    const Latin1Text text;
    // Differs from kAstraChannel only in its channel ID, 9.
    const ChannelKey dup{"Astra", {192, false}, 11778, 1, 9, {}};
    // Matching Jazz FM under the exported rule, which compares satellite names, needs the list's
    // satellite name to agree with these UTF-8 bytes as read through text.
    const ChannelKey jazz{"Hot \xC3\xA9t\xC3\xA9", {130, false}, 10971, 0, 4, {}};
    const std::vector<ReferenceChannel> reference = {
        Wanted(2, ChannelList::Radio, jazz, "Jazz FM", 1),
        Wanted(3, ChannelList::Tv, dup, "First dup", 1),
        Wanted(4, ChannelList::Tv, kAstraChannel, "Eurosport", 0),
        // Two channels share this key: the third row finds none left.
        Wanted(5, ChannelList::Tv, dup, "Second dup", 0),
        Wanted(6, ChannelList::Tv, dup, "Third dup", 1),
        Wanted(7, ChannelList::Tv, {"Astra", {192, false}, 11778, 1, 55, {}}, "Nothing", 1),
    };
    ReorderOutcome outcome;
    // Four rows match: Jazz FM in the radio list and rows 3, 4 and 5 in TV. Row 6 finds both dup
    // channels already taken, and row 7 asks for channel ID 55, so both are reported by their
    // lines as unmatched.
    ASSERT_TRUE(ReorderFromReference(*db, reference, kExportedChannels, text, outcome));
    EXPECT_EQ(outcome.matched, 4);
    EXPECT_EQ(outcome.channels, 6);
    EXPECT_EQ(outcome.unmatched,
              (std::vector<ReferencePlace>{{ChannelList::Tv, 6}, {ChannelList::Tv, 7}}));

    const auto names = [](const ChannelRecordTable& table) {
        std::vector<std::string> shown;
        for (const ChannelRecord& c : table)
            shown.emplace_back(c.Nazwa.shown());
        return shown;
    };
    // Matched channels lead in reference order, here original TV rows 2, 1 and 3, and the
    // unmatched row 0 follows. In the radio list, original row 1 now leads row 0.
    EXPECT_EQ(names(db->TvTable),
              (std::vector<std::string>{"First dup", "Eurosport", "Second dup", "TVP 1"}));
    EXPECT_EQ(names(db->RadioTable), (std::vector<std::string>{"Jazz FM", "Radio \xE9"}));

    // A matched channel takes the name and the ten flags, and keeps the rest.
    const auto expectTook = [](ChannelRecord was, const ChannelRecord& now, const char* name,
                               std::uint8_t flag) {
        was.Nazwa.assign(name);
        for (const auto member : kPanelFlagMembers)
            was.*member = flag;
        EXPECT_EQ(now, was) << name;
    };
    expectTook(original->TvTable[2], db->TvTable[0], "First dup", 1);
    expectTook(original->TvTable[1], db->TvTable[1], "Eurosport", 0);
    expectTook(original->TvTable[3], db->TvTable[2], "Second dup", 0);
    expectTook(original->RadioTable[1], db->RadioTable[0], "Jazz FM", 1);
    EXPECT_EQ(db->TvTable[3], original->TvTable[0]);
    EXPECT_EQ(db->RadioTable[1], original->RadioTable[0]);
    // Only the channel tables change; satellites and transponders are left as they were.
    EXPECT_EQ(db->SatelliteTable, original->SatelliteTable);
    EXPECT_EQ(db->TransponderTable, original->TransponderTable);
}

TEST(ReferenceOrder, AnotherListIsAReferenceByItsOwnChannels) {
    // The reference is the same small list, changed only where the reference rule tolerates it.
    auto reference = SmallChannelList();
    // Retuned by 2 MHz and renamed: still the same channels.
    reference->TransponderTable[0].Freq += 2;
    // Swapping and renaming give the reference a new TV order and a new name for the target list
    // to take.
    std::swap(reference->TvTable[0], reference->TvTable[1]);
    reference->TvTable[0].Nazwa.assign("Renamed");
    const Latin1Text text;
    std::vector<ReferenceChannel> channels;
    // One reference row per channel: four TV and two radio give six.
    ASSERT_TRUE(ReferenceChannelsOf(*reference, text, channels));
    ASSERT_EQ(channels.size(), 6u);

    auto db = SmallChannelList();
    ReorderOutcome outcome;
    ASSERT_TRUE(ReorderFromReference(*db, channels, kReferenceChannels, text, outcome));
    EXPECT_EQ(outcome.matched, 6);
    // All six match, so both channel tables end equal to the reference's, swapped order and new
    // name included. The 2 MHz shift lives in the transponder table, which is not compared here.
    EXPECT_EQ(db->TvTable, reference->TvTable);
    EXPECT_EQ(db->RadioTable, reference->RadioTable);
}

TEST(ReferenceOrder, BrokenReferencesAreRefusedUntouched) {
    const Latin1Text text;
    auto broken = SmallChannelList();
    // Transponder index 3 is enough to fail the reference check, as the expected ReferencesBroken
    // key shows.
    broken->TvTable[1].TransponderIndex = 3;
    const auto original = std::make_unique<ChannelDatabase>(*broken);
    std::vector<ReferenceChannel> channels;
    EXPECT_EQ(ReferenceChannelsOf(*broken, text, channels).failure().key,
              TextKey::ReferencesBroken);

    ReorderOutcome outcome;
    const std::vector<ReferenceChannel> reference = {
        Wanted(2, ChannelList::Tv, kAstraChannel, "Eurosport", 1)};
    // The same broken list is also refused as a target, and its TV table is left unchanged.
    EXPECT_EQ(
        ReorderFromReference(*broken, reference, kExportedChannels, text, outcome).failure().key,
        TextKey::ReferencesBroken);
    EXPECT_EQ(broken->TvTable, original->TvTable);
}

// Channels with no channel ID are told apart by name or by PIDs, never by
// their places: a reversed reference gives each its own name back. What
// stays ambiguous is reported and left where it was.
TEST(ReferenceOrder, ChannelsWithoutAnIdMatchByNameOrPidsAndAmbiguityIsReported) {
    struct Blank {
        const char* name;
        std::int32_t pid;
    };
    // Channels of one transponder without a channel ID.
    const auto listOf = [](std::initializer_list<Blank> channels) {
        // Each channel is default apart from its name and four PIDs from pid to pid + 3, so every
        // channel has the same transponder index.
        auto db = SmallChannelList();
        db->TvTable.clear();
        for (const Blank& b : channels) {
            ChannelRecord channel;
            channel.Nazwa.assign(b.name);
            channel.VPID = b.pid;
            channel.APID = b.pid + 1;
            channel.PRC = b.pid + 2;
            channel.TXT = b.pid + 3;
            db->TvTable.append(channel);
        }
        return db;
    };
    const Blank atlas{"Atlas HD", 10}, sol{"Sol Travel", 20}, twin{"Twin", 30};
    // The VPID expected for each name a reordered channel may show, the renamed "Sol" included.
    const std::map<std::string, std::int32_t> pidOf = {
        {"Atlas HD", 10}, {"Sol Travel", 20}, {"Sol", 20}, {"Twin", 30}};
    const Latin1Text text;
    const struct {
        const char* name;
        std::unique_ptr<ChannelDatabase> reference;
        std::vector<std::string> order;
        std::vector<ReferencePlace> ambiguous;
    } cases[] = {
        {"reversed",
         listOf({twin, sol, atlas}),
         {"Sol Travel", "Atlas HD", "Twin", "Twin"},
         {{ChannelList::Tv, 1}}},
        {"renamed: the PIDs tell",
         listOf({{"Sol", 20}, atlas}),
         {"Sol", "Atlas HD", "Twin", "Twin"},
         {}},
        {"two reference rows for one channel",
         listOf({sol, atlas, sol}),
         {"Atlas HD", "Sol Travel", "Twin", "Twin"},
         {{ChannelList::Tv, 1}, {ChannelList::Tv, 3}}},
    };
    for (const auto& c : cases) {
        std::vector<ReferenceChannel> channels;
        ASSERT_TRUE(ReferenceChannelsOf(*c.reference, text, channels)) << c.name;
        // Every case reorders a fresh target that holds the two identical Twin channels.
        auto db = listOf({atlas, sol, twin, twin});
        ReorderOutcome outcome;
        ASSERT_TRUE(ReorderFromReference(*db, channels, kReferenceChannels, text, outcome));
        std::vector<std::string> order;
        for (const ChannelRecord& channel : db->TvTable) {
            order.emplace_back(channel.Nazwa.shown());
            // A name stays with the PIDs it came with.
            EXPECT_EQ(channel.VPID, pidOf.at(order.back())) << c.name << ": " << order.back();
        }
        EXPECT_EQ(order, c.order) << c.name;
        EXPECT_EQ(outcome.ambiguous, c.ambiguous) << c.name;
        // Each reference row is counted exactly once, as matched, ambiguous or unmatched.
        EXPECT_EQ(outcome.matched + static_cast<int>(outcome.ambiguous.size()) +
                      static_cast<int>(outcome.unmatched.size()),
                  static_cast<int>(channels.size()))
            << c.name;
    }
}
} // namespace
} // namespace kavrelix
