/*
 * Turns the two channel tables into printable text: one section per table, one row per channel.
 * Each row holds the channel's number from 1, its name and flag marks. Through its transponder and
 * that transponder's satellite, it also holds the satellite name and frequency. Both lookups are
 * bounds-checked, so a broken reference gives a shorter row rather than a failure.
 */
#include "model/print/ListPrintout.h"

#include "model/texts/TextKey.h"
#include "model/ui/RowTexts.h"

namespace kavrelix {
namespace {

PrintSection Section(TextKey title, const ChannelRecordTable& channels,
                     const ChannelDatabase& tables) {
    PrintSection section{title, {}};
    section.rows.reserve(static_cast<std::size_t>(channels.count()));
    // The printed number is the table index plus 1.
    for (int i = 0; i < channels.count(); ++i)
        section.rows.push_back(ChannelPrintRow(i + 1, channels[i], tables));
    return section;
}

} // namespace

std::string ChannelMarks(const ChannelRecord& channel) {
    std::string marks;
    // A flag counts when it is nonzero; a channel with FAV and Locked gives "F#".
    for (const PrintMark& m : kPrintMarks)
        if (channel.*m.flag)
            marks += m.mark;
    return marks;
}

std::string PrintedFrequency(const TransponderRecord& transponder,
                             const SatelliteRecord& satellite) {
    const std::string frequency = std::to_string(transponder.Freq);
    // An LNB1 below 3 marks the terrestrial entry, whose transponder shows the bandwidth derived
    // from its symbol-rate field instead of a polarisation.
    if (satellite.LNB1 < 3)
        return frequency + " (" + BandwidthText(transponder.SR) + ")";
    // A nonzero Polarity prints as H, zero as V.
    return frequency + (transponder.Polarity ? " H" : " V");
}

PrintRow ChannelPrintRow(int number, const ChannelRecord& channel, const ChannelDatabase& tables) {
    PrintRow row;
    row[static_cast<std::size_t>(PrintColumn::Number)] = std::to_string(number);
    row[static_cast<std::size_t>(PrintColumn::Name)] = channel.Nazwa.shown();
    row[static_cast<std::size_t>(PrintColumn::Marks)] = ChannelMarks(channel);
    // The index is checked at both ends because the field is signed; a channel failing it keeps
    // the Satellite and Frequency columns empty.
    if (channel.TransponderIndex < 0 || channel.TransponderIndex >= tables.TransponderTable.count())
        return row;
    const TransponderRecord& transponder = tables.TransponderTable[channel.TransponderIndex];
    if (transponder.SatelliteIndex >= tables.SatelliteTable.count())
        return row;
    const SatelliteRecord& satellite = tables.SatelliteTable[transponder.SatelliteIndex];
    row[static_cast<std::size_t>(PrintColumn::Satellite)] = satellite.Name.shown();
    row[static_cast<std::size_t>(PrintColumn::Frequency)] =
        PrintedFrequency(transponder, satellite);
    return row;
}

std::vector<PrintSection> ListPrintout(const ChannelDatabase& tables) {
    // TV is always the first section and radio the second.
    return {Section(TextKey::Tv, tables.TvTable, tables),
            Section(TextKey::Radio, tables.RadioTable, tables)};
}

} // namespace kavrelix
