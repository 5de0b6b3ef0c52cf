// The bytes of list writes as the simulated receiver takes them: cut into
// stages by the sizes the memory announces, each stage taken or refused
// whole. The first byte picks the receiver type.
#include "FuzzTarget.h"
#include "model/receiver/ReceiverImageDecoder.h"
#include "model/receiver/ReceiverMemory.h"
#include "model/receiver/UploadStages.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace kavrelix;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    ReceiverMemory memory(input.byte() % 2);
    // The memory as a refused stage must leave it; kept between runs for its room.
    static std::vector<std::uint8_t> held;
    held.assign(memory.image().begin(), memory.image().end());

    for (std::span<const std::uint8_t> stream = input.rest(); !stream.empty();) {
        const int stage = memory.nextStage();
        std::size_t length = memory.StageSize(stream);
        // A stage cut short by the end of the bytes is sent all the same.
        if (length == 0 || length > stream.size())
            length = stream.size();
        const std::span<const std::uint8_t> piece = stream.first(length);
        const std::size_t announced = memory.StageSize(piece);

        if (!memory.ReceiveStage(piece)) {
            Require(memory.nextStage() == stage, "a refused stage leaves the write where it was");
            Require(std::ranges::equal(memory.image(), held),
                    "a refused stage leaves the memory as it was");
            return 0;
        }
        Require(piece.size() == announced, "a stage taken is as long as announced");
        Require(memory.nextStage() == stage % upload::kStageCount + 1,
                "a stage taken moves to the next one");
        stream = stream.subspan(length);

        if (stage == upload::kStageCount) {
            held.assign(memory.image().begin(), memory.image().end());
            // The decoder reads back what a write left, as a list read would;
            // it empties the tables first, so they are made once.
            static const auto list = std::make_unique<ChannelDatabase>();
            DecodeReceiverImage(memory.image(), memory.receiverType(), *list);
            Require(list->referencesAreValid(), "a written memory reads back valid references");
        }
    }
    return 0;
}
