/*
 * Checks the wildcard matching used to search channel names and the helpers around it. A pattern
 * must cover the whole name, with ? standing for exactly one character and * for any run, the
 * empty run included. Plain text becomes a substring pattern, only ASCII letters are folded to
 * upper case, and SearchChannels returns the indices of the matching channels of one list.
 */
#include "model/ops/NameSearch.h"

#include "SmallLists.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

TEST(NameSearchTest, PatternsMatchWholeNames) {
    struct Case {
        std::string_view name;
        std::string_view pattern;
        bool matches;
    };
    // Matching is case-sensitive, and a * in the name is an ordinary character. In "ABAB" ~ "*AB"
    // the star must skip the first AB to reach the last one, and "S*1" fails on "SPORT 12" because
    // the name must end in 1.
    const Case cases[] = {
        {"ABC", "ABC", true},
        {"ABC", "AB", false},
        {"AB", "ABC", false},
        {"ABC", "A?C", true},
        {"AC", "A?C", false},
        {"ABC", "???", true},
        {"AB", "???", false},
        {"ABCD", "???", false},
        {"", "", true},
        {"", "*", true},
        {"", "**", true},
        {"", "?", false},
        {"ANYTHING", "*", true},
        {"S1", "S*1", true},
        {"SPORT 1", "S*1", true},
        {"SPORT 12", "S*1", false},
        {"XS1", "S*1", false},
        {"AXBXC", "*X*C", true},
        {"AXBXD", "*X*C", false},
        {"ABAB", "*AB", true},
        {"AAAB", "*A?B", true},
        {"MISSISSIPPI", "M*SS*P?", true},
        {"MISSISSIPPI", "M*SS*X*", false},
        {"MISSISSIPPI", "M*SS*P*I", true},
        {"ABC", "abc", false},
        {"A*C", "A*C", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(NameSearchTest, ManyStarsStillAnswerAtOnce) {
    // Four hundred stars around one ? and a final Z: the answer must come without trying every way
    // the stars could split the twelve letters, and only the trailing Z decides it.
    const std::string stars = std::string(200, '*') + "?" + std::string(200, '*') + "Z";
    EXPECT_FALSE(MatchesPattern("AAAAAAAAAAAA", stars));
    EXPECT_TRUE(MatchesPattern("AAAAAAAAAAAZ", stars));
}

TEST(NameSearchTest, TextWithoutWildcardsIsLookedForAnywhere) {
    // Text without * or ? is wrapped in stars, so it may appear anywhere in a name. Text with
    // either is used as it stands, and its case is left for the search to fold.
    EXPECT_EQ(SearchPattern("sport"), "*sport*");
    EXPECT_EQ(SearchPattern(""), "**");
    EXPECT_EQ(SearchPattern("s*1"), "s*1");
    EXPECT_EQ(SearchPattern("???"), "???");
}

TEST(NameSearchTest, OnlyTheLettersAToZAreFolded) {
    EXPECT_EQ(FoldAsciiUpper("abz{`@AZ 19"), "ABZ{`@AZ 19");
    // Windows-1250: a with ogonek 0xB9, its capital 0xA5; e acute 0xE9.
    EXPECT_EQ(FoldAsciiUpper("\xB9\xE9"), "\xB9\xE9");
}

TEST(NameSearchTest, SearchSelectsTheMatchingChannelsAndDeselectsTheOthers) {
    auto db = testing::MakeList(1, {0}, std::vector<int>(7, 0));
    const char* names[] = {"Eurosport", "SPORT 1",     "Sport 12", "TVN",
                           "Polsat",    "Wiadomo\xB9", "Sat1"};
    for (int i = 0; i < 7; ++i)
        db->TvTable[i].Nazwa.assign(names[i]);
    struct Case {
        std::string_view text;
        ListSelection expected;
    };
    // Names and search text are folded, so "sport" finds all three sports names. "s*1" finds SPORT
    // 1 and Sat1 but not Sport 12. The capital 0xA5 is not folded, so it misses the name that ends
    // in 0xB9.
    const Case cases[] = {
        {"sport", {0, 1, 2}}, {"s*1", {1, 6}},     {"???", {3}},   {"", {0, 1, 2, 3, 4, 5, 6}},
        {"wiadomo\xB9", {5}}, {"WIADOMO\xA5", {}}, {"*t", {0, 4}}, {"nothing", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SearchChannels(*db, ChannelList::Tv, c.text), c.expected) << c.text;
    // The list has no radio channels, so even the empty search finds nothing.
    EXPECT_EQ(SearchChannels(*db, ChannelList::Radio, ""), ListSelection{});

    // A name padded with zero bytes is searched up to its first one.
    db->TvTable[3].Nazwa.assign(std::string_view("TVN\0\0\0", 6));
    EXPECT_EQ(SearchChannels(*db, ChannelList::Tv, "*n"), ListSelection{3});
}

} // namespace
} // namespace kavrelix
