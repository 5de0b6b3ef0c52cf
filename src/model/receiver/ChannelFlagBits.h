#pragma once

#include "model/tables/ChannelRecords.h"

#include <array>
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

// Both are spelled out flag by flag at compile time: a loop over member
// pointers was most of the cost of encoding a channel.

// The bits of the flags that are set (hold 1).
template <const auto& Bits> std::uint16_t FlagWord(const ChannelRecord& channel) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return static_cast<std::uint16_t>(((channel.*(Bits[I].flag) == 1 ? Bits[I].bit : 0) | ...));
    }
    (std::make_index_sequence<Bits.size()>());
}

// Each flag becomes 1 when its bit is set, else 0.
template <const auto& Bits> void SetFlagsFromWord(ChannelRecord& channel, std::uint16_t word) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((channel.*(Bits[I].flag) = (word & Bits[I].bit) ? 1 : 0), ...);
    }
    (std::make_index_sequence<Bits.size()>());
}

} // namespace kavrelix
