/*
 * Converts satellite position texts between a listing's form, which ends in a degree sign and a
 * direction, and the table's zero-padded number, and lines positions up for the dialog.
 */
#include "model/satcodx/PositionText.h"

namespace kavrelix {
namespace {

std::string WithDecimals(std::string_view number) {
    std::string text(number);
    // Only a missing dot adds ".0": "5" becomes "5.0", while "19.25" stays as it is.
    if (text.find('.') == std::string::npos)
        text += ".0";
    return text;
}

} // namespace

std::string FormatPositionForTable(std::string_view number) {
    std::string text = WithDecimals(number);
    if (text.size() < 5)
        text.insert(0, 5 - text.size(), '0');
    return text;
}

std::string FormatPositionForList(std::string_view position) {
    const std::size_t sign = position.find(kDegreeByte);
    std::string text = WithDecimals(position.substr(0, sign));
    if (sign != std::string_view::npos)
        text += position.substr(sign);
    // The padding counts the degree sign and the direction: "19.2\xB0E" is 6 characters and gets
    // one blank.
    if (text.size() < 7)
        text.insert(0, 7 - text.size(), ' ');
    return text;
}

std::string_view PositionNumber(std::string_view position) {
    return position.substr(0, position.find(kDegreeByte));
}

bool PositionIsWest(std::string_view position) {
    const std::size_t sign = position.find(kDegreeByte);
    return sign != std::string_view::npos && sign + 1 < position.size() &&
           position[sign + 1] == 'W';
}

} // namespace kavrelix
