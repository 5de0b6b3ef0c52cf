#include "model/listfile/ListFileCodec.h"

#include "model/tables/LittleEndian.h"
#include "model/tables/SatellitePlace.h"
#include "model/texts/IntegerText.h"
#include "model/texts/TextKey.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace kavrelix {
namespace {

static_assert(kListFileNotice.size() == 23);

class ListFileWriter {
public:
    // `expected` bytes are set aside at once; a larger file still grows.
    explicit ListFileWriter(std::size_t expected) : bytes_(expected) {}

    // The file so far.
    std::vector<std::uint8_t> take() {
        bytes_.resize(end_);
        return std::move(bytes_);
    }

    void integer(std::int32_t value) { WriteInt32LE(room(4), value); }

    void string(std::string_view text) {
        std::uint8_t* out = room(1 + text.size());
        out[0] = static_cast<std::uint8_t>(text.size());
        WriteText(out + 1, text, text.size());
    }

    // The digits go straight into the file, after their length byte.
    void number(std::int32_t value) {
        char* out = reinterpret_cast<char*>(room(kNumberBytes));
        const char* end = std::to_chars(out + 1, out + kNumberBytes, value).ptr;
        const auto length = static_cast<std::size_t>(end - (out + 1));
        out[0] = static_cast<char>(length);
        end_ -= kNumberBytes - 1 - length;
    }

    void reserved(std::size_t count) { room(count); }

    // `count` bytes for the caller to fill.
    std::uint8_t* fixed(std::size_t count) { return room(count); }

    // A length byte and "-2147483648".
    static constexpr std::size_t kNumberBytes = 12;

private:
    // Moves the end past `count` zero bytes and returns where they start.
    std::uint8_t* room(std::size_t count) {
        const std::size_t start = end_;
        if (start + count > bytes_.size()) [[unlikely]]
            bytes_.resize(std::max(bytes_.size() * 2, start + count));
        end_ += count;
        return bytes_.data() + start;
    }

    std::vector<std::uint8_t> bytes_;
    std::size_t end_ = 0;
};

// The most bytes a record takes in the file: fixed fields, strings with their
// length bytes, numbers at their longest.
constexpr std::size_t kMaxSatelliteBytes = 4 + 7 + 13 + 5 * 4 + 2 * ListFileWriter::kNumberBytes;
constexpr std::size_t kMaxTransponderBytes = 4 + 4 * ListFileWriter::kNumberBytes;
constexpr std::size_t kMaxChannelBytes =
    12 * 4 + 1 + 13 + 2 + 8 + 4 + 3 + 5 * ListFileWriter::kNumberBytes;

struct ListFileDamaged {
    Message message;
};

class ListFileReader {
public:
    explicit ListFileReader(std::span<const std::uint8_t> file) : file_(file) {}

    std::size_t offset() const { return pos_; }
    // What the bytes from here on belong to, for the messages of a damaged file.
    void enter(Message place) {
        place_ = std::move(place);
        record_.reset();
    }
    // Record `number` (from 1) of a table; its message is made only if needed,
    // as a list has thousands of records.
    void enterRecord(TextKey place, std::int32_t number) { record_ = {place, number}; }

    // The byte `ahead` positions past the cursor, or 0 past the end of the file
    // (the file sits in a zero-filled buffer).
    std::uint8_t peek(std::size_t ahead) const {
        return pos_ + ahead < file_.size() ? file_[pos_ + ahead] : 0;
    }

    std::int32_t integer() { return ReadInt32LE(take(4)); }

    std::string_view string() {
        const std::uint8_t length = *take(1);
        return {reinterpret_cast<const char*>(take(length)), length};
    }

    // A numeric string; an empty one means 0.
    std::int32_t number() {
        const std::size_t start = pos_;
        const std::string_view text = string();
        if (text.empty())
            return 0;
        if (const auto value = ParsePlainDigits(text))
            return *value;
        if (const auto value = ParseInteger(text))
            return *value;
        throw ListFileDamaged{
            {TextKey::NotAnInteger,
             {ListText(std::string(text)), Nested(place()), Plain(static_cast<long long>(start))}}};
    }

    void reserved(std::size_t count) { take(count); }

private:
    const std::uint8_t* take(std::size_t count) {
        if (count > file_.size() - pos_) [[unlikely]]
            endsTooEarly();
        const std::uint8_t* at = file_.data() + pos_;
        pos_ += count;
        return at;
    }

    std::span<const std::uint8_t> file_;
    std::size_t pos_ = 0;
    [[noreturn]] void endsTooEarly() const {
        throw ListFileDamaged{
            {TextKey::FileEndsTooEarly, {Nested(place()), Plain(static_cast<long long>(pos_))}}};
    }

    Message place() const {
        return record_ ? Message{record_->first, {Plain(record_->second)}} : place_;
    }

    Message place_{TextKey::PlaceHeader};
    std::optional<std::pair<TextKey, std::int32_t>> record_;
};

std::uint8_t LowByte(std::int32_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

void WriteSatellite(ListFileWriter& out, const SatelliteRecord& satellite, bool terrestrialEntry) {
    out.integer(satellite.West);
    std::string position = satellite.Position.str();
    if (!terrestrialEntry && position.find(kDegreeSign) == std::string::npos)
        position += kDegreeSign;
    out.string(position);
    out.string(satellite.Name.view());
    out.integer(satellite.Volt_0_12);
    out.integer(satellite.kHz22Tone);
    out.integer(satellite.C_Ku_Band);
    out.integer(satellite.DiSEqC);
    out.integer(satellite.LNBType);
    if (terrestrialEntry) {
        out.string("");
        out.string("");
    } else {
        out.number(satellite.LNB1);
        out.number(satellite.LNB2);
    }
}

void WriteTransponder(ListFileWriter& out, const TransponderRecord& transponder) {
    out.integer(transponder.SatelliteIndex);
    const bool terrestrial = transponder.isTerrestrialForm();
    terrestrial ? out.string("") : out.number(transponder.FEC);
    out.number(transponder.Freq);
    terrestrial ? out.string("") : out.number(transponder.Polarity);
    out.number(transponder.SR);
}

void WriteChannel(ListFileWriter& out, const ChannelRecord& channel, std::int32_t satelliteIndex,
                  std::string_view sectionLetter) {
    // The twelve integers that open a channel, in one stretch of the file.
    std::uint8_t* fixed = out.fixed(12 * 4);
    for (const auto flag : kChannelFlagMembers) {
        WriteInt32LE(fixed, channel.*flag);
        fixed += 4;
    }
    WriteInt32LE(fixed, satelliteIndex);
    WriteInt32LE(fixed + 4, channel.TransponderIndex);
    out.number(channel.APID);
    out.reserved(1);
    out.string(channel.Nazwa.view());
    out.string(sectionLetter);
    out.reserved(8);
    out.number(channel.PRC);
    out.reserved(4);
    out.number(channel.TXT);
    out.reserved(3);
    out.number(channel.VPID);
    out.number(channel.ChID);
}

SatelliteRecord ReadSatellite(ListFileReader& in) {
    SatelliteRecord satellite;
    satellite.West = LowByte(in.integer());
    satellite.Position.assign(in.string());
    satellite.Name.assign(in.string());
    satellite.Volt_0_12 = LowByte(in.integer());
    satellite.kHz22Tone = LowByte(in.integer());
    satellite.C_Ku_Band = LowByte(in.integer());
    satellite.DiSEqC = LowByte(in.integer());
    satellite.LNBType = LowByte(in.integer());
    satellite.LNB1 = in.number();
    satellite.LNB2 = in.number();
    return satellite;
}

TransponderRecord ReadTransponder(ListFileReader& in) {
    TransponderRecord transponder;
    transponder.SatelliteIndex = LowByte(in.integer());
    transponder.FEC = LowByte(in.number());
    transponder.Freq = in.number();
    transponder.Polarity = LowByte(in.number());
    transponder.SR = in.number();
    return transponder;
}

ChannelRecord ReadChannel(ListFileReader& in) {
    ChannelRecord channel;
    for (const auto flag : kChannelFlagMembers)
        channel.*flag = in.integer() == 1 ? 1 : 0;
    in.integer();
    channel.TransponderIndex = in.integer();
    channel.APID = in.number();
    in.reserved(1);
    channel.Nazwa.assign(in.string());
    in.string();
    in.reserved(8);
    channel.PRC = in.number();
    in.reserved(4);
    channel.TXT = in.number();
    in.reserved(3);
    channel.VPID = in.number();
    channel.ChID = in.number();
    return channel;
}

// The records of one table: their count, each record, and the word and the
// place of a record that the messages of a damaged file use.
template <class Table, class ReadRecord>
void ReadTable(ListFileReader& in, Table& table, TextKey records, TextKey place, ReadRecord read) {
    const Message recordsWord{records};
    in.enter({TextKey::PlaceCount, {Nested(recordsWord)}});
    const std::size_t at = in.offset();
    const std::int32_t count = in.integer();
    if (count < 0 || count > Table::kCapacity)
        throw ListFileDamaged{{TextKey::FileDeclaresTooMany,
                               {Plain(count), Nested(recordsWord),
                                Plain(static_cast<long long>(at)), Plain(Table::kCapacity)}}};
    table.clearToZero();
    for (std::int32_t i = 0; i < count; ++i) {
        in.enterRecord(place, i + 1);
        table.append(read(in));
    }
}

void CheckReferences(const ChannelDatabase& db) {
    for (int i = 0; i < db.TransponderTable.count(); ++i)
        if (db.TransponderTable[i].SatelliteIndex >= db.SatelliteTable.count())
            throw ListFileDamaged{
                {TextKey::TransponderWithoutSatellite,
                 {Plain(i + 1), Plain(db.TransponderTable[i].SatelliteIndex + 1)}}};
    const auto check = [&db](const ChannelRecordTable& table, TextKey message) {
        for (int i = 0; i < table.count(); ++i) {
            const std::int32_t reference = table[i].TransponderIndex;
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
    ListFileWriter out(256 + db.SatelliteTable.count() * kMaxSatelliteBytes +
                       db.TransponderTable.count() * kMaxTransponderBytes +
                       (db.TvTable.count() + db.RadioTable.count()) * kMaxChannelBytes);
    out.string(kListFileFormatName);
    out.string(kListFileFormatVersion);
    out.string(kListFileNotice);

    out.integer(db.SatelliteTable.count());
    for (int i = 0; i < db.SatelliteTable.count(); ++i)
        WriteSatellite(out, db.SatelliteTable[i], i == 0 && db.ListReceiverType == 1);

    out.integer(db.TransponderTable.count());
    for (const auto& transponder : db.TransponderTable)
        WriteTransponder(out, transponder);

    const auto writeChannels = [&](const ChannelRecordTable& table, std::string_view letter) {
        out.integer(table.count());
        for (const auto& channel : table) {
            const bool known = channel.TransponderIndex >= 0 &&
                               channel.TransponderIndex < db.TransponderTable.count();
            const std::int32_t satellite =
                known ? db.TransponderTable[channel.TransponderIndex].SatelliteIndex : 0;
            WriteChannel(out, channel, satellite, letter);
        }
    };
    writeChannels(db.TvTable, "T");
    writeChannels(db.RadioTable, "R");
    return out.take();
}

bool StartsLikeListFile(std::span<const std::uint8_t> file) {
    const std::size_t length = kListFileFormatName.size();
    return file.size() > length && file[0] == length &&
           std::equal(kListFileFormatName.begin(), kListFileFormatName.end(), file.begin() + 1);
}

Status DecodeListFile(std::span<const std::uint8_t> file, ChannelDatabase& into,
                      std::size_t& leftOver) {
    try {
        ListFileReader in(file);
        in.string(); // the format name
        in.string(); // the format version
        in.string(); // the notice

        ReadTable(in, into.SatelliteTable, TextKey::SatellitesWord, TextKey::PlaceSatellite,
                  ReadSatellite);
        // An empty position of the first satellite marks a KR 411 ST list; a
        // list without satellites has no terrestrial entry, so it is a KR 410/411 one.
        into.ListReceiverType =
            into.SatelliteTable.count() > 0 && into.SatelliteTable[0].Position.empty() ? 1 : 0;
        ReadTable(in, into.TransponderTable, TextKey::TranspondersWord, TextKey::PlaceTransponder,
                  ReadTransponder);
        ReadTable(in, into.TvTable, TextKey::TvChannelsWord, TextKey::PlaceTvChannel, ReadChannel);
        ReadTable(in, into.RadioTable, TextKey::RadioChannelsWord, TextKey::PlaceRadioChannel,
                  ReadChannel);

        CheckReferences(into);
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
    if (leftOver > 0)
        return Status::Failure(LeftOverText(leftOver));
    return Status::Ok();
}

Message LeftOverText(std::size_t leftOver) {
    return {TextKey::ListFileBytesLeftOver, {Plain(static_cast<long long>(leftOver))}};
}

} // namespace kavrelix
