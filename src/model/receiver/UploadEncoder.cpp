/*
 * Checks whether a list can be written to a receiver, and encodes it into the five upload stages.
 * CheckUpload runs the limit, reference, placeholder-name, satellite and transponder checks in
 * that order and stops at the first refusal. The constructor clamps every table to TransferLimits
 * and works out each transponder's channel reference. Each SendStage call rebuilds the one shared
 * records_ buffer for its stage, replacing the previous stage's records, and streams the stage to
 * the sink. TerrestrialCount is only meaningful after stage 3 has been built, since only
 * BuildTransponders sets it.
 */
#include "model/receiver/UploadEncoder.h"

#include "model/editors/BoxText.h"
#include "model/link/CommandPacket.h"
#include "model/receiver/ChannelFlagBits.h"
#include "model/receiver/ReceiverImageDecoder.h"
#include "model/receiver/ReceiverImageLayout.h"
#include "model/receiver/SatelliteWords.h"
#include "model/receiver/TransferLimits.h"
#include "model/receiver/UploadStages.h"
#include "model/tables/LittleEndian.h"
#include "model/tables/SatellitePlace.h"
#include "model/texts/TextKey.h"

#include <algorithm>
#include <array>
#include <string>

namespace kavrelix {
namespace {

using Header = std::array<std::uint8_t, upload::kHeaderSize>;

// The count is written as a 32-bit little-endian value at byte 8, after the copied ReplyTag; every
// byte not written stays zero because the array is value-initialised.
Header StageHeader(int count) {
    Header header{};
    std::copy(ReplyTag.begin(), ReplyTag.end(), header.begin());
    WriteInt32LE(&header[8], count);
    return header;
}

// A terrestrial-form transponder is sent as terrestrial only when it is on satellite 0 of a type 1
// list. In any other case it goes out in the satellite layout of stage 3.
bool IsSentTerrestrial(const TransponderRecord& transponder, std::uint8_t listReceiverType) {
    return transponder.SR < 3 && transponder.SatelliteIndex == 0 && listReceiverType == 1;
}

} // namespace

// The rules are tried in order and the first one that fails gives the message. For example, a
// satellite-form transponder with Freq 70000 fails the 16-bit range test, because 70000 > 0xFFFF.
std::optional<Message> TransponderNotKept(const TransponderRecord& transponder,
                                          std::uint8_t listReceiverType) {
    if (transponder.isTerrestrialForm() && !IsSentTerrestrial(transponder, listReceiverType))
        return Message{TextKey::CheckTerrestrialFormMisplaced, {Plain(transponder.SR)}};
    if (transponder.Polarity > 1)
        return Message{TextKey::CheckPolarityUnknown, {Plain(transponder.Polarity)}};
    // The receiver keeps both in 16 bits, and tells the satellite form by its
    // SR word above the terrestrial codes.
    if (!transponder.isTerrestrialForm() &&
        (transponder.Freq < 0 || transponder.Freq > 0xFFFF ||
         transponder.SR <= static_cast<std::int32_t>(image::kTerrestrialWordLimit) ||
         transponder.SR > 0xFFFF))
        return Message{TextKey::CheckTransponderValuesNotKept,
                       {Plain(transponder.Freq), Plain(transponder.SR)}};
    return std::nullopt;
}

// Rounds the position through PositionWord and SetPositionFromWord into a blank record, then
// compares tenths and the West flag with the typed text. A position whose text gives no tenths is
// always reported. Satellite 0 of a type 1 list is exempt.
std::optional<Message> SatelliteNotKept(const ChannelDatabase& db, int index) {
    const SatelliteRecord& satellite = db.SatelliteTable[index];
    if (db.ListReceiverType == 1 && index == 0)
        return std::nullopt;
    SatelliteRecord kept;
    SetPositionFromWord(kept, PositionWord(satellite));
    const std::optional<std::int64_t> tenths = TypedPositionTenths(satellite.Position.view());
    if (tenths && *tenths == PositionTenths(kept.Position.view()) && satellite.West == kept.West)
        return std::nullopt;
    // The text shows the position followed by W when West is 1, and by E otherwise.
    const auto shown = [](const SatelliteRecord& s) {
        return ListText(s.Position.str() + (s.West == 1 ? "W" : "E"));
    };
    return Message{TextKey::CheckPositionNotKept, {shown(satellite), shown(kept)}};
}

// Only the first refusal is returned, and table positions are reported 1-based (i + 1).
Status CheckUpload(const ChannelDatabase& db, std::uint8_t receiverType) {
    if (const auto refused = CheckTransferLimits(db, receiverType))
        return Status::Failure(*refused);
    if (!db.referencesAreValid())
        return Status::Failure(TextKey::ReferencesBrokenNoWrite);
    // The receiver would take such a name for the end of its list and lose
    // the satellites after it.
    for (int i = 0; i < db.SatelliteTable.count(); ++i)
        if (IsPlaceholderSatelliteName(db.SatelliteTable[i].Name.view()))
            return Status::Failure(TextKey::SatellitePlaceholderName, {Plain(i + 1)});
    // Placeholder names are checked across all satellites before any position, so a list that has
    // both problems reports the name.
    for (int i = 0; i < db.SatelliteTable.count(); ++i)
        if (const auto notKept = SatelliteNotKept(db, i))
            return Status::Failure(
                Joined({{TextKey::CheckPlaceSatellite, {Plain(i + 1)}}, *notKept}, ": "));
    for (int i = 0; i < db.TransponderTable.count(); ++i)
        if (const auto notKept = TransponderNotKept(db.TransponderTable[i], db.ListReceiverType))
            return Status::Failure(
                Joined({{TextKey::CheckPlaceTransponder, {Plain(i + 1)}}, *notKept}, ": "));
    return Status::Ok();
}

// Radio channels get only what TV leaves of the shared Channels limit. For example, type 0 with
// 2000 TV and 1000 radio channels sends 2000 TV and 2813 − 2000 = 813 radio channels.
UploadEncoder::UploadEncoder(const ChannelDatabase& db, std::uint8_t receiverType) : db_(db) {
    const TransferLimits limits = TransferLimits::For(receiverType);
    satellites_ = std::min(db.SatelliteTable.count(), limits.Satellites);
    transponders_ = std::min(db.TransponderTable.count(), limits.Transponders);
    tvChannels_ = std::min(db.TvTable.count(), limits.Channels);
    radioChannels_ = std::min(db.RadioTable.count(), limits.Channels - tvChannels_);
    // The receiver numbers satellite and terrestrial transponders apart.
    // With the terrestrial ones first, as a receiver keeps them, a reference
    // is v - TerrestrialCount and v; counting only those before v keeps a list
    // with terrestrial transponders further down from sending negative or
    // misplaced references.
    references_.reserve(transponders_);
    // Worked example: satellite, sent terrestrial, satellite at v 0, 1, 2 become satellite
    // references 0 and 2 − 1 = 1, each with the mark, and terrestrial reference 0.
    int terrestrialBefore = 0;
    int v = 0;
    for (const TransponderRecord& transponder :
         db.TransponderTable.records().first(transponders_)) {
        // The default is the raw index v with no mark. It stays that way for a terrestrial-form
        // transponder that is not sent as terrestrial.
        ChannelReference& reference =
            references_.emplace_back(ChannelReference{transponder.SatelliteIndex, v, 0});
        if (transponder.SR > 2) {
            reference.transponder = v - terrestrialBefore;
            reference.tvMark = upload::kSatelliteTransponderMark;
        } else if (IsSentTerrestrial(transponder, db.ListReceiverType)) {
            reference.transponder = terrestrialBefore++;
        }
        ++v;
    }
}

bool UploadEncoder::SendStage(int stage, const StageChunkSink& sink) {
    const auto sendWithHeader = [&](int count, int progressBase) {
        // Because && short-circuits, no record is sent once the sink has refused the header.
        return sink(StageHeader(count), progressBase) && records_.send(sink, progressBase);
    };
    // The header carries progressBase, which is the start of the stage's share; stage n begins at
    // (n − 1) × kProgressPerStage.
    switch (stage) {
    case 1:
        BuildLnbSettings();
        return records_.send(sink, 0);
    case 2:
        BuildSatellites();
        // Stage 2 always announces every slot, not just satellites_, because unused slots are sent
        // with the placeholder name.
        return sendWithHeader(upload::kSatelliteSlots, upload::kProgressPerStage);
    case 3:
        BuildTransponders();
        return sendWithHeader(transponders_, 2 * upload::kProgressPerStage);
    case 4:
        BuildChannels(db_.TvTable, tvChannels_, false);
        return sendWithHeader(tvChannels_, 3 * upload::kProgressPerStage);
    case 5:
        BuildChannels(db_.RadioTable, radioChannels_, true);
        return sendWithHeader(radioChannels_, 4 * upload::kProgressPerStage);
    // An unknown stage number returns false without calling the sink.
    default:
        return false;
    }
}

// All kSatelliteSlots slots are sent. Slots past satellites_ keep zeros in bytes 0 to 5 but still
// carry their slot number at byte 6. Bytes 8 and 9 are never written.
void UploadEncoder::BuildLnbSettings() {
    records_.reset(upload::kSatelliteSlots, upload::kLnbRecordSize);
    for (int slot = 0; slot < upload::kSatelliteSlots; ++slot) {
        std::uint8_t* const record = records_[slot];
        if (slot < satellites_) {
            const SatelliteRecord& satellite = db_.SatelliteTable[slot];
            WriteUInt16LE(&record[0], static_cast<std::uint16_t>(satellite.LNB1));
            WriteUInt16LE(&record[2], static_cast<std::uint16_t>(satellite.LNB2));
            WriteUInt16LE(&record[4], LnbFlagsWord(satellite));
        }
        WriteUInt16LE(&record[6], static_cast<std::uint16_t>(slot));
    }
}

// Names are written through WriteText limited to kNameSize. A slot past the list's count gets
// kPlaceholderName and nothing else.
void UploadEncoder::BuildSatellites() {
    records_.reset(upload::kSatelliteSlots, upload::kSatelliteRecordSize);
    for (int slot = 0; slot < upload::kSatelliteSlots; ++slot) {
        std::uint8_t* const record = records_[slot];
        if (slot < satellites_) {
            const SatelliteRecord& satellite = db_.SatelliteTable[slot];
            WriteText(&record[0], satellite.Name.view(), upload::kNameSize);
            WriteUInt16LE(&record[upload::kPositionWordOffset], PositionWord(satellite));
        } else {
            std::copy(upload::kPlaceholderName.begin(), upload::kPlaceholderName.end(), record);
        }
    }
}

// A transponder sent as terrestrial keeps its full 32-bit Freq at byte 2 and its SR at byte 8. Any
// other keeps Freq and SR cut to 16 bits, with byte 8 holding SR only when it is below 3. Bytes 9
// and 10 stay zero.
void UploadEncoder::BuildTransponders() {
    records_.reset(transponders_, upload::kTransponderRecordSize);
    // Locals for the reason given at BuildChannels.
    const std::uint8_t listReceiverType = db_.ListReceiverType;
    int terrestrial = 0;
    std::uint8_t* record = records_[0];
    for (const TransponderRecord& transponder :
         db_.TransponderTable.records().first(transponders_)) {
        record[0] = transponder.SatelliteIndex;
        // Polarity goes into the upper half of the byte: polarity 1 gives 0x10.
        record[1] = static_cast<std::uint8_t>(transponder.Polarity * 16);
        if (IsSentTerrestrial(transponder, listReceiverType)) {
            WriteInt32LE(&record[2], transponder.Freq);
            record[8] = static_cast<std::uint8_t>(transponder.SR);
            ++terrestrial;
        } else {
            WriteUInt16LE(&record[2], static_cast<std::uint16_t>(transponder.Freq));
            WriteUInt16LE(&record[4], static_cast<std::uint16_t>(transponder.SR));
            record[8] = transponder.SR < 3 ? static_cast<std::uint8_t>(transponder.SR) : 0;
        }
        record += upload::kTransponderRecordSize;
    }
    // This value agrees with the terrestrialBefore count of the constructor, because both walk the
    // same first transponders_ entries with the same test.
    terrestrialCount_ = terrestrial;
}

void UploadEncoder::BuildChannels(const ChannelRecordTable& table, int count, bool radio) {
    records_.reset(count, upload::kChannelRecordSize);
    // What the loop reads is held in locals: to the compiler a byte stored
    // into a record could change any of it, and it would be read again for
    // every channel.
    const std::span<const ChannelRecord> channels = table.records().first(count);
    const std::span<const ChannelReference> references(references_);
    std::uint8_t* record = records_[0];
    int number = 1;
    for (const ChannelRecord& channel : channels) {
        // A TransponderIndex that is negative, or past the transponders sent, gets satellite 0,
        // the raw value and no mark. For example, −1 is written as 0xFFFF at byte 6.
        const std::int32_t v = channel.TransponderIndex;
        const bool known = v >= 0 && v < static_cast<std::int32_t>(references.size());
        const ChannelReference reference = known ? references[v] : ChannelReference{0, v, 0};
        const unsigned flags = FlagsHoldingOne(channel);
        WriteUInt16LE(&record[0], static_cast<std::uint16_t>(channel.VPID));
        WriteUInt16LE(&record[2], static_cast<std::uint16_t>(channel.APID));
        WriteUInt16LE(&record[4], static_cast<std::uint16_t>(channel.PRC));
        // Radio channels never carry the satellite-transponder mark, even when their transponder
        // is a satellite one.
        WriteUInt16LE(&record[6], static_cast<std::uint16_t>(reference.transponder |
                                                             (radio ? 0 : reference.tvMark)));
        WriteUInt16LE(&record[8], static_cast<std::uint16_t>(channel.TXT));
        // The channel's 1-based position in this stage is combined with the number-word bits that
        // kFlagWords gives for its flags.
        WriteUInt16LE(&record[10], static_cast<std::uint16_t>(
                                       number++ | kFlagWords<kUploadNumberWordFlagBits>[flags]));
        WriteUInt16LE(&record[12],
                      static_cast<std::uint16_t>(reference.satellite |
                                                 kFlagWords<kUploadSatelliteWordFlagBits>[flags]));
        // Byte 14 is what distinguishes a radio record from a TV record.
        record[14] = radio ? upload::kRadioKind : 0;
        WriteUInt16LE(&record[15], static_cast<std::uint16_t>(channel.ChID));
        // The assertion ties the room of the name field to the record's name size, so copyTo
        // cannot run past the name into the next record.
        static_assert(upload::kNameSize == decltype(channel.Nazwa)::kRoom);
        channel.Nazwa.copyTo(&record[upload::kChannelNameOffset]);
        record += upload::kChannelRecordSize;
    }
}

} // namespace kavrelix
