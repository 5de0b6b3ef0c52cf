#pragma once

#include "model/tables/ShortString.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>

namespace kavrelix {

// The three record kinds of the channel database. Their byte layouts are an
// exchange format (whole records travel between running copies through the
// clipboard), so each converts to and from exactly those bytes.

struct SatelliteRecord {
    static constexpr std::size_t kSize = 40;
    using Bytes = std::array<std::uint8_t, kSize>;

    ShortString<12> Name;    // offset 0
    ShortString<6> Position; // offset 13: "019.2", after a list-file load "019.2°"
    std::uint8_t West = 0;   // offset 20: 0 east, 1 west
    std::array<std::uint8_t, 3> Reserved21{};
    std::int32_t LNB1 = 0;      // offset 24, MHz
    std::int32_t LNB2 = 0;      // offset 28, MHz
    std::uint8_t LNBType = 0;   // offset 32: 0 Normal, 1 Univ., 2 LNBF
    std::uint8_t kHz22Tone = 0; // offset 33: 0 None, 1 0 kHz, 2 22 kHz
    std::uint8_t DiSEqC = 0;    // offset 34: 0 None, 1 A .. 4 D
    std::uint8_t C_Ku_Band = 0; // offset 35: 0 None, 1 0/12 Volt, 2 0/22 kHz
    std::uint8_t Volt_0_12 = 0; // offset 36: 0 None, 1 0 Volt, 2 12 Volt
    std::array<std::uint8_t, 3> Reserved37{};

    Bytes toBytes() const;
    static SatelliteRecord fromBytes(std::span<const std::uint8_t, kSize> bytes);
    friend bool operator==(const SatelliteRecord&, const SatelliteRecord&) = default;
};

// A satellite with an LNB frequency; the terrestrial entry has none.
inline bool IsRealSatellite(const SatelliteRecord& satellite) {
    return satellite.LNB1 != 0 || satellite.LNB2 != 0;
}

struct TransponderRecord {
    static constexpr std::size_t kSize = 16;
    using Bytes = std::array<std::uint8_t, kSize>;

    std::uint8_t SatelliteIndex = 0; // offset 0: 0-based satellite reference
    std::uint8_t FEC = 0;            // offset 1: 0 Auto, n means n/(n+1)
    std::array<std::uint8_t, 2> Reserved2{};
    std::int32_t Freq = 0;     // offset 4: MHz, or the terrestrial frequency number
    std::uint8_t Polarity = 0; // offset 8: 1 horizontal, 0 vertical
    std::array<std::uint8_t, 3> Reserved9{};
    std::int32_t SR = 0; // offset 12: ksymbol/s, or 0..2 terrestrial bandwidth

    // SR 0, 1 and 2 are bandwidth codes (6, 7, 8 MHz) of a terrestrial transponder.
    bool isTerrestrialForm() const { return SR <= 2; }

    Bytes toBytes() const;
    static TransponderRecord fromBytes(std::span<const std::uint8_t, kSize> bytes);
    friend bool operator==(const TransponderRecord&, const TransponderRecord&) = default;
};

struct ChannelRecord {
    static constexpr std::size_t kSize = 52;
    using Bytes = std::array<std::uint8_t, kSize>;

    ShortString<12> Nazwa; // offset 0
    // The ten ChannelFlags, offsets 13..22, in this (alphabetical) order.
    std::uint8_t Fashion = 0;
    std::uint8_t FAV = 0;
    std::uint8_t Kids = 0;
    std::uint8_t Locked = 0;
    std::uint8_t Movies = 0;
    std::uint8_t Music = 0;
    std::uint8_t News = 0;
    std::uint8_t Science = 0;
    std::uint8_t Scrambled = 0;
    std::uint8_t Sports = 0;
    std::uint8_t Reserved23 = 0;       // kept when a record is rewritten
    std::int32_t TransponderIndex = 0; // offset 24: 0-based transponder reference
    std::int32_t VPID = 0;             // offset 28
    std::int32_t APID = 0;             // offset 32
    std::int32_t PRC = 0;              // offset 36: PCR PID
    std::int32_t TXT = 0;              // offset 40
    std::int32_t ChID = 0;             // offset 44
    std::uint8_t Mark = 0;             // offset 48: 0 none, 1 struck out, 2 underlined
    std::array<std::uint8_t, 3> Reserved49{};

    Bytes toBytes() const;
    static ChannelRecord fromBytes(std::span<const std::uint8_t, kSize> bytes);
    friend bool operator==(const ChannelRecord&, const ChannelRecord&) = default;
};

// The ten flag bytes of a channel in record order; one list serves every codec
// that walks the flags.
inline constexpr std::array<std::uint8_t ChannelRecord::*, 10> kChannelFlagMembers = {
    &ChannelRecord::Fashion, &ChannelRecord::FAV,     &ChannelRecord::Kids,
    &ChannelRecord::Locked,  &ChannelRecord::Movies,  &ChannelRecord::Music,
    &ChannelRecord::News,    &ChannelRecord::Science, &ChannelRecord::Scrambled,
    &ChannelRecord::Sports,
};

// Calls `visit` with each flag of `channel` (a ChannelRecord, const or not) in
// record order. The calls are spelled out at compile time: a loop over the
// member pointers costs more than what a codec does with a flag.
template <class Channel, class Visit> void ForEachChannelFlag(Channel& channel, Visit visit) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (visit(channel.*kChannelFlagMembers[I]), ...);
    }
    (std::make_index_sequence<kChannelFlagMembers.size()>());
}

} // namespace kavrelix
