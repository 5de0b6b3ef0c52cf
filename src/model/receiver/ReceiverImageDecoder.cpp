/*
 * Rebuilds a ChannelDatabase from a receiver memory image. All four tables are cleared, a type-1
 * list gets its terrestrial entry, and satellites, transponders and channels are read in that
 * order, since each table's references are checked against the one read before it. Each header
 * count is clipped to the entries the image holds. Entries past the image, transponders naming no
 * satellite of the table, channels whose transponder is missing or dropped, and channels a full
 * table refuses are counted in the report instead of failing. The report's message gives the total
 * and each nonzero cause.
 */
#include "model/receiver/ReceiverImageDecoder.h"

#include "model/receiver/ReceiverImageEntries.h"
#include "model/receiver/ReceiverImageLayout.h"
#include "model/tables/LittleEndian.h"
#include "model/texts/TextKey.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kavrelix {
namespace {

constexpr std::string_view kTerrestrialEntryName = "DVB_T";
constexpr std::int16_t kDroppedTransponder = -1;

// The count in the header, or 0 when the image ends before it.
unsigned HeaderCount(std::span<const std::uint8_t> image, std::size_t offset, std::size_t size) {
    // An image too short for the count field yields 0, so that table comes out empty.
    if (image.size() < offset + size)
        return 0;
    // Counts are one byte wide or a little-endian 16-bit word.
    return size == 1 ? image[offset] : ReadUInt16LE(&image[offset]);
}

// The part of `declared` that fits in `fits`; the rest is added to `cut`.
int Fit(unsigned declared, int fits, int& cut) {
    // Example: a declared count of 300 with room for 250 entries takes 250 and adds 50 to `cut`.
    const int taken = std::min(static_cast<int>(declared), fits);
    cut += static_cast<int>(declared) - taken;
    return taken;
}

} // namespace

bool IsPlaceholderSatelliteName(std::string_view name) {
    return SatelliteNameFromEntry(name) == kPlaceholderSatelliteName;
}

int ImageDecodeReport::dropped() const {
    return satellitesBeyondArea + transpondersBeyondArea + channelsBeyondArea +
           transpondersWithoutSatellite + channelsWithoutTransponder + channelsBeyondTable;
}

Message ImageDecodeReport::message() const {
    std::vector<Message> causes;
    // Causes with a zero count are left out of the joined list.
    const auto add = [&causes](int count, TextKey cause) {
        if (count > 0)
            causes.push_back({cause, {Plain(count)}});
    };
    add(satellitesBeyondArea, TextKey::SatellitesPastArea);
    add(transpondersBeyondArea, TextKey::TranspondersPastArea);
    add(channelsBeyondArea, TextKey::ChannelsPastArea);
    add(transpondersWithoutSatellite, TextKey::TranspondersWithoutSatellite);
    add(channelsWithoutTransponder, TextKey::ChannelsWithoutTransponder);
    add(channelsBeyondTable, TextKey::ChannelsPastTable);
    return {TextKey::ImageEntriesLeftOut, {Plain(dropped()), Nested(Joined(causes, "; "))}};
}

ImageDecodeReport DecodeReceiverImage(std::span<const std::uint8_t> image,
                                      std::uint8_t receiverType, ChannelDatabase& into) {
    ImageDecodeReport report;
    into.SatelliteTable.clearToZero();
    into.TransponderTable.clearToZero();
    into.TvTable.clearToZero();
    into.RadioTable.clearToZero();
    // Every receiver type other than 1 is stored as 0.
    into.ListReceiverType = receiverType == 1 ? 1 : 0;

    if (into.ListReceiverType == 1) {
        // The entry takes index 0 ahead of the image's satellites, so image satellite k lands at
        // table index k + 1.
        SatelliteRecord terrestrialEntry;
        terrestrialEntry.Name.assign(kTerrestrialEntryName);
        into.SatelliteTable.append(terrestrialEntry);
    }

    // A satellite needs both its name entry and its LNB entry, so the smaller of the two areas
    // bounds the count.
    const int satellites = Fit(HeaderCount(image, image::kSatelliteCountOffset, 1),
                               std::min(image::kSatelliteNameArea.entriesWithin(image.size()),
                                        image::kLnbArea.entriesWithin(image.size())),
                               report.satellitesBeyondArea);
    for (int k = 0; k < satellites; ++k)
        into.SatelliteTable.append(
            SatelliteFromEntries(&image[image::kSatelliteNameArea.entryOffset(k)],
                                 &image[image::kLnbArea.entryOffset(k)]));

    // Placeholder slots are not counted; the records stay where they are, so a
    // placeholder in the middle pushes the last satellite out of the list.
    const auto placeholders = std::count_if(
        into.SatelliteTable.begin(), into.SatelliteTable.end(),
        [](const SatelliteRecord& s) { return IsPlaceholderSatelliteName(s.Name.view()); });
    // Example: four satellites with a placeholder at index 1 keep indices 0 to 2, the placeholder
    // included, and lose the one at 3.
    into.SatelliteTable.truncate(into.SatelliteTable.count() - static_cast<int>(placeholders));

    const int transponders =
        Fit(HeaderCount(image, image::kTransponderCountOffset, 2),
            image::kTransponderArea.entriesWithin(image.size()), report.transpondersBeyondArea);
    // Where each image entry landed in the table, so channels follow their
    // transponder when an earlier one was dropped.
    std::array<std::int16_t, image::kTransponderArea.room> tableIndex{};
    for (int k = 0; k < transponders; ++k) {
        const TransponderRecord transponder =
            TransponderFromEntry(&image[image::kTransponderArea.entryOffset(k)]);
        // The check uses the table after truncation, so a transponder on a satellite cut off there
        // is dropped too.
        if (transponder.SatelliteIndex >= into.SatelliteTable.count()) {
            tableIndex[k] = kDroppedTransponder;
            ++report.transpondersWithoutSatellite;
            continue;
        }
        // Example: with image entry 1 dropped, entries 0, 1 and 2 map to 0, -1 and 1.
        tableIndex[k] = static_cast<std::int16_t>(into.TransponderTable.count());
        into.TransponderTable.append(transponder);
    }

    const int channels =
        Fit(HeaderCount(image, image::kChannelCountOffset, 2),
            image::kChannelArea.entriesWithin(image.size()), report.channelsBeyondArea);
    for (int k = 0; k < channels; ++k) {
        ImageChannel channel = ChannelFromEntry(&image[image::kChannelArea.entryOffset(k)]);
        const std::int32_t reference = channel.record.TransponderIndex;
        // The reference is compared with the number of image entries read, so an entry past them
        // counts as without transponder.
        if (reference >= transponders || tableIndex[reference] == kDroppedTransponder) {
            ++report.channelsWithoutTransponder;
            continue;
        }
        // The channel now refers to its transponder's table index, not its image position.
        channel.record.TransponderIndex = tableIndex[reference];
        ChannelRecordTable& table = channel.radio ? into.RadioTable : into.TvTable;
        // A table that is already full refuses the append, and the channel is counted as past the
        // table.
        if (!table.append(channel.record))
            ++report.channelsBeyondTable;
    }
    return report;
}

} // namespace kavrelix
