#pragma once

#include "model/tables/ChannelRecords.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kavrelix {

// One entry of each image area, read into a record or written from one. The
// pointers address a whole entry that the caller has checked lies inside the
// image; writers expect the entry zeroed.

// The satellite name that the 12 name bytes of an entry give: without their
// zero bytes (a longer text is cut to 12 first).
std::string SatelliteNameFromEntry(std::string_view nameBytes);

// Name entry: the position word and the name without its zero bytes.
SatelliteRecord SatelliteFromEntries(const std::uint8_t* nameEntry, const std::uint8_t* lnbEntry);
void PutSatelliteNameEntry(std::uint8_t* entry, std::uint16_t positionWord, std::string_view name);
void PutLnbEntry(std::uint8_t* entry, std::uint16_t lnb1, std::uint16_t lnb2,
                 std::uint16_t flagsWord);

// A word at offset 2 of at most 800 makes a terrestrial entry: 32-bit frequency,
// bandwidth code in byte 8. Records with SR 0 to 2 are written that way.
TransponderRecord TransponderFromEntry(const std::uint8_t* entry);
void PutTransponderEntry(std::uint8_t* entry, const TransponderRecord& transponder);

// TransponderIndex carries the 15-bit reference as it stands; the caller
// checks it. The name takes all 12 bytes, zero bytes included.
struct ImageChannel {
    ChannelRecord record;
    bool radio = false;
};
ImageChannel ChannelFromEntry(const std::uint8_t* entry);
void PutChannelEntry(std::uint8_t* entry, const ChannelRecord& channel, bool radio);

} // namespace kavrelix
