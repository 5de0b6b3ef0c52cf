/*
 * Table-driven checks of two number helpers. ParseInteger turns a text into a 32-bit integer, or
 * nothing when the text is refused. RoundHalfEven rounds a double to a 64-bit integer, and a value
 * exactly halfway goes to the even neighbour.
 */
#include "model/texts/IntegerText.h"

#include <gtest/gtest.h>
#include <optional>

namespace kavrelix {
namespace {

// The table fixes the accepted grammar: leading blanks or tabs, one optional sign, then decimal
// digits or hex after "$", "0x" or "0X", with nothing after the digits. Hex is read as a 32-bit
// pattern, so "$FFFFFFFF" gives -1, while "$100000000" needs 33 bits and gives nothing.
TEST(ParseInteger, AcceptsWhatTheOneParserAccepts) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {"27500", 27500},
        {"-5", -5},
        {"+7", 7},
        {"   42", 42},
        {"\t42", 42},
        {"007", 7},
        {"$1F", 31},
        {"0x1f", 31},
        {"0XFF", 255},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"999999999", 999999999},
        {"1000000000", 1000000000},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"42 ", std::nullopt},
        {"4 2", std::nullopt},
        {"12a", std::nullopt},
        {"1/", std::nullopt}, // the characters on either side of the digits
        {"1:", std::nullopt},
        {"1.5", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"$G", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$100000000", std::nullopt},
        {"--1", std::nullopt},
    };
    // The quotes around the echoed text make the empty and blank-only cases readable in a failure
    // report.
    for (const auto& c : cases)
        EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        std::int64_t rounded;
    } cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},   {3.5, 4},   {2.4999, 2}, {2.5001, 3},
                 {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {-2.6, -3}, {7.0, 7},    {99.5, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

} // namespace
} // namespace kavrelix
