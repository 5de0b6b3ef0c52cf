// A receiver's list read, written back as it stands, and read again: what
// the list check lets through comes back the same; the first byte picks the
// receiver type.
#include "FuzzTarget.h"
#include "model/check/ListCheck.h"
#include "model/listfile/ListFileCodec.h"
#include "model/receiver/ReceiverImageDecoder.h"
#include "model/receiver/ReceiverMemory.h"
#include "model/receiver/UploadEncoder.h"

#include <memory>
#include <vector>

using namespace kavrelix;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t receiverType = input.byte() % 2;
    // Made once: the tables reserve their whole capacity, and a decode
    // empties them first.
    static const auto read = std::make_unique<ChannelDatabase>();
    static const auto again = std::make_unique<ChannelDatabase>();
    DecodeReceiverImage(input.rest(), receiverType, *read);
    if (CountFindings(CheckList(*read, receiverType), CheckFinding::Severity::Error) > 0 ||
        !CheckUpload(*read, receiverType))
        return 0;

    ReceiverMemory memory(receiverType);
    memory.StartUpload();
    UploadEncoder encoder(*read, receiverType);
    for (int stage = 1; stage <= 5; ++stage) {
        std::vector<std::uint8_t> bytes;
        encoder.SendStage(stage, [&bytes](std::span<const std::uint8_t> chunk, int) {
            bytes.insert(bytes.end(), chunk.begin(), chunk.end());
            return true;
        });
        Require(bool(memory.ReceiveStage(bytes)), "the receiver takes every stage of a write");
    }
    DecodeReceiverImage(memory.image(), receiverType, *again);
    Require(EncodeListFile(*again) == EncodeListFile(*read),
            "a list read, written and read again is the same");
    return 0;
}
