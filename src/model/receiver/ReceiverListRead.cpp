#include "model/receiver/ReceiverListRead.h"

namespace kavrelix {

ReceiverRead DecodeReceiverRead(std::span<const std::uint8_t> image, std::uint8_t receiverType) {
    // The tables are large; they are built aside and swapped in whole.
    ReceiverRead read{std::make_unique<ChannelDatabase>(), {}};
    read.report = DecodeReceiverImage(image, receiverType, *read.tables);
    return read;
}

void AdoptReceiverRead(ListDocument& document, ReceiverRead read) {
    const bool damaged = read.damaged();
    document.replaceList(std::move(read.tables), "", document.ListChanged(), damaged);
}

} // namespace kavrelix
