/*
 * Encodes the channel database into the list file and decodes it back. The file holds a header of
 * three length-prefixed strings, then the satellite, transponder, TV channel and radio channel
 * tables, each as a count followed by its records. Encoding sizes the ListFileWriter from the
 * longest each record can be. Decoding reads each table with a FieldReader and turns any
 * FieldFault into a ListFileDamaged that names the table or record. It then checks that every
 * transponder and channel points at an existing record.
 */
#include "model/listfile/ListFileCodec.h"

#include "model/listfile/ListFileFields.h"
#include "model/tables/SatellitePlace.h"
#include "model/texts/TextKey.h"

#include <algorithm>
#include <string>

namespace kavrelix {
namespace {

static_assert(kListFileNotice.size() == 23);

// The most bytes a record takes in the file: fixed fields, strings with their
// length bytes (a position with the degree sign added), numbers at their longest.
constexpr std::size_t kMaxHeaderBytes =
    3 + kListFileFormatName.size() + kListFileFormatVersion.size() + kListFileNotice.size();
// West, the position and name strings with their length bytes, five flag integers and the two LNB
// numbers, in WriteSatellite's order.
constexpr std::size_t kMaxSatelliteBytes = 4 + 8 + 13 + 5 * 4 + 2 * FieldWriter::kNumberBytes;
constexpr std::size_t kMaxTransponderBytes = 4 + 4 * FieldWriter::kNumberBytes;
// 12 integers for the flags and both indexes, reserved runs of 1, 8, 4 and 3 bytes, 13 bytes for
// the name with its length byte, 2 for the one-letter section string, and five numbers: APID, PRC,
// TXT, VPID and ChID.
constexpr std::size_t kMaxChannelBytes =
    12 * 4 + 1 + 13 + 2 + 8 + 4 + 3 + 5 * FieldWriter::kNumberBytes;

struct ListFileDamaged {
    Message message;
};

// Runs `read`, naming `place()` in the message when a field of it is damaged;
// the place is made only then, as a list has thousands of records.
template <class Read, class Place> auto ReadIn(Place place, Read read) {
    // Only a FieldFault is translated; `place` runs in the handler, so its cost is paid once per
    // damaged file and not once per record.
    try {
        return read();
    } catch (const FieldFault& fault) {
        throw ListFileDamaged{fault.in(place())};
    }
}

std::uint8_t LowByte(std::int32_t value) {
    // Keeps the low 8 bits, so a damaged 300 is stored as 44 rather than refused.
    return static_cast<std::uint8_t>(value & 0xFF);
}

void WriteSatellite(FieldWriter& out, const SatelliteRecord& satellite, bool terrestrialEntry) {
    out.integer(satellite.West);
    std::string position = satellite.Position.str();
    // The terrestrial entry keeps its position as it is; every other position ends with one degree
    // sign, which is never added twice.
    if (!terrestrialEntry && position.find(kDegreeSign) == std::string::npos)
        position += kDegreeSign;
    out.string(position);
    out.string(satellite.Name);
    out.integer(satellite.Volt_0_12);
    out.integer(satellite.kHz22Tone);
    out.integer(satellite.C_Ku_Band);
    out.integer(satellite.DiSEqC);
    out.integer(satellite.LNBType);
    // The terrestrial entry has empty strings in place of its LNB numbers, as a terrestrial-form
    // transponder has in place of FEC and polarity.
    if (terrestrialEntry) {
        out.string("");
        out.string("");
    } else {
        out.number(satellite.LNB1);
        out.number(satellite.LNB2);
    }
}

void WriteTransponder(FieldWriter& out, const TransponderRecord& transponder) {
    out.integer(transponder.SatelliteIndex);
    const bool terrestrial = transponder.isTerrestrialForm();
    terrestrial ? out.string("") : out.number(transponder.FEC);
    out.number(transponder.Freq);
    terrestrial ? out.string("") : out.number(transponder.Polarity);
    out.number(transponder.SR);
}

void WriteChannel(FieldWriter& out, const ChannelRecord& channel, std::int32_t satelliteIndex,
                  char sectionLetter) {
    // The channel record holds no satellite index; the caller passes the one from the channel's
    // transponder.
    ForEachChannelFlag(channel, [&out](std::uint8_t flag) { out.integer(flag); });
    out.integer(satelliteIndex);
    out.integer(channel.TransponderIndex);
    out.number(channel.APID);
    out.reserved(1);
    out.string(channel.Nazwa);
    out.string({&sectionLetter, 1});
    out.reserved(8);
    out.number(channel.PRC);
    out.reserved(4);
    out.number(channel.TXT);
    out.reserved(3);
    out.number(channel.VPID);
    out.number(channel.ChID);
}

template <class Reader> void ReadRecord(Reader& in, SatelliteRecord& satellite) {
    satellite.West = LowByte(in.integer());
    in.string(satellite.Position);
    in.string(satellite.Name);
    satellite.Volt_0_12 = LowByte(in.integer());
    satellite.kHz22Tone = LowByte(in.integer());
    satellite.C_Ku_Band = LowByte(in.integer());
    satellite.DiSEqC = LowByte(in.integer());
    satellite.LNBType = LowByte(in.integer());
    satellite.LNB1 = in.number();
    satellite.LNB2 = in.number();
}

template <class Reader> void ReadRecord(Reader& in, TransponderRecord& transponder) {
    transponder.SatelliteIndex = LowByte(in.integer());
    // A satellite's frequency in MHz and symbol rate in kS/s, as nearly all
    // are, have five digits.
    transponder.FEC = LowByte(in.template number<1>());
    transponder.Freq = in.template number<5>();
    transponder.Polarity = LowByte(in.template number<1>());
    transponder.SR = in.template number<5>();
}

template <class Reader> void ReadRecord(Reader& in, ChannelRecord& channel) {
    // The twelve integers are the flags, then the satellite index, then the transponder index, as
    // WriteChannel writes them; after the flags `integer` points at the satellite index, hence the
    // + 4.
    const std::uint8_t* integer = in.integers(12);
    ForEachChannelFlag(channel, [&integer](std::uint8_t& flag) {
        // Any value other than 1 reads as 0, so a damaged 2 clears the flag.
        flag = ReadInt32LE(integer) == 1 ? 1 : 0;
        integer += 4;
    });
    // The satellite index only repeats the transponder's.
    channel.TransponderIndex = ReadInt32LE(integer + 4);
    channel.APID = in.number();
    in.reserved(1);
    in.string(channel.Nazwa);
    in.skipString(1); // the section's letter
    in.reserved(8);
    channel.PRC = in.number();
    in.reserved(4);
    channel.TXT = in.number();
    in.reserved(3);
    channel.VPID = in.number();
    channel.ChID = in.number();
}

// The records of one table: their count, then each record, read in place by
// `ReadRecord` into a zero record. `records` names them and `place` one of them
// in the messages of a damaged file.
template <class Table>
void ReadTable(FieldReader<>& file, Table& table, TextKey records, TextKey place) {
    // A copy of the reader stays in registers; `file` would be read again
    // after every byte stored into a record, which may be any byte in memory.
    FieldReader<> in = file;
    const std::size_t at = in.offset();
    const std::int32_t count = ReadIn(
        [records] {
            return Message{TextKey::PlaceCount, {Nested(Message{records})}};
        },
        [&in] { return in.integer(); });
    // A negative count, or one above the table's capacity, is refused before any record is read.
    if (count < 0 || count > Table::kCapacity)
        throw ListFileDamaged{{TextKey::FileDeclaresTooMany,
                               {Plain(count), Nested(Message{records}),
                                Plain(static_cast<long long>(at)), Plain(Table::kCapacity)}}};
    std::int32_t number = 0;
    ReadIn(
        [place, &number] {
            return Message{place, {Plain(number)}};
        },
        [&] {
            table.fillZeroed(count, [&](auto& record) {
                // Counted before the record is read, so a fault in the first record names record
                // 1.
                ++number;
                in.record([&](auto& fields) { ReadRecord(fields, record); });
            });
        });
    // The advanced offset is handed back only after the whole table was read; a fault skips this,
    // but its exception ends the decode.
    file = in;
}

void CheckReferences(const ChannelDatabase& db) {
    // SatelliteIndex is a byte, so only the upper bound can be exceeded.
    for (int i = 0; i < db.TransponderTable.count(); ++i)
        if (db.TransponderTable[i].SatelliteIndex >= db.SatelliteTable.count())
            throw ListFileDamaged{
                {TextKey::TransponderWithoutSatellite,
                 {Plain(i + 1), Plain(db.TransponderTable[i].SatelliteIndex + 1)}}};
    const auto check = [&db](const ChannelRecordTable& table, TextKey message) {
        for (int i = 0; i < table.count(); ++i) {
            const std::int32_t reference = table[i].TransponderIndex;
            // Channel indexes are 32-bit and are checked at both ends; widening to 64 bits keeps
            // the one-based number in the message from overflowing.
            if (reference < 0 || reference >= db.TransponderTable.count())
                throw ListFileDamaged{
                    {message, {Plain(i + 1), Plain(std::int64_t{reference} + 1)}}};
        }
    };
    check(db.TvTable, TextKey::TvChannelWithoutTransponder);
    check(db.RadioTable, TextKey::RadioChannelWithoutTransponder);
}

} // namespace

std::vector<std::uint8_t> EncodeListFile(const ChannelDatabase& db) {
    // Capacity for the header, the four 4-byte counts and every record at its longest.
    ListFileWriter file(kMaxHeaderBytes + 4 * 4 + db.SatelliteTable.count() * kMaxSatelliteBytes +
                        db.TransponderTable.count() * kMaxTransponderBytes +
                        (db.TvTable.count() + db.RadioTable.count()) * kMaxChannelBytes);
    const auto writeCount = [&file](std::int32_t count) {
        file.record(4, [count](FieldWriter& out) { out.integer(count); });
    };
    file.record(kMaxHeaderBytes, [](FieldWriter& out) {
        out.string(kListFileFormatName);
        out.string(kListFileFormatVersion);
        out.string(kListFileNotice);
    });

    writeCount(db.SatelliteTable.count());
    // Only a type-1 list with at least one satellite has a terrestrial entry, its first satellite;
    // the lambda recognises that record by its address.
    const SatelliteRecord* const terrestrialEntry =
        db.ListReceiverType == 1 && db.SatelliteTable.count() > 0 ? &db.SatelliteTable[0] : nullptr;
    file.records(db.SatelliteTable, kMaxSatelliteBytes,
                 [terrestrialEntry](FieldWriter& out, const SatelliteRecord& satellite) {
                     WriteSatellite(out, satellite, &satellite == terrestrialEntry);
                 });

    writeCount(db.TransponderTable.count());
    file.records(db.TransponderTable, kMaxTransponderBytes, WriteTransponder);

    const auto writeChannels = [&](const ChannelRecordTable& table, char letter) {
        writeCount(table.count());
        const std::span<const TransponderRecord> transponders = db.TransponderTable.records();
        file.records(
            table, kMaxChannelBytes,
            [transponders, letter](FieldWriter& out, const ChannelRecord& channel) {
                const std::int32_t v = channel.TransponderIndex;
                // A transponder index out of range is written with satellite index 0 rather than
                // read past the table; decoding that file then fails in CheckReferences.
                const bool known = v >= 0 && v < static_cast<std::int32_t>(transponders.size());
                WriteChannel(out, channel, known ? transponders[v].SatelliteIndex : 0, letter);
            });
    };
    // TV before radio, the order DecodeListFile reads them in; the section letter is written but
    // skipped on reading.
    writeChannels(db.TvTable, 'T');
    writeChannels(db.RadioTable, 'R');
    return file.take();
}

bool StartsLikeListFile(std::span<const std::uint8_t> file) {
    const std::size_t length = kListFileFormatName.size();
    // The first byte is the name's length byte; with the 15-character name, the file needs at
    // least 16 bytes.
    return file.size() > length && file[0] == length &&
           std::equal(kListFileFormatName.begin(), kListFileFormatName.end(), file.begin() + 1);
}

Status DecodeListFile(std::span<const std::uint8_t> file, ChannelDatabase& into,
                      std::size_t& leftOver) {
    try {
        FieldReader<> in(file);
        // The header strings are skipped without being compared with the format name, version or
        // notice.
        ReadIn([] { return Message{TextKey::PlaceHeader}; },
               [&in] {
                   in.string(); // the format name
                   in.string(); // the format version
                   in.string(); // the notice
               });

        ReadTable(in, into.SatelliteTable, TextKey::SatellitesWord, TextKey::PlaceSatellite);
        // An empty position of the first satellite marks a KR 411 ST list; a
        // list without satellites has no terrestrial entry, so it is a KR 410/411 one.
        into.ListReceiverType =
            into.SatelliteTable.count() > 0 && into.SatelliteTable[0].Position.empty() ? 1 : 0;
        ReadTable(in, into.TransponderTable, TextKey::TranspondersWord, TextKey::PlaceTransponder);
        ReadTable(in, into.TvTable, TextKey::TvChannelsWord, TextKey::PlaceTvChannel);
        ReadTable(in, into.RadioTable, TextKey::RadioChannelsWord, TextKey::PlaceRadioChannel);

        CheckReferences(into);
        // in.offset() is where the radio table ended; any bytes after it go to the caller through
        // leftOver.
        leftOver = file.size() - in.offset();
        return Status::Ok();
    } catch (const ListFileDamaged& damage) {
        return Status::Failure(damage.message);
    }
}

Status DecodeListFile(std::span<const std::uint8_t> file, ChannelDatabase& into) {
    std::size_t leftOver = 0;
    if (Status decoded = DecodeListFile(file, into, leftOver); !decoded)
        return decoded;
    // Bytes after the last record fail the decode here, though `into` already holds the whole
    // list.
    if (leftOver > 0)
        return Status::Failure(LeftOverText(leftOver));
    return Status::Ok();
}

Message LeftOverText(std::size_t leftOver) {
    return {TextKey::ListFileBytesLeftOver, {Plain(static_cast<long long>(leftOver))}};
}

} // namespace kavrelix
