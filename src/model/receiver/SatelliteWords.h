#pragma once

#include "model/tables/ChannelRecords.h"

#include <cstdint>

namespace kavrelix {

// The two 16-bit words in which the receiver keeps a satellite's settings,
// shared by the image and the upload stages.

// LNB flags word: LNBType in bit 0 (taken as a number, so type 2 sets bit 1),
// DiSEqC in bits 1-3, 22 kHz tone in bits 6-7, 0/12 V in bits 8-9 and the band
// switch in bits 13-14. Codes outside their range add nothing.
std::uint16_t LnbFlagsWord(const SatelliteRecord& satellite);

// The five codes of a flags word; a group holding a value no code gives
// leaves its field 0.
void SetLnbCodes(SatelliteRecord& satellite, std::uint16_t word);

// Position word: tenths of a degree in bits 0-14, west in bit 15. Reads
// "DDD.D" with or without the degree sign; an empty or unreadable position
// counts as 0.
std::uint16_t PositionWord(const SatelliteRecord& satellite);

// West and Position ("019.2") from a position word.
void SetPositionFromWord(SatelliteRecord& satellite, std::uint16_t word);

} // namespace kavrelix
