// A memory image as a receiver sends it on a read; the first byte picks the
// receiver type. What the decoder cannot place it must drop, never keep.
#include "FuzzTarget.h"
#include "model/receiver/ReceiverImageDecoder.h"

#include <memory>

using namespace kavrelix;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t receiverType = input.byte() % 2;
    // Made once: the tables reserve their whole capacity, and a decode
    // empties them first.
    static const auto list = std::make_unique<ChannelDatabase>();
    const ImageDecodeReport report = DecodeReceiverImage(input.rest(), receiverType, *list);

    Require(list->referencesAreValid(), "a decoded image has valid references");
    Require(list->ListReceiverType == receiverType, "a decoded image has the receiver's type");
    if (receiverType == 1)
        Require(!list->SatelliteTable.empty() && list->SatelliteTable[0].Name.view() == "DVB_T",
                "a KR 411 ST list starts with the terrestrial entry");
    if (report.dropped() > 0)
        Require(!report.message().builtIn().empty(), "what was dropped is told");
    return 0;
}
