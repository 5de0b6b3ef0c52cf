/*
 * Simulates a receiver's channel memory as a byte image of WorkBuffer::kSize bytes, filled either
 * at once from a list or from the five stages of an upload. Stages must come in order:
 * ReceiveStage sends each stage to its reader according to nextStage_. Each reader checks the
 * stage's size and header before it writes into incoming_, and incoming_ replaces image_ only
 * after the last stage. Stage 1 starts the new image zeroed. Stage 3 records which image entry
 * each transponder of each form took, and stages 4 and 5 use that to turn their form-relative
 * references into image indices.
 */
#include "model/receiver/ReceiverMemory.h"

#include "model/link/CommandPacket.h"
#include "model/receiver/ChannelFlagBits.h"
#include "model/receiver/ReceiverImageEntries.h"
#include "model/receiver/ReceiverImageLayout.h"
#include "model/receiver/ReceiverName.h"
#include "model/receiver/SatelliteWords.h"
#include "model/receiver/UploadStages.h"
#include "model/tables/LittleEndian.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace kavrelix {
namespace {

std::string_view NameBytes(const std::uint8_t* at) {
    return {reinterpret_cast<const char*>(at), upload::kNameSize};
}

// N is one byte and T and C are 16 bits; LoadList checks the counts against the area rooms before
// calling this.
void PutCounts(std::vector<std::uint8_t>& image, int satellites, int transponders, int channels) {
    image[image::kSatelliteCountOffset] = static_cast<std::uint8_t>(satellites);
    WriteUInt16LE(&image[image::kTransponderCountOffset], static_cast<std::uint16_t>(transponders));
    WriteUInt16LE(&image[image::kChannelCountOffset], static_cast<std::uint16_t>(channels));
}

Status TooMany(int count, const char* what, int room) {
    return Status::Failure("The list has " + std::to_string(count) + " " + what +
                           "; the receiver's memory holds at most " + std::to_string(room) + ".");
}

// The header of stages 2 to 5 and the stage's size for the count it announces.
Status CheckStage(int stage, std::span<const std::uint8_t> bytes, std::size_t recordSize,
                  int minCount, int maxCount, int& count) {
    const std::string name = "Stage " + std::to_string(stage);
    if (bytes.size() < upload::kHeaderSize ||
        !std::equal(ReplyTag.begin(), ReplyTag.end(), bytes.begin()))
        return Status::Failure(name + " does not start with \"" + std::string(ReplyTag) +
                               "\" and a record count.");
    // The count is a signed 32-bit value at byte 8; a negative count fails the range check before
    // it is cast to size_t below.
    count = ReadInt32LE(&bytes[8]);
    if (count < minCount || count > maxCount)
        return Status::Failure(name + " announces " + std::to_string(count) +
                               " records; the receiver takes " +
                               (minCount == maxCount ? "exactly " + std::to_string(maxCount)
                                                     : "at most " + std::to_string(maxCount)) +
                               ".");
    // Example: a count of 3 with records of size r requires exactly header + 3r bytes, no more and
    // no fewer.
    const std::size_t expected = upload::kHeaderSize + static_cast<std::size_t>(count) * recordSize;
    if (bytes.size() != expected)
        return Status::Failure(name + " should be " + std::to_string(expected) + " bytes for " +
                               std::to_string(count) + " records; " + std::to_string(bytes.size()) +
                               " arrived.");
    return Status::Ok();
}

} // namespace

// Any type other than 1 is held as 0. The image starts all zero, so a read before any load gives
// zero counts.
ReceiverMemory::ReceiverMemory(std::uint8_t receiverType)
    : receiverType_(receiverType == 1 ? 1 : 0), image_(WorkBuffer::kSize) {}

Status ReceiverMemory::LoadList(const ChannelDatabase& list) {
    if (list.ListReceiverType != receiverType_)
        return Status::Failure("The list is a " + std::string(ReceiverName(list.ListReceiverType)) +
                               " list; the receiver is a " +
                               std::string(ReceiverName(receiverType_)) + ".");
    // On a KR 411 ST list, table entry 0 is the terrestrial entry, which the image does not hold;
    // max keeps an empty table from giving a negative count.
    const int satellites = std::max(0, list.SatelliteTable.count() - terrestrialSlots());
    const int transponders = list.TransponderTable.count();
    const int channels = list.TvTable.count() + list.RadioTable.count();
    if (satellites > image::kSatelliteNameArea.room)
        return TooMany(satellites, "satellites", image::kSatelliteNameArea.room);
    if (transponders > image::kTransponderArea.room)
        return TooMany(transponders, "transponders", image::kTransponderArea.room);
    if (channels > image::kChannelArea.room)
        return TooMany(channels, "channels", image::kChannelArea.room);
    if (!list.referencesAreValid())
        return Status::Failure("The list refers to transponders or satellites it does not have.");

    // A fresh zeroed vector gives the entry writers the zeroed entries they expect.
    std::vector<std::uint8_t> image(WorkBuffer::kSize);
    PutCounts(image, satellites, transponders, channels);
    for (int k = 0; k < satellites; ++k) {
        // Image satellite k is table entry k + terrestrialSlots(). Transponders keep their list
        // index, so channels' TransponderIndex values are written unchanged.
        const SatelliteRecord& satellite = list.SatelliteTable[k + terrestrialSlots()];
        PutSatelliteNameEntry(&image[image::kSatelliteNameArea.entryOffset(k)],
                              PositionWord(satellite), satellite.Name.view());
        PutLnbEntry(&image[image::kLnbArea.entryOffset(k)],
                    static_cast<std::uint16_t>(satellite.LNB1),
                    static_cast<std::uint16_t>(satellite.LNB2), LnbFlagsWord(satellite));
    }
    for (int j = 0; j < transponders; ++j)
        PutTransponderEntry(&image[image::kTransponderArea.entryOffset(j)],
                            list.TransponderTable[j]);
    // TV channels fill the area first and radio channels follow; the radio bit in each entry's
    // reference word tells them apart.
    int k = 0;
    for (const ChannelRecord& channel : list.TvTable)
        PutChannelEntry(&image[image::kChannelArea.entryOffset(k++)], channel, false);
    for (const ChannelRecord& channel : list.RadioTable)
        PutChannelEntry(&image[image::kChannelArea.entryOffset(k++)], channel, true);

    image_.swap(image);
    return Status::Ok();
}

void ReceiverMemory::StartUpload() {
    nextStage_ = 1;
    incoming_.clear();
}

std::size_t ReceiverMemory::StageSize(std::span<const std::uint8_t> received) const {
    switch (nextStage_) {
    case 1:
        // Stage 1 has no header: it holds one LNB record per satellite slot.
        return upload::kSatelliteSlots * upload::kLnbRecordSize;
    case 2:
        return upload::kHeaderSize + upload::kSatelliteSlots * upload::kSatelliteRecordSize;
    default: {
        // Stages 3 to 5 give their record count at byte 8 of the header, so the size stays unknown
        // until the header has arrived. A negative count gives the header size alone, and
        // CheckStage then refuses the stage.
        if (received.size() < upload::kHeaderSize)
            return 0;
        const auto count = static_cast<std::size_t>(std::max(0, ReadInt32LE(&received[8])));
        const std::size_t recordSize =
            nextStage_ == 3 ? upload::kTransponderRecordSize : upload::kChannelRecordSize;
        return upload::kHeaderSize + count * recordSize;
    }
    }
}

Status ReceiverMemory::ReceiveStage(std::span<const std::uint8_t> stage) {
    Status taken = Status::Ok();
    switch (nextStage_) {
    case 1:
        taken = TakeLnbSettings(stage);
        break;
    case 2:
        taken = TakeSatellites(stage);
        break;
    case 3:
        taken = TakeTransponders(stage);
        break;
    default:
        // Stage 4 carries TV channels and stage 5 radio channels.
        taken = TakeChannels(stage, nextStage_ == 5);
        break;
    }
    // A refused stage leaves nextStage_ as it was, so the same stage can be sent again.
    if (!taken)
        return taken;
    if (nextStage_ == upload::kStageCount) {
        // The swap must come first: StartUpload clears incoming_, which by then holds the old
        // image.
        image_.swap(incoming_);
        StartUpload();
    } else {
        ++nextStage_;
    }
    return Status::Ok();
}

Status ReceiverMemory::TakeLnbSettings(std::span<const std::uint8_t> stage) {
    constexpr std::size_t size = upload::kSatelliteSlots * upload::kLnbRecordSize;
    if (stage.size() != size)
        return Status::Failure("Stage 1 should be " + std::to_string(size) + " bytes; " +
                               std::to_string(stage.size()) + " arrived.");
    // Each write starts over here: the new image is zeroed, and the transponder maps and channel
    // count of any earlier write are dropped.
    incoming_.assign(WorkBuffer::kSize, 0);
    terrestrialEntries_.clear();
    satelliteEntries_.clear();
    channelCount_ = 0;
    // On a KR 411 ST, slot 0 is the terrestrial entry and is skipped, so stage slot s lands in
    // image LNB entry s - 1.
    for (int slot = terrestrialSlots(); slot < upload::kSatelliteSlots; ++slot) {
        const std::uint8_t* record = &stage[slot * upload::kLnbRecordSize];
        PutLnbEntry(&incoming_[image::kLnbArea.entryOffset(slot - terrestrialSlots())],
                    ReadUInt16LE(record), ReadUInt16LE(record + 2), ReadUInt16LE(record + 4));
    }
    return Status::Ok();
}

Status ReceiverMemory::TakeSatellites(std::span<const std::uint8_t> stage) {
    int count = 0;
    if (Status checked = CheckStage(2, stage, upload::kSatelliteRecordSize, upload::kSatelliteSlots,
                                    upload::kSatelliteSlots, count);
        !checked)
        return checked;
    // Every slot past the terrestrial one counts as a satellite, unused slots included.
    const int satellites = upload::kSatelliteSlots - terrestrialSlots();
    for (int slot = terrestrialSlots(); slot < upload::kSatelliteSlots; ++slot) {
        const std::uint8_t* record =
            &stage[upload::kHeaderSize + slot * upload::kSatelliteRecordSize];
        PutSatelliteNameEntry(
            &incoming_[image::kSatelliteNameArea.entryOffset(slot - terrestrialSlots())],
            ReadUInt16LE(record + upload::kPositionWordOffset), NameBytes(record));
    }
    incoming_[image::kSatelliteCountOffset] = static_cast<std::uint8_t>(satellites);
    return Status::Ok();
}

Status ReceiverMemory::TakeTransponders(std::span<const std::uint8_t> stage) {
    int count = 0;
    if (Status checked = CheckStage(3, stage, upload::kTransponderRecordSize, 0,
                                    image::kTransponderArea.room, count);
        !checked)
        return checked;
    for (int j = 0; j < count; ++j) {
        const std::uint8_t* record =
            &stage[upload::kHeaderSize + j * upload::kTransponderRecordSize];
        TransponderRecord transponder;
        transponder.SatelliteIndex = record[0];
        transponder.Polarity = record[1] >> 4;
        // Example: satellite indexes 1, 0, 2 on a KR 411 ST give terrestrialEntries_ {1} and
        // satelliteEntries_ {0, 2}. A terrestrial record takes a 32-bit frequency from bytes 2-5
        // and SR from byte 8.
        if (receiverType_ == 1 && transponder.SatelliteIndex == 0) {
            transponder.Freq = ReadInt32LE(record + 2);
            transponder.SR = record[8];
            terrestrialEntries_.push_back(j);
        } else {
            transponder.Freq = ReadUInt16LE(record + 2);
            transponder.SR = ReadUInt16LE(record + 4);
            satelliteEntries_.push_back(j);
        }
        // Transponder j is stored at image entry j, so the maps hold image positions in arrival
        // order.
        PutTransponderEntry(&incoming_[image::kTransponderArea.entryOffset(j)], transponder);
    }
    WriteUInt16LE(&incoming_[image::kTransponderCountOffset], static_cast<std::uint16_t>(count));
    return Status::Ok();
}

Status ReceiverMemory::TakeChannels(std::span<const std::uint8_t> stage, bool radio) {
    int count = 0;
    // TV and radio share the channel area, so stage 5 may announce only the room that stage 4
    // left.
    if (Status checked = CheckStage(radio ? 5 : 4, stage, upload::kChannelRecordSize, 0,
                                    image::kChannelArea.room - channelCount_, count);
        !checked)
        return checked;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* record = &stage[upload::kHeaderSize + i * upload::kChannelRecordSize];
        ChannelRecord channel;
        channel.VPID = ReadUInt16LE(record);
        channel.APID = ReadUInt16LE(record + 2);
        channel.PRC = ReadUInt16LE(record + 4);
        channel.TXT = ReadUInt16LE(record + 8);
        SetFlagsFromWord<kUploadNumberWordFlagBits>(channel, ReadUInt16LE(record + 10));
        const std::uint16_t satelliteWord = ReadUInt16LE(record + 12);
        SetFlagsFromWord<kUploadSatelliteWordFlagBits>(channel, satelliteWord);
        // ChID is read from bytes 15-16, after the satellite word and the unread byte 14.
        channel.ChID = ReadUInt16LE(record + 15);
        channel.Nazwa.assign(NameBytes(record + upload::kChannelNameOffset));

        const std::uint16_t reference = ReadUInt16LE(record + 6);
        // A reference counts transponders of one form; one past them is kept
        // as it stands, for the decoder to drop.
        const auto entry = [](const std::vector<int>& entries, int k) {
            return k < static_cast<int>(entries.size()) ? entries[k] : k;
        };
        // Example: with satelliteEntries_ {0, 2}, a marked TV reference of 1 becomes
        // TransponderIndex 2; with terrestrialEntries_ {1}, an unmarked reference 0 becomes 1.
        const bool toSatelliteTransponder =
            radio ? (satelliteWord & upload::kSatelliteIndexMask) != 0
                  : (reference & upload::kSatelliteTransponderMark) != 0;
        channel.TransponderIndex =
            toSatelliteTransponder
                ? entry(satelliteEntries_, reference & ~upload::kSatelliteTransponderMark & 0xFFFF)
                : entry(terrestrialEntries_, reference);
        // channelCount_ runs on from stage 4 into stage 5, so radio entries follow the TV entries
        // and the count written below covers both.
        PutChannelEntry(&incoming_[image::kChannelArea.entryOffset(channelCount_++)], channel,
                        radio);
    }
    WriteUInt16LE(&incoming_[image::kChannelCountOffset],
                  static_cast<std::uint16_t>(channelCount_));
    return Status::Ok();
}

} // namespace kavrelix
