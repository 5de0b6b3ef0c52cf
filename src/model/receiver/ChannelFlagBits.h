#pragma once

#include "model/tables/ChannelRecords.h"
#include "model/tables/LittleEndian.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace kavrelix {

// Where a channel flag sits in one of the receiver's 16-bit words.
struct FlagBit {
    std::uint8_t ChannelRecord::*flag;
    std::uint16_t bit;
};

// The channel flags word of the receiver image.
inline constexpr std::array<FlagBit, 10> kImageFlagBits{{
    {&ChannelRecord::FAV, 0x0001},
    {&ChannelRecord::News, 0x0002},
    {&ChannelRecord::Science, 0x0004},
    {&ChannelRecord::Sports, 0x0008},
    {&ChannelRecord::Movies, 0x0010},
    {&ChannelRecord::Kids, 0x0020},
    {&ChannelRecord::Music, 0x0040},
    {&ChannelRecord::Fashion, 0x0080},
    {&ChannelRecord::Locked, 0x0100},
    {&ChannelRecord::Scrambled, 0x0200},
}};

// The upload record spreads the flags over two words: beside the channel
// number, and beside the satellite index.
inline constexpr std::array<FlagBit, 3> kUploadNumberWordFlagBits{{
    {&ChannelRecord::FAV, 0x2000},
    {&ChannelRecord::Locked, 0x4000},
    {&ChannelRecord::Scrambled, 0x8000},
}};
inline constexpr std::array<FlagBit, 7> kUploadSatelliteWordFlagBits{{
    {&ChannelRecord::News, 0x0040},
    {&ChannelRecord::Science, 0x0080},
    {&ChannelRecord::Sports, 0x0100},
    {&ChannelRecord::Movies, 0x0200},
    {&ChannelRecord::Kids, 0x0400},
    {&ChannelRecord::Music, 0x0800},
    {&ChannelRecord::Fashion, 0x1000},
}};

// The flags of `channel` that hold 1, as bits 0 to 9 in record order. The
// ten flag bytes lie side by side in the record: eight are compared at once.
inline unsigned FlagsHoldingOne(const ChannelRecord& channel) {
    static_assert(offsetof(ChannelRecord, Sports) - offsetof(ChannelRecord, Fashion) == 9);
    const auto* const flags =
        reinterpret_cast<const std::uint8_t*>(&channel) + offsetof(ChannelRecord, Fashion);
    // Zero bytes where a flag holds 1; then 0x80 in each such byte, exactly.
    const std::uint64_t other = ReadUInt64LE(flags) ^ 0x0101010101010101;
    const std::uint64_t one =
        ~(((other & 0x7F7F7F7F7F7F7F7F) + 0x7F7F7F7F7F7F7F7F) | other) & 0x8080808080808080;
    // The eight top bits gathered into one byte, the first flag lowest.
    const auto first = static_cast<unsigned>((one >> 7) * 0x0102040810204080 >> 56);
    return first | (flags[8] == 1 ? 1u << 8 : 0) | (flags[9] == 1 ? 1u << 9 : 0);
}

// The word `Bits` make of every pattern of FlagsHoldingOne.
template <const auto& Bits>
inline constexpr auto kFlagWords = [] {
    std::array<std::uint16_t, 1 << kChannelFlagMembers.size()> words{};
    for (std::size_t pattern = 0; pattern < words.size(); ++pattern)
        for (const FlagBit& bit : Bits)
            for (std::size_t i = 0; i < kChannelFlagMembers.size(); ++i)
                if (kChannelFlagMembers[i] == bit.flag && (pattern >> i & 1) != 0)
                    words[pattern] |= bit.bit;
    return words;
}();

// The bits of the flags that are set (hold 1): one look-up, where a test of
// each flag was most of the cost of encoding a channel.
template <const auto& Bits> std::uint16_t FlagWord(const ChannelRecord& channel) {
    return kFlagWords<Bits>[FlagsHoldingOne(channel)];
}

// Each flag becomes 1 when its bit is set, else 0.
template <const auto& Bits> void SetFlagsFromWord(ChannelRecord& channel, std::uint16_t word) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((channel.*(Bits[I].flag) = (word & Bits[I].bit) ? 1 : 0), ...);
    }
    (std::make_index_sequence<Bits.size()>());
}

} // namespace kavrelix
