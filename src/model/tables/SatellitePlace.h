#pragma once

#include "model/tables/ChannelRecords.h"

#include <optional>
#include <string>
#include <string_view>

namespace kavrelix {

// The degree sign a list file writes after a position, "°" in code page 1250.
inline constexpr char kDegreeSign = '\xB0';

// Where a satellite stands: tenths of a degree and the direction.
struct SatellitePlace {
    int tenths = 0;
    bool west = false;

    friend bool operator==(const SatellitePlace&, const SatellitePlace&) = default;
};

// The tenths of a stored position ("019.2" or "019.2\xB0"): the digits of its
// characters 1 to 3 are the degrees, the digit of its character 5 the tenth.
int PositionTenths(std::string_view position);

SatellitePlace PlaceOf(const SatelliteRecord& satellite);

// "019.2E", as the program shows a position in one word.
std::string PlaceText(const SatellitePlace& place);

// A place written as PlaceText writes it, with one to three digits of degrees.
std::optional<SatellitePlace> ParsePlace(std::string_view text);

} // namespace kavrelix
