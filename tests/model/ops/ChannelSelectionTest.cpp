/*
 * Checks the selection helpers on small lists. Some commands replace the selection with the
 * channels that pass a test; the others invert a selection, find duplicates under two rules, or
 * add to or replace a transponder selection. Each case compares the returned index list, in
 * ascending order, with the expected one. Tests that build a list also compare its table bytes
 * before and after, to show the helpers only read it.
 */
#include "model/ops/ChannelSelection.h"

#include "SmallLists.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

using testing::MakeList;
using testing::TableBytes;

// Satellite 1 owns transponders 1 and 3, satellite 2 transponder 2.
std::unique_ptr<ChannelDatabase> ThreeTransponders() {
    // Under this layout TV channels 0, 2, 4 and 5 lie on satellite index 0, channels 1 and 3 lie
    // on index 1 through transponder 1, and both radio channels lie on transponder 1.
    return MakeList(2, {0, 1, 0}, {0, 1, 2, 1, 0, 2}, {1, 1});
}

TEST(ChannelSelectionTest, ReplacingCommandsSelectExactlyTheChannelsThatPass) {
    auto db = ThreeTransponders();
    db->TvTable[1].Scrambled = 1;
    db->TvTable[4].Locked = 1;
    db->TvTable[5].Sports = 1;
    // Taken after the flags are set, so the final comparison shows only that the selection calls
    // wrote nothing.
    const auto before = TableBytes(*db);
    struct Case {
        const char* what;
        ListSelection result;
        ListSelection expected;
    };
    const ChannelList tv = ChannelList::Tv;
    // All cases are computed here, when the array is built, so every call sees the same flags. The
    // current channel comes from the selected rows: row 3 sits on transponder 1 of satellite index
    // 1, giving {1, 3], and rows 5 and 2 both sit on transponder 2, listed in ascending order. An
    // empty current selection, an absent satellite and transponder -1 each give an empty
    // selection.
    const Case cases[] = {
        {"all", SelectAllItems(db->TvTable.count()), {0, 1, 2, 3, 4, 5}},
        {"of satellite 1", SelectChannelsOfSatellite(*db, tv, 0), {0, 2, 4, 5}},
        {"of satellite 2 (radio)", SelectChannelsOfSatellite(*db, ChannelList::Radio, 1), {0, 1}},
        {"of transponder 2", SelectChannelsOfTransponder(*db, tv, 1), {1, 3}},
        {"of the current satellite", SelectChannelsOfCurrentSatellite(*db, tv, {3}), {1, 3}},
        {"of the current transponder", SelectChannelsOfCurrentTransponder(*db, tv, {5, 2}), {2, 5}},
        {"scrambled", SelectChannelsWithFlag(*db, tv, &ChannelRecord::Scrambled), {1}},
        {"locked", SelectChannelsWithFlag(*db, tv, &ChannelRecord::Locked), {4}},
        {"sport", SelectChannelsWithFlag(*db, tv, &ChannelRecord::Sports), {5}},
        {"nobody in FAV", SelectChannelsWithFlag(*db, tv, &ChannelRecord::FAV), {}},
        {"satellite not in the list", SelectChannelsOfSatellite(*db, tv, 2), {}},
        {"transponder not in the list", SelectChannelsOfTransponder(*db, tv, -1), {}},
        {"no current channel", SelectChannelsOfCurrentSatellite(*db, tv, {}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;
    EXPECT_EQ(TableBytes(*db), before);
}

TEST(ChannelSelectionTest, InvertingTwiceRestoresTheSelection) {
    const ListSelection selection{0, 3, 4};
    // The complement within 0 to count - 1: of six rows, {0, 3, 4} leaves {1, 2, 5}. An empty
    // selection inverts to every row and a full one to none.
    const ListSelection inverted = InvertSelection(selection, 6);
    EXPECT_EQ(inverted, (ListSelection{1, 2, 5}));
    EXPECT_EQ(InvertSelection(inverted, 6), selection);
    EXPECT_EQ(InvertSelection({}, 3), (ListSelection{0, 1, 2}));
    EXPECT_EQ(InvertSelection({0, 1, 2}, 3), ListSelection{});
    EXPECT_EQ(SelectAllItems(0), ListSelection{});
}

TEST(ChannelSelectionTest, DuplicatesRepeatAnEarlierChannelOfTheirOwnList) {
    // TV: two transponders; (name, transponder, ChID) per channel.
    const struct {
        std::string name;
        int transponder;
        std::int32_t chid;
    } tv[] = {
        {"TVP", 0, 10},
        {"TVP", 0, 11},                     // the name of 1 again
        {"tvp", 1, 10},                     // another case, another transponder
        {"Copy", 0, 10},                    // the service of 1 again
        {"Other", 1, 10},                   // the service of 3 again
        {"", 0, 0},                         // blank
        {"   ", 0, 0},                      // blank again: no repeat
        {std::string("TVP\0\0", 5), 0, 10}, // both of 1, its name padded with zeros
    };
    // One satellite, two transponders, no TV channels yet and one radio channel; the TV rows of
    // the table above are appended in order.
    auto db = MakeList(1, {0, 0}, {}, {0});
    for (const auto& c : tv) {
        ChannelRecord channel;
        channel.Nazwa.assign(c.name);
        channel.TransponderIndex = c.transponder;
        channel.ChID = c.chid;
        db->TvTable.append(channel);
    }
    // The radio channel becomes an exact copy of TV row 0, yet the radio cases below expect no
    // duplicates, since only rows of the same list are compared.
    db->RadioTable[0] = db->TvTable[0];
    const auto before = TableBytes(*db);

    // One entry per row: the index of the earlier row it repeats, or -1. Under SameService rows 3
    // and 7 repeat row 0 (transponder 0, ID 10) and row 4 repeats row 2 (transponder 1, ID 10).
    // The two blank rows share transponder 0 and ID 0, yet neither counts.
    EXPECT_EQ(EarlierDuplicates(db->TvTable, DuplicateRule::SameService),
              (std::vector<int>{-1, -1, -1, 0, 2, -1, -1, 0}));
    // Under SameName row 1 repeats row 0, and "tvp" differs by case so it repeats nothing. Row 7
    // matches row 0 once its trailing zero bytes are set aside.
    EXPECT_EQ(EarlierDuplicates(db->TvTable, DuplicateRule::SameName),
              (std::vector<int>{-1, 0, -1, -1, -1, -1, -1, 0}));
    const struct {
        ChannelList list;
        DuplicateRule rule;
        ListSelection expected;
    } cases[] = {
        {ChannelList::Tv, DuplicateRule::SameService, {3, 4, 7}},
        {ChannelList::Tv, DuplicateRule::SameName, {1, 7}},
        // The radio list's one channel repeats a TV channel only.
        {ChannelList::Radio, DuplicateRule::SameService, {}},
        {ChannelList::Radio, DuplicateRule::SameName, {}},
    };
    // The expected selection is every row whose entry above is not -1.
    for (const auto& c : cases)
        EXPECT_EQ(SelectDuplicateChannels(*db, c.list, c.rule), c.expected)
            << (c.list == ChannelList::Tv ? "TV" : "radio") << " rule " << int(c.rule);
    EXPECT_EQ(TableBytes(*db), before);
}

TEST(ChannelSelectionTest, TheTransponderListAddsOrReplaces) {
    auto db = ThreeTransponders();
    // "z bieżącego satelity" adds the transponders of the current one's satellite.
    EXPECT_EQ(AddTranspondersOfCurrentSatellite(*db, {2}), (ListSelection{0, 2}));
    EXPECT_EQ(AddTranspondersOfCurrentSatellite(*db, {1, 0}), (ListSelection{0, 1, 2}));
    EXPECT_EQ(AddTranspondersOfCurrentSatellite(*db, {1}), (ListSelection{1}));
    EXPECT_EQ(AddTranspondersOfCurrentSatellite(*db, {}), ListSelection{});
    // "z satelity" leaves only the transponders of the picked satellite.
    EXPECT_EQ(SelectTranspondersOfSatellite(*db, 1), ListSelection{1});
    EXPECT_EQ(SelectTranspondersOfSatellite(*db, 0), (ListSelection{0, 2}));
    // Selects every transponder of the table, without any starting selection.
    EXPECT_EQ(AddAllTransponders(*db), (ListSelection{0, 1, 2}));
}

} // namespace
} // namespace kavrelix
