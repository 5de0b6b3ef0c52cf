#include "model/texts/Placeholders.h"

#include "model/texts/Message.h"
#include "model/texts/TextKey.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kavrelix {
namespace {

// Each count takes the form its language gives it: Polish "1 kanał", "2-4
// kanały" (not 12-14), "5+ kanałów"; English one and many.
TEST(Plurals, EveryCountTakesItsLanguagesForm) {
    const struct {
        long long count;
        const char* polish;
        const char* english;
    } cases[] = {
        {0, "0 kanałów", "0 channels"},       {1, "1 kanał", "1 channel"},
        {2, "2 kanały", "2 channels"},        {4, "4 kanały", "4 channels"},
        {5, "5 kanałów", "5 channels"},       {11, "11 kanałów", "11 channels"},
        {12, "12 kanałów", "12 channels"},    {14, "14 kanałów", "14 channels"},
        {21, "21 kanałów", "21 channels"},    {22, "22 kanały", "22 channels"},
        {101, "101 kanałów", "101 channels"}, {112, "112 kanałów", "112 channels"},
        {124, "124 kanały", "124 channels"},  {-2, "-2 kanały", "-2 channels"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> count = {std::to_string(c.count)};
        EXPECT_EQ(FillIn("%1 {%1:kanał|kanały|kanałów}", count, PluralRule::Polish), c.polish);
        EXPECT_EQ(FillIn("%1 {%1:channel|channels}", count, PluralRule::English), c.english);
    }
    EXPECT_EQ(PluralRuleOf("pl"), PluralRule::Polish);
    EXPECT_EQ(PluralRuleOf("en"), PluralRule::English);
    EXPECT_EQ(PluralRuleOf(""), PluralRule::English);
}

// What a block does where the text or its arguments fall short.
TEST(Plurals, BlocksThatCannotCountTakeTheirLastForm) {
    const std::vector<std::string> args = {"x", "3"};
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{%2:a|b|c}", "b"},               // counted by the second argument
        {"{%1:a|b|c}", "c"},               // no number: the last form
        {"więcej {%3:a|b|c}", "więcej c"}, // no such argument: the last form
        {"{%2:a|b}", "b"},                 // fewer forms than the rule has
        {"{%2:a}", "a"},                   // one form for every count
        {"{%2 a|b}", "{3 a|b}"},           // not a block: %2 as usual
        {"{%2:a|b", "{3:a|b"},             // no closing brace: %2 as usual
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(FillIn(text, args, PluralRule::Polish), filled) << text;
}

// Built in, the program's messages count in English and name what they count.
TEST(Plurals, BuiltInMessagesCountTheirWords) {
    const Message one{TextKey::ChannelsWithoutTransponder, {Plain(1)}};
    const Message two{TextKey::ChannelsWithoutTransponder, {Plain(2)}};
    EXPECT_EQ(one.builtIn(), "1 channel of a transponder the list does not have");
    EXPECT_EQ(two.builtIn(), "2 channels of a transponder the list does not have");
    const Message full{
        TextKey::ListFull,
        {Plain(1), Nested({TextKey::SatellitesWord, {Plain(1)}}), Plain(2), Plain(0)}};
    EXPECT_EQ(full.builtIn(), "The list can hold at most 1 satellite; there is no room for 2 "
                              "more (room for 0). Nothing was changed.");
}

} // namespace
} // namespace kavrelix
