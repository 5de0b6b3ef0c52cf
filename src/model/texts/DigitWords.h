#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace kavrelix {

// Up to eight decimal digits held in one 64-bit word, the first digit in its
// lowest byte as they lie in memory (read little-endian). Read and written
// with a few multiplications instead of a branch for every digit, whose
// count a processor cannot foresee.

// For `count` digits in the lowest bytes of a word: the high nibbles of
// those bytes, which neither a digit nor a digit plus 6 has, and the factor
// that moves them to the top of the word, shifting the bytes past them out
// and zeros, leading, in, folded into the first step's 10 << 8 | 1 (products
// modulo 2^bits commute with the cut). No digits at all have every high
// nibble, so that every word fails them.
template <class Word> struct DigitSteps {
    Word highNibbles;
    Word alignAndPair;
};

template <class Word> constexpr auto MakeDigitSteps() {
    constexpr unsigned kBytes = sizeof(Word);
    std::array<DigitSteps<Word>, kBytes + 1> steps{};
    steps[0] = {static_cast<Word>(~Word{0}), 0};
    for (unsigned count = 1; count <= kBytes; ++count) {
        const unsigned cut = 8 * (kBytes - count);
        steps[count] = {static_cast<Word>(static_cast<Word>(0xF0F0F0F0F0F0F0F0) >> cut),
                        static_cast<Word>(static_cast<Word>(Word{1} << cut) * (10 << 8 | 1))};
    }
    return steps;
}

inline constexpr auto kDigitSteps32 = MakeDigitSteps<std::uint32_t>();
inline constexpr auto kDigitSteps64 = MakeDigitSteps<std::uint64_t>();

// The value of the first `count` bytes of `word` as decimal digits, or -1
// when `count` is not 1 to 8 or one of them is not a digit. The bytes past
// them are ignored.
inline std::int64_t DigitWordValue(std::uint64_t word, unsigned count) {
    // Up to four digits, as PIDs always are, take one step less in 32 bits.
    if (count <= 4) {
        const auto& steps = kDigitSteps32[count];
        std::uint32_t digits = static_cast<std::uint32_t>(word) ^ 0x30303030;
        if (((digits + 0x06060606) | digits) & steps.highNibbles)
            return -1;
        digits = digits * steps.alignAndPair >> 8;
        return (digits & 0x00FF00FF) * (100 << 16 | 1) >> 16;
    }
    if (count > 8)
        return -1;
    const auto& steps = kDigitSteps64[count];
    std::uint64_t digits = word ^ 0x3030303030303030;
    // A digit's byte plus 6 carries nothing into the digits after it.
    if (((digits + 0x0606060606060606) | digits) & steps.highNibbles)
        return -1;
    // Pairs, then fours, then all eight, each step one multiplication: the
    // lower of two neighbours times 10, 100 or 10000 plus the higher.
    digits = digits * steps.alignAndPair >> 8;
    digits = (digits & 0x00FF00FF00FF00FF) * (100 << 16 | 1) >> 16;
    return static_cast<std::int64_t>(
        (digits & 0x0000FFFF0000FFFF) * (std::uint64_t{10000} << 32 | 1) >> 32);
}

// The digits of one or two halves of four digits (below 10000 each, the
// first in the lower lane): quarters of two, then digits, each in its place,
// as DigitWordOf returns them. A quotient q goes into the lower lane and the
// rest into the upper one at once: (x << bits) - q x ((divisor << bits) - 1)
// is q + (x - q x divisor) << bits.
template <class Word> Word DigitsOfHalves(Word halves, unsigned& count) {
    constexpr int kLastDigitBits = 8 * sizeof(Word) - 8;
    const Word hundreds = (halves * 10486 >> 20) & static_cast<Word>(0x0000007F0000007F);
    const Word quarters = (halves << 16) - hundreds * ((100 << 16) - 1);
    const Word tens = (quarters * 103 >> 10) & static_cast<Word>(0x000F000F000F000F);
    const Word digits = (quarters << 8) - tens * ((10 << 8) - 1);
    // The leading zeros are the lowest zero bytes; 0 keeps one. The bit set
    // stops the count there without a branch for a zero word.
    const int zeroBits = std::countr_zero(digits | Word{1} << kLastDigitBits) & 56;
    count = static_cast<unsigned>((kLastDigitBits + 8 - zeroBits) / 8);
    return (digits | static_cast<Word>(0x3030303030303030)) >> zeroBits;
}

// The digits of `value` (below 100,000,000) without leading zeros, in the
// lowest bytes of the word and zero bytes after them; `count` gets their
// number.
inline std::uint64_t DigitWordOf(std::uint32_t value, unsigned& count) {
    // Below 10000, as PIDs always are, one half in 32 bits is all there is.
    if (value < 10000)
        return DigitsOfHalves<std::uint32_t>(value, count);
    const std::uint64_t halves =
        (std::uint64_t{value} << 32) - value / 10000 * ((std::uint64_t{10000} << 32) - 1);
    return DigitsOfHalves<std::uint64_t>(halves, count);
}

} // namespace kavrelix
