#pragma once

#include "model/tables/ChannelDatabase.h"

namespace kavrelix {

// The ten row images by number.
enum RowImage {
    kImageEmpty = 0,
    kImagePadlock = 1,
    kImageStripes = 2,
    kImagePadlockOverStripes = 3,
    kImageAntenna = 4,
    kImageDish = 5,
    kImageVertical = 6,
    kImageHorizontal = 7,
    kImageUnchecked = 8,
    kImageChecked = 9,
    kRowImageCount = 10,
};

enum class RowColour { Default, Green, Red, Blue };

// How a row's text is drawn.
struct RowStyle {
    RowColour colour = RowColour::Default;
    bool bold = false;
    bool strikeOut = false;
    bool underline = false;
    friend bool operator==(const RowStyle&, const RowStyle&) = default;
};

int ChannelMainImage(const ChannelRecord& channel);
int ChannelStateImage(const ChannelRecord& channel);
int TransponderStateImage(const TransponderRecord& transponder, std::uint8_t listReceiverType);
int SatelliteStateImage(const SatelliteRecord& satellite);

// A TV channel lacks PIDs when VPID, APID and ChID are all 0; a radio channel
// when APID and ChID are.
bool ChannelLacksPids(const ChannelRecord& channel, bool tv);

// Bold for FAV, green for channels of a satellite without LNB data, red (which
// wins, and is never struck out or underlined) without PIDs, then Mark 1
// strikes out and Mark 2 underlines.
RowStyle ChannelRowStyle(const ChannelDatabase& db, const ChannelRecord& channel, bool tv);
RowStyle TransponderRowStyle(const TransponderRecord& transponder, std::uint8_t listReceiverType);

} // namespace kavrelix
