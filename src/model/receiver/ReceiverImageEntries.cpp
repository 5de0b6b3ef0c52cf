/*
 * Converts single entries of the receiver image's satellite-name, LNB, transponder and channel
 * areas to and from the list's records, with one reader and one writer for each kind of entry.
 * Each function takes a pointer to the start of one entry, and the layout constants place every
 * field inside it. Readers and writers use the same offsets, so a record that is written and read
 * back keeps its fields. The one exception is the satellite name, which loses its zero bytes.
 */
#include "model/receiver/ReceiverImageEntries.h"

#include "model/receiver/ChannelFlagBits.h"
#include "model/receiver/ReceiverImageLayout.h"
#include "model/receiver/SatelliteWords.h"
#include "model/tables/LittleEndian.h"

#include <algorithm>
#include <string>

namespace kavrelix {
namespace {} // namespace

// Every zero byte is skipped, not only trailing ones: "Astra" followed by seven zero bytes gives
// "Astra".
std::string SatelliteNameFromEntry(std::string_view nameBytes) {
    std::string name;
    std::copy_if(nameBytes.begin(),
                 nameBytes.begin() + std::min(nameBytes.size(), image::kNameSize),
                 std::back_inserter(name), [](char c) { return c != 0; });
    return name;
}

SatelliteRecord SatelliteFromEntries(const std::uint8_t* nameEntry, const std::uint8_t* lnbEntry) {
    SatelliteRecord satellite;
    // The name entry gives the position word at offset 4 and the name at offset 10; the LNB entry
    // gives LNB1, LNB2 and then the flags word at bytes 4-5.
    SetPositionFromWord(satellite, ReadUInt16LE(nameEntry + image::kPositionWordOffset));
    satellite.Name.assign(SatelliteNameFromEntry(
        {reinterpret_cast<const char*>(nameEntry + image::kSatelliteNameOffset),
         image::kNameSize}));
    satellite.LNB1 = ReadUInt16LE(lnbEntry);
    satellite.LNB2 = ReadUInt16LE(lnbEntry + 2);
    SetLnbCodes(satellite, ReadUInt16LE(lnbEntry + 4));
    return satellite;
}

void PutSatelliteNameEntry(std::uint8_t* entry, std::uint16_t positionWord, std::string_view name) {
    WriteUInt16LE(entry + image::kPositionWordOffset, positionWord);
    WriteText(entry + image::kSatelliteNameOffset, name, image::kNameSize);
}

void PutLnbEntry(std::uint8_t* entry, std::uint16_t lnb1, std::uint16_t lnb2,
                 std::uint16_t flagsWord) {
    WriteUInt16LE(entry, lnb1);
    WriteUInt16LE(entry + 2, lnb2);
    WriteUInt16LE(entry + 4, flagsWord);
}

TransponderRecord TransponderFromEntry(const std::uint8_t* entry) {
    TransponderRecord transponder;
    const std::uint16_t word2 = ReadUInt16LE(entry + 2);
    // Both forms share bytes 0-3, so this word decides the form. A value such as 27500 reads as a
    // satellite symbol rate. A value from 0 to 800 is the high half of a 32-bit frequency, so
    // terrestrial frequencies stay below 801 × 65536.
    if (word2 > image::kTerrestrialWordLimit) {
        transponder.Freq = ReadUInt16LE(entry);
        transponder.SR = word2;
    } else {
        transponder.Freq = ReadInt32LE(entry);
        transponder.SR = entry[8];
    }
    transponder.Polarity = entry[4];
    transponder.SatelliteIndex = entry[6];
    return transponder;
}

void PutTransponderEntry(std::uint8_t* entry, const TransponderRecord& transponder) {
    if (transponder.isTerrestrialForm()) {
        WriteInt32LE(entry, transponder.Freq);
        entry[8] = static_cast<std::uint8_t>(transponder.SR);
    } else {
        WriteUInt16LE(entry, static_cast<std::uint16_t>(transponder.Freq));
        WriteUInt16LE(entry + 2, static_cast<std::uint16_t>(transponder.SR));
    }
    // Polarity at byte 4 and satellite index at byte 6 are shared by both forms.
    entry[4] = transponder.Polarity;
    entry[6] = transponder.SatelliteIndex;
}

ImageChannel ChannelFromEntry(const std::uint8_t* entry) {
    ImageChannel channel;
    ChannelRecord& record = channel.record;
    record.ChID = ReadUInt16LE(entry);
    record.VPID = ReadUInt16LE(entry + 2);
    record.APID = ReadUInt16LE(entry + 4);
    record.PRC = ReadUInt16LE(entry + 6);
    const std::uint16_t reference = ReadUInt16LE(entry + 8);
    // Example: reference 0x8005 reads as a radio channel on transponder 5.
    channel.radio = (reference & image::kRadioBit) != 0;
    record.TransponderIndex = reference & image::kTransponderIndexMask;
    record.TXT = ReadUInt16LE(entry + 10);
    SetFlagsFromWord<kImageFlagBits>(record, ReadUInt16LE(entry + 12));
    // Bytes 14-15 are not read; the name fills bytes 16-27.
    record.Nazwa.assign(
        std::string_view(reinterpret_cast<const char*>(entry + 16), image::kNameSize));
    return channel;
}

void PutChannelEntry(std::uint8_t* entry, const ChannelRecord& channel, bool radio) {
    WriteUInt16LE(entry, static_cast<std::uint16_t>(channel.ChID));
    WriteUInt16LE(entry + 2, static_cast<std::uint16_t>(channel.VPID));
    WriteUInt16LE(entry + 4, static_cast<std::uint16_t>(channel.APID));
    WriteUInt16LE(entry + 6, static_cast<std::uint16_t>(channel.PRC));
    // Masking keeps an index above 0x7FFF from setting the radio bit.
    const auto reference = static_cast<std::uint16_t>(
        (channel.TransponderIndex & image::kTransponderIndexMask) | (radio ? image::kRadioBit : 0));
    WriteUInt16LE(entry + 8, reference);
    WriteUInt16LE(entry + 10, static_cast<std::uint16_t>(channel.TXT));
    WriteUInt16LE(entry + 12, FlagWord<kImageFlagBits>(channel));
    WriteText(entry + 16, channel.Nazwa.view(), image::kNameSize);
}

} // namespace kavrelix
