/*
 * Converts between a satellite's stored position text, a SatellitePlace of tenths and direction,
 * and the one-word form such as "019.2E". PositionTenths reads fixed character slots of the stored
 * text, PlaceText pads the degrees to three digits, and ParsePlace accepts only that shape.
 */
#include "model/tables/SatellitePlace.h"

#include <cctype>

namespace kavrelix {
namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The value of the decimal digits in `text`; other characters count for
// nothing (no operation of the program stores them in a position).
int DigitsValue(std::string_view text) {
    int value = 0;
    for (const char c : text)
        if (IsDigit(c))
            value = value * 10 + (c - '0');
    return value;
}

} // namespace

int PositionTenths(std::string_view position) {
    // For "019.2", "019" gives 19 and "2" gives 2, so the result is 192; a trailing degree sign is
    // ignored, and a text of four characters or fewer gives tenth 0.
    const int degrees = DigitsValue(position.substr(0, 3));
    const int tenth = position.size() > 4 ? DigitsValue(position.substr(4, 1)) : 0;
    return degrees * 10 + tenth;
}

SatellitePlace PlaceOf(const SatelliteRecord& satellite) {
    return {PositionTenths(satellite.Position.view()), satellite.West != 0};
}

std::string PlaceText(const SatellitePlace& place) {
    // For tenths 192: "19" is padded to "019", and then ".2" and the direction letter are added.
    std::string degrees = std::to_string(place.tenths / 10);
    if (degrees.size() < 3)
        degrees.insert(0, 3 - degrees.size(), '0');
    return degrees + "." + std::to_string(place.tenths % 10) + (place.west ? "W" : "E");
}

std::optional<SatellitePlace> ParsePlace(std::string_view text) {
    const std::size_t point = text.find('.');
    // The point must come after one to three characters and be followed by exactly two, as in
    // "19.2W", where the point is at 2 and the size is 5.
    if (point == std::string_view::npos || point < 1 || point > 3 || text.size() != point + 3)
        return std::nullopt;
    const std::string_view degrees = text.substr(0, point);
    const char tenth = text[point + 1];
    const char direction = text[point + 2];
    for (const char c : degrees)
        if (!IsDigit(c))
            return std::nullopt;
    if (!IsDigit(tenth) || (direction != 'E' && direction != 'W'))
        return std::nullopt;
    // "19.2W" gives {192, true}.
    return SatellitePlace{DigitsValue(degrees) * 10 + (tenth - '0'), direction == 'W'};
}

} // namespace kavrelix
