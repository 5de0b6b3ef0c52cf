#include "ReceiverListRead.h"

#include <memory>

namespace kavrelix {

ImageDecodeReport ReadListFromImage(ChannelDatabase& db, std::span<const std::uint8_t> image,
                                    std::uint8_t receiverType, ReceiverReadView& view) {
    // The scratch list is large; it lives only for the read and is swapped in whole.
    auto scratch = std::make_unique<ChannelDatabase>();
    const ImageDecodeReport report = DecodeReceiverImage(image, receiverType, *scratch);

    view.beginLoadedList();
    db.adoptTablesFrom(*scratch);
    view.showSatellites();
    view.showTransponders();
    view.finishLoadedList();
    db.ListFileName.clear();
    view.showListReceiverType(db.ListReceiverType);
    view.showFileName(db.ListFileName);
    if (report.dropped() > 0)
        view.showDroppedEntries(report.message());
    return report;
}

} // namespace kavrelix
