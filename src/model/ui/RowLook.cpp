/*
 * Chooses list-view row images and text styles from record fields. A channel's main image comes
 * from Locked and Scrambled and its state image from FAV; a transponder's from the
 * terrestrial-entry test or its polarity; a satellite's from IsRealSatellite. Row styles stack
 * bold, colour and marks, and the missing-PID check returns early so its red replaces the marks.
 */
#include "model/ui/RowLook.h"

namespace kavrelix {
namespace {

// A transponder of the terrestrial entry of a KR 411 ST list.
bool IsTerrestrialEntryTransponder(const TransponderRecord& transponder,
                                   std::uint8_t listReceiverType) {
    // SR below 3 is a terrestrial bandwidth code, and the transponder counts only on satellite 0
    // of a list whose ListReceiverType is 1.
    return transponder.SR < 3 && transponder.SatelliteIndex == 0 && listReceiverType == 1;
}

bool SatelliteHasNoLnb(const ChannelDatabase& db, const ChannelRecord& channel) {
    const int transponder = channel.TransponderIndex;
    // A channel whose transponder index is out of range, or whose transponder names a satellite
    // past the table, is not coloured green.
    if (transponder < 0 || transponder >= db.TransponderTable.count())
        return false;
    const int satellite = db.TransponderTable[transponder].SatelliteIndex;
    if (satellite >= db.SatelliteTable.count())
        return false;
    return !IsRealSatellite(db.SatelliteTable[satellite]);
}

} // namespace

int ChannelMainImage(const ChannelRecord& channel) {
    // Locked adds 1 and Scrambled adds 2, which gives kImageEmpty, kImagePadlock, kImageStripes,
    // or kImagePadlockOverStripes (3) when both are set.
    return (channel.Locked ? 1 : 0) + 2 * (channel.Scrambled ? 1 : 0);
}

int ChannelStateImage(const ChannelRecord& channel) {
    return channel.FAV == 1 ? kImageChecked : kImageUnchecked;
}

int TransponderStateImage(const TransponderRecord& transponder, std::uint8_t listReceiverType) {
    if (IsTerrestrialEntryTransponder(transponder, listReceiverType))
        return kImageAntenna;
    return transponder.Polarity ? kImageHorizontal : kImageVertical;
}

int SatelliteStateImage(const SatelliteRecord& satellite) {
    return IsRealSatellite(satellite) ? kImageDish : kImageAntenna;
}

bool ChannelLacksPids(const ChannelRecord& channel, bool tv) {
    // For radio (tv false) VPID is ignored, so a radio channel with VPID 100 but APID 0 and ChID 0
    // still lacks PIDs.
    return (!tv || channel.VPID == 0) && channel.APID == 0 && channel.ChID == 0;
}

RowStyle ChannelRowStyle(const ChannelDatabase& db, const ChannelRecord& channel, bool tv) {
    RowStyle style;
    // Bold follows FAV through the state image, so any FAV other than 1 leaves the row plain.
    style.bold = ChannelStateImage(channel) == kImageChecked;
    if (SatelliteHasNoLnb(db, channel))
        style.colour = RowColour::Green;
    // This runs after the green test so that red overrides green.
    if (ChannelLacksPids(channel, tv)) {
        style.colour = RowColour::Red;
        return style;
    }
    style.strikeOut = channel.Mark == 1;
    style.underline = channel.Mark == 2;
    return style;
}

RowStyle TransponderRowStyle(const TransponderRecord& transponder, std::uint8_t listReceiverType) {
    RowStyle style;
    // Frequency 0 is tested before the terrestrial case, so a terrestrial-entry transponder with
    // no frequency is red, not green.
    if (transponder.Freq == 0)
        style.colour = RowColour::Red;
    else if (IsTerrestrialEntryTransponder(transponder, listReceiverType))
        style.colour = RowColour::Green;
    else
        style.colour = RowColour::Blue;
    return style;
}

} // namespace kavrelix
