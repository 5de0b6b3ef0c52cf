#include "ReceiverListRead.h"

#include <memory>

namespace kavrelix {

ImageDecodeReport ReadListFromImage(ListDocument& document, std::span<const std::uint8_t> image,
                                    std::uint8_t receiverType) {
    // The scratch list is large; it lives only for the read and is swapped in whole.
    auto scratch = std::make_unique<ChannelDatabase>();
    const ImageDecodeReport report = DecodeReceiverImage(image, receiverType, *scratch);
    document.replaceList(std::move(scratch), "", document.ListChanged());
    return report;
}

} // namespace kavrelix
