#pragma once

#include "model/link/ListTransfer.h"
#include "model/receiver/StageRecords.h"
#include "model/tables/ChannelDatabase.h"
#include "model/texts/Status.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kavrelix {

// The check before a write: the counts against TransferLimits of the
// receiver type, in the order channels, transponders, satellites, the
// references of the list, no satellite named as the receiver's placeholder and
// no transponder that would misplace its channels.
Status CheckUpload(const ChannelDatabase& db, std::uint8_t receiverType);

// Why a write would not leave `transponder` in the receiver as it stands:
// a transponder in the terrestrial form (SR 0 to 2) that is not one of the
// terrestrial entry's (the receiver would count it among the terrestrial ones
// and put its channels on another transponder), or a polarisation the write
// cannot carry. Nothing for one it keeps.
std::optional<Message> TransponderNotKept(const TransponderRecord& transponder,
                                          std::uint8_t listReceiverType);
// Why a write would not leave the position of satellite `index` in the
// receiver as it stands (a receiver holds whole degrees up to 999 and a
// tenth, east or west); nothing for one it keeps and for the terrestrial entry.
std::optional<Message> SatelliteNotKept(const ChannelDatabase& db, int index);

// Encodes the list in the five stages of a write: satellite LNB settings,
// satellite names and positions, transponders, TV channels, radio channels.
// Counts past the transfer limits of the receiver type are never sent, and a
// channel's transponder is read only when its reference is among those sent.
class UploadEncoder {
public:
    UploadEncoder(const ChannelDatabase& db, std::uint8_t receiverType);

    // Hands stage 1 to 5 to the sink one header or record at a time, each with
    // the progress bar's position (0 to 640) after it; false when the sink
    // refused one, and nothing further is sent.
    bool SendStage(int stage, const StageChunkSink& sink);

    // Transponders sent in the terrestrial form by stage 3.
    int TerrestrialCount() const { return terrestrialCount_; }

private:
    // Each fills records_ with the records of its stage.
    void BuildLnbSettings();
    void BuildSatellites();
    void BuildTransponders();
    void BuildChannels(const ChannelRecordTable& table, int count, bool radio);

    const ChannelDatabase& db_;
    int satellites_;
    int transponders_;
    int tvChannels_;
    int radioChannels_;
    int terrestrialCount_ = 0;
    // How a channel names each transponder sent, worked out once for the
    // thousands of channels that name them.
    struct ChannelReference {
        std::uint8_t satellite;
        std::int32_t transponder;
        std::uint16_t tvMark; // a TV channel's mark of a satellite transponder
    };
    std::vector<ChannelReference> references_;
    StageRecords records_;
};

} // namespace kavrelix
