/*
 * Simulates a write followed by a read. The list is encoded into the five upload stages, which a
 * ReceiverMemory of the same type takes in order. The resulting memory image is then decoded the
 * way a read would decode it.
 */
#include "model/receiver/ListAsWritten.h"

#include "model/receiver/ReceiverListRead.h"
#include "model/receiver/ReceiverMemory.h"
#include "model/receiver/UploadEncoder.h"

namespace kavrelix {

std::array<std::vector<std::uint8_t>, 5> UploadStages(const ChannelDatabase& list,
                                                      std::uint8_t receiverType) {
    std::array<std::vector<std::uint8_t>, 5> stages;
    UploadEncoder encoder(list, receiverType);
    // Stage n goes into slot n - 1. The callback appends each chunk and returns true so sending
    // goes on; the int argument is ignored.
    for (int stage = 1; stage <= 5; ++stage)
        encoder.SendStage(stage, [&](std::span<const std::uint8_t> bytes, int) {
            stages[stage - 1].insert(stages[stage - 1].end(), bytes.begin(), bytes.end());
            return true;
        });
    return stages;
}

Status ListAsWritten(const ChannelDatabase& list, std::uint8_t receiverType,
                     std::unique_ptr<ChannelDatabase>& into) {
    ReceiverMemory memory(receiverType);
    // The first stage the memory refuses ends the simulation with its status, and `into` is left
    // as it was.
    for (const std::vector<std::uint8_t>& stage : UploadStages(list, receiverType))
        if (Status taken = memory.ReceiveStage(stage); !taken)
            return taken;
    // The decoded tables replace whatever `into` held.
    into = DecodeReceiverRead(memory.image(), receiverType).tables;
    return Status::Ok();
}

} // namespace kavrelix
