#pragma once

#include "model/tables/ChannelDatabase.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kavrelix {

// The decimal text of `value` with `fill` put in front up to `width`
// characters; a longer text is kept whole.
std::string PadNumber(std::int64_t value, int width, char fill = ' ');
// `text` followed by spaces up to `width` characters.
std::string PadName(std::string_view text, int width);

// The degrees of a satellite position text ("019.2" or "019.2\xB0"): the
// number in its characters 1 to 3 padded to `width`, ".", the digit in its
// character 5.
std::string PositionDegrees(std::string_view position, int width);

// A terrestrial transponder's bandwidth from its code 0 to 2: "6MHz" to "8MHz".
std::string BandwidthText(std::int32_t sr);

// The rows of the four list views; numbers are counted from 1. Texts are
// single-byte text in the data code page (the degree sign is byte 0xB0).
std::string ChannelRowText(int number, const ChannelRecord& channel);
std::string TransponderRowText(int number, const TransponderRecord& transponder);
std::string SatelliteRowText(int number, const SatelliteRecord& satellite);

// The rows of the side panel's list boxes.
std::string SideChannelRowText(int number, const ChannelRecord& channel);
// A transponder of a satellite whose LNB1 is below 3 shows its bandwidth.
std::string SideTransponderRowText(int number, const TransponderRecord& transponder,
                                   const SatelliteRecord& satellite);

// The rows of the "z satelity" and "z transpondera" selection lists.
std::string SatelliteChoiceText(int number, const SatelliteRecord& satellite);
std::string TransponderChoiceText(int number, const TransponderRecord& transponder,
                                  const SatelliteRecordTable& satellites);

// The entries of the editors' satellite and transponder lists.
std::string EditorSatelliteText(int number, const SatelliteRecord& satellite);
std::string EditorTransponderText(int number, const TransponderRecord& transponder);

} // namespace kavrelix
