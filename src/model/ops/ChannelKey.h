#pragma once

#include "model/ops/ChannelOperations.h"
#include "model/tables/SatellitePlace.h"
#include "model/texts/ListTextConverter.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kavrelix {

// What tells one channel from another across lists: its satellite, its
// transponder and its channel ID; a channel ID of 0 names no service, so
// then its name or its PIDs.
struct ChannelKey {
    std::string satelliteName; // UTF-8; empty when the rule asks for none
    SatellitePlace place;
    std::int32_t frequency = 0;
    std::uint8_t polarity = 0; // 1 horizontal
    std::int32_t chid = 0;
    std::string name;                   // in the data code page; empty when unknown
    std::array<std::int32_t, 4> pids{}; // video, audio, PCR, teletext
};

// How far two lists' frequencies of one transponder may lie apart, in MHz: a
// receiver's search finds it a little off the listed value.
inline constexpr std::int32_t kReferenceFrequencyTolerance = 2;

// The key of each channel of `list`; the references must be valid. Without a
// converter the satellite names are left empty: only an export's rows need them.
std::vector<ChannelKey> ChannelKeysOf(const ChannelDatabase& db, ChannelList list);
std::vector<ChannelKey> ChannelKeysOf(const ChannelDatabase& db, ChannelList list,
                                      const ListTextConverter& text);

} // namespace kavrelix
