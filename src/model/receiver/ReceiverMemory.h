#pragma once

#include "model/tables/ChannelDatabase.h"
#include "model/texts/Status.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kavrelix {

// The channel memory of a simulated receiver: the image it sends on a read,
// filled from a list or from the five stages of a write.
//
// A KR 411 ST receiver keeps the terrestrial entry out of its image, so slot 0
// of the satellite stages is not stored, and it takes every transponder on
// satellite 0 as terrestrial. One reference is ambiguous: a radio channel's
// stage 5 reference carries no marker telling a terrestrial transponder r from
// satellite transponder r (counted among the satellite transponders). The
// memory settles it with the satellite index in the same record: satellite 0
// (the terrestrial entry) means the terrestrial transponder, any other
// satellite the satellite transponder.
class ReceiverMemory {
public:
    explicit ReceiverMemory(std::uint8_t receiverType);

    std::uint8_t receiverType() const { return receiverType_; }

    // The image the receiver sends on a read, always WorkBuffer::kSize bytes.
    std::span<const std::uint8_t> image() const { return image_; }

    // Holds `list` as the receiver would. Refuses, changing nothing, a list of
    // the other receiver type or one larger than the image's areas.
    Status LoadList(const ChannelDatabase& list);

    // The stage the next ReceiveStage takes, 1 to 5.
    int nextStage() const { return nextStage_; }
    // A new write: the next stage is 1 again and earlier stages are forgotten.
    void StartUpload();
    // How many bytes the next stage has in all, once `received` (its bytes so
    // far) is long enough to tell; 0 before that.
    std::size_t StageSize(std::span<const std::uint8_t> received) const;
    // Takes the whole next stage, header included. A stage that is not
    // well-formed is refused with a message and changes nothing; after stage
    // 5 the new list replaces the memory.
    Status ReceiveStage(std::span<const std::uint8_t> stage);

private:
    Status TakeLnbSettings(std::span<const std::uint8_t> stage);
    Status TakeSatellites(std::span<const std::uint8_t> stage);
    Status TakeTransponders(std::span<const std::uint8_t> stage);
    Status TakeChannels(std::span<const std::uint8_t> stage, bool radio);
    int terrestrialSlots() const { return receiverType_ == 1 ? 1 : 0; }

    std::uint8_t receiverType_;
    std::vector<std::uint8_t> image_;
    // The write in progress, built beside the image it replaces.
    std::vector<std::uint8_t> incoming_;
    int nextStage_ = 1;
    // Image entries of the transponders received, by their form, in order.
    std::vector<int> terrestrialEntries_;
    std::vector<int> satelliteEntries_;
    int channelCount_ = 0;
};

} // namespace kavrelix
