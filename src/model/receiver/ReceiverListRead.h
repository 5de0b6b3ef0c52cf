#pragma once

#include "model/document/ListDocument.h"
#include "model/receiver/ReceiverImageDecoder.h"

#include <cstdint>
#include <memory>
#include <span>

namespace kavrelix {

// A receiver image decoded into tables of their own, with what had to be
// left out. A damaged read is shown to the user before it may become the list.
struct ReceiverRead {
    std::unique_ptr<ChannelDatabase> tables;
    ImageDecodeReport report;

    bool damaged() const { return report.dropped() > 0; }
};

ReceiverRead DecodeReceiverRead(std::span<const std::uint8_t> image, std::uint8_t receiverType);

// Makes a read the list in memory: ListFileName is emptied, so that the next
// save asks for a name, and ListChanged is left as it was. A damaged read is
// marked so that it is never written back to a receiver.
void AdoptReceiverRead(ListDocument& document, ReceiverRead read);

} // namespace kavrelix
