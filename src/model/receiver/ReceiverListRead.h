#pragma once

#include "ReceiverImageDecoder.h"
#include "core/ChannelDatabase.h"

#include <cstdint>
#include <span>
#include <string>

namespace kavrelix {

// What the main window does while a list read from the receiver is shown.
// Every call defaults to nothing, so the command-line tool and the tests need
// not care. They are called in this order.
class ReceiverReadView {
public:
    virtual ~ReceiverReadView() = default;
    // Enables the list commands and stops reporting selections while refilling.
    virtual void beginLoadedList() {}
    // Rebuilds the satellite list and selects its first item.
    virtual void showSatellites() {}
    // Rebuilds the transponder list; here every transponder with SR below 3
    // gets the terrestrial picture, whatever its satellite.
    virtual void showTransponders() {}
    // Rebuilds the channel lists and returns to the TV channel page.
    virtual void finishLoadedList() {}
    virtual void showListReceiverType(std::uint8_t /*listReceiverType*/) {}
    virtual void showFileName(const std::string& /*path*/) {}
    // Told only when the image was damaged and entries were left out.
    virtual void showDroppedEntries(const std::string& /*message*/) {}
};

// Turns a receiver image into the list in memory. The image is decoded into a
// scratch list that then replaces the tables; ListFileName is emptied and
// ListChanged left as it was.
ImageDecodeReport ReadListFromImage(ChannelDatabase& db, std::span<const std::uint8_t> image,
                                    std::uint8_t receiverType, ReceiverReadView& view);

} // namespace kavrelix
