/*
 * Builds fixed-width texts for list-view rows, side-panel list boxes, selection lists and editor
 * entries from record fields. Each text starts with its number right-aligned by PadNumber and then
 * adds names and values padded the same way. A transponder's SR is shown either as a symbol rate
 * or, for terrestrial codes, as a bandwidth through BandwidthText. Satellite positions go through
 * PositionDegrees, which gets tenths of a degree from PositionTenths and splits them into whole
 * degrees and one decimal digit.
 */
#include "model/ui/RowTexts.h"

#include "model/tables/SatellitePlace.h"

namespace kavrelix {

std::string BandwidthText(std::int32_t sr) {
    // SR is widened to 64 bits before 6 is added, so the sum cannot overflow; code 2 gives "8MHz".
    return std::to_string(static_cast<std::int64_t>(sr) + 6) + "MHz";
}

std::string PadNumber(std::int64_t value, int width, char fill) {
    std::string text = std::to_string(value);
    // Comparing as int means a negative width never inserts anything; for example 7 at width 4
    // gives "   7", while 12345 at width 4 stays whole.
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), fill);
    return text;
}

std::string PadName(std::string_view text, int width) {
    std::string padded(text);
    if (static_cast<int>(padded.size()) < width)
        padded.append(static_cast<std::size_t>(width) - padded.size(), ' ');
    return padded;
}

std::string ChannelRowText(int number, const ChannelRecord& channel) {
    return PadNumber(number, 4) + " " + std::string(channel.Nazwa.shown());
}

std::string TransponderRowText(int number, const TransponderRecord& transponder) {
    std::string row = PadNumber(number, 4) + " " + PadNumber(transponder.Freq, 6);
    // SR of 3 or more is a symbol rate, so number 2, Freq 11778, SR 27500 gives "   2  11778
    // (27500)". Below 3 it is a bandwidth code, written with a space after the parenthesis.
    if (transponder.SR >= 3)
        return row + " (" + PadNumber(transponder.SR, 5) + ")";
    return row + " ( " + BandwidthText(transponder.SR) + ")";
}

std::string PositionDegrees(std::string_view position, int width) {
    const int tenths = PositionTenths(position);
    // For example, 192 tenths at width 3 gives " 19.2".
    return PadNumber(tenths / 10, width) + "." + std::to_string(tenths % 10);
}

std::string SatelliteRowText(int number, const SatelliteRecord& satellite) {
    return PadNumber(number, 3) + " " + PadName(satellite.Name.shown(), 12) + " (" +
           PositionDegrees(satellite.Position.view(), 3) + kDegreeSign +
           (satellite.West ? "W" : "E") + ")";
}

std::string SideChannelRowText(int number, const ChannelRecord& channel) {
    return PadNumber(number, 4) + "| " + std::string(channel.Nazwa.shown());
}

std::string SideTransponderRowText(int number, const TransponderRecord& transponder,
                                   const SatelliteRecord& satellite) {
    std::string row = PadNumber(number, 4) + "| " + PadNumber(transponder.Freq, 5) + "(";
    // Here the satellite's LNB1, not the transponder's SR, decides between bandwidth and symbol
    // rate, unlike in TransponderRowText.
    if (satellite.LNB1 < 3)
        return row + BandwidthText(transponder.SR) + ")";
    return row + PadNumber(transponder.SR, 5) + ")";
}

std::string SatelliteChoiceText(int number, const SatelliteRecord& satellite) {
    return PadNumber(number, 2) + ") " + satellite.Position.str() + " " +
           std::string(satellite.Name.shown());
}

std::string TransponderChoiceText(int number, const TransponderRecord& transponder,
                                  const SatelliteRecordTable& satellites) {
    std::string row = PadNumber(number, 4) + ") " + PadNumber(transponder.Freq, 6);
    // The H or V letter is added only for frequencies up to 12750.
    if (transponder.Freq < 12751)
        row += transponder.Polarity ? " H" : " V";
    row += " (";
    // A satellite index past the table leaves the parentheses empty instead of reading outside the
    // table.
    if (transponder.SatelliteIndex < satellites.count())
        row += satellites[transponder.SatelliteIndex].Name.shown();
    return row + ")";
}

std::string EditorSatelliteText(int number, const SatelliteRecord& satellite) {
    return PadNumber(number, 4) + " | " + std::string(satellite.Name.shown());
}

std::string EditorTransponderText(int number, const TransponderRecord& transponder) {
    // The values are not padded, so entries of different lengths do not line up in columns.
    return PadNumber(number, 4) + " | " + std::to_string(transponder.Freq) + " | " +
           std::to_string(transponder.SR);
}

} // namespace kavrelix
