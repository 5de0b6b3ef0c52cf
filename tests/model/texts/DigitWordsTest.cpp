#include "model/texts/DigitWords.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kavrelix {
namespace {

std::string TextOf(std::uint64_t word, unsigned count) {
    char bytes[8];
    std::memcpy(bytes, &word, sizeof bytes);
    return std::string(bytes, count);
}

// Every length, both sides of every power of ten, and a spread of values in
// between: written as to_chars writes them, with zero bytes after, and read
// back with anything after them.
TEST(DigitWords, NumbersOfEveryLengthGoBothWays) {
    std::vector<std::uint32_t> values = {0, 99'999'999};
    for (std::uint32_t power = 10; power <= 10'000'000; power *= 10)
        values.insert(values.end(), {power - 1, power, power + 1});
    for (std::uint32_t value = 7; value < 100'000'000; value = value * 3 + 1)
        values.push_back(value);
    for (const std::uint32_t value : values) {
        unsigned count = 0;
        const std::uint64_t word = DigitWordOf(value, count);
        EXPECT_EQ(TextOf(word, count), std::to_string(value));
        EXPECT_EQ(count < 8 ? word >> (8 * count) : 0, 0u) << value;
        EXPECT_EQ(DigitWordValue(word, count), value);
        const std::uint64_t junkAfter = count < 8 ? word | ~std::uint64_t{0} << (8 * count) : word;
        EXPECT_EQ(DigitWordValue(junkAfter, count), value);
    }
}

TEST(DigitWords, AnyByteThatIsNoDigitIsRefused) {
    for (int byte = 0; byte < 256; ++byte) {
        if (byte >= '0' && byte <= '9')
            continue;
        for (unsigned count = 1; count <= 8; ++count)
            for (unsigned place = 0; place < count; ++place) {
                std::uint64_t word = 0x3131313131313131;
                word &= ~(std::uint64_t{0xFF} << (8 * place));
                word |= std::uint64_t(byte) << (8 * place);
                EXPECT_EQ(DigitWordValue(word, count), -1) << byte << " at " << place;
            }
    }
}

// A length byte the word cannot hold, or none at all, is no number of digits.
TEST(DigitWords, CountsBeyondTheWordAreRefused) {
    for (const unsigned count : {0u, 9u, 12u, 255u})
        EXPECT_EQ(DigitWordValue(0x3131313131313131, count), -1) << count;
}

} // namespace
} // namespace kavrelix
