#pragma once

#include "ReceiverImageDecoder.h"
#include "document/ListDocument.h"

#include <cstdint>
#include <span>

namespace kavrelix {

// Makes a receiver image the list in memory: the image is decoded into a
// scratch list that then replaces the document's; ListFileName is emptied, so
// that the next save asks for a name, and ListChanged is left as it was.
ImageDecodeReport ReadListFromImage(ListDocument& document, std::span<const std::uint8_t> image,
                                    std::uint8_t receiverType);

} // namespace kavrelix
