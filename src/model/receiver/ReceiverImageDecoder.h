#pragma once

#include "model/tables/ChannelDatabase.h"
#include "model/texts/Message.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kavrelix {

// What a decode had to leave out so that the list stays inside its tables and
// every reference points at a record in use.
struct ImageDecodeReport {
    int satellitesBeyondArea = 0;         // header count past the 64 entries of the area
    int transpondersBeyondArea = 0;       // past the 1850 entries
    int channelsBeyondArea = 0;           // past the channel area
    int transpondersWithoutSatellite = 0; // satellite index not in the list
    int channelsWithoutTransponder = 0;   // reference not in the list (or dropped above)
    int channelsBeyondTable = 0;          // TV or radio table already full

    int dropped() const;
    // How many entries were left out and why, each cause with its count;
    // meaningful only when something was dropped.
    Message message() const;
};

// The name the upload gives a satellite slot past the list's count, as it
// reads back from the image.
inline constexpr std::string_view kPlaceholderSatelliteName = "New Satno a";

// True when a satellite of that name reads back from the receiver as the
// placeholder: the name goes over in 12 bytes and comes back without its zero
// bytes.
bool IsPlaceholderSatelliteName(std::string_view name);

// Decodes a receiver image into `into`'s four tables (emptied to zero first)
// and ListReceiverType; ListChanged and ListFileName are left alone. A KR 411
// ST receiver (receiverType 1) gets the terrestrial entry "DVB_T" first.
// Nothing outside `image` is read: counts past the image's areas or past the
// end of `image` are cut, and records that would break the references are
// dropped (channels keep their transponder when an earlier one is dropped).
ImageDecodeReport DecodeReceiverImage(std::span<const std::uint8_t> image,
                                      std::uint8_t receiverType, ChannelDatabase& into);

} // namespace kavrelix
