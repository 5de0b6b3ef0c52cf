#include "ListFileCodec.h"

#include "core/IntegerText.h"
#include "core/LittleEndian.h"

#include <string>

namespace kavrelix {
namespace {

static_assert(kListFileNotice.size() == 23);

class ListFileWriter {
public:
    // The file so far.
    std::vector<std::uint8_t> take() {
        bytes_.resize(end_);
        return std::move(bytes_);
    }

    void integer(std::int32_t value) { WriteInt32LE(room(4), value); }

    void string(std::string_view text) {
        std::uint8_t* out = room(1 + text.size());
        out[0] = static_cast<std::uint8_t>(text.size());
        std::copy(text.begin(), text.end(), out + 1);
    }

    void number(std::int32_t value) { string(std::to_string(value)); }

    void reserved(std::size_t count) { room(count); }

private:
    // Moves the end past `count` zero bytes and returns where they start. The
    // buffer starts at the size a typical list needs and doubles when outrun.
    std::uint8_t* room(std::size_t count) {
        const std::size_t start = end_;
        if (start + count > bytes_.size())
            bytes_.resize(std::max(bytes_.size() * 2, start + count));
        end_ += count;
        return bytes_.data() + start;
    }

    std::vector<std::uint8_t> bytes_ = std::vector<std::uint8_t>(0x80000);
    std::size_t end_ = 0;
};

struct ListFileDamaged {
    std::string message;
};

class ListFileReader {
public:
    explicit ListFileReader(std::span<const std::uint8_t> file) : file_(file) {}

    std::size_t offset() const { return pos_; }

    // The byte `ahead` positions past the cursor, or 0 past the end of the file
    // (the file sits in a zero-filled buffer).
    std::uint8_t peek(std::size_t ahead) const {
        return pos_ + ahead < file_.size() ? file_[pos_ + ahead] : 0;
    }

    std::int32_t integer(const char* what) {
        const std::int32_t value = ReadInt32LE(take(4, what));
        return value;
    }

    std::string_view string(const char* what) {
        const std::uint8_t length = *take(1, what);
        return {reinterpret_cast<const char*>(take(length, what)), length};
    }

    // A numeric string; an empty one means 0.
    std::int32_t number(const char* what) {
        const std::size_t start = pos_;
        const std::string_view text = string(what);
        if (text.empty())
            return 0;
        if (const auto value = ParseInteger(text))
            return *value;
        throw ListFileDamaged{NotAnIntegerMessage(text) + " (" + what + " at byte " +
                              std::to_string(start) + ")"};
    }

    void reserved(std::size_t count, const char* what) { take(count, what); }

private:
    const std::uint8_t* take(std::size_t count, const char* what) {
        if (count > file_.size() - pos_)
            throw ListFileDamaged{"The file ends too early: it is cut off inside " +
                                  std::string(what) + " at byte " + std::to_string(pos_) + "."};
        const std::uint8_t* at = file_.data() + pos_;
        pos_ += count;
        return at;
    }

    std::span<const std::uint8_t> file_;
    std::size_t pos_ = 0;
};

std::uint8_t LowByte(std::int32_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

void WriteSatellite(ListFileWriter& out, const SatelliteRecord& satellite, bool terrestrialEntry) {
    out.integer(satellite.West);
    std::string position = satellite.Position.str();
    if (!terrestrialEntry && position.find(static_cast<char>(kDegreeSign)) == std::string::npos)
        position += static_cast<char>(kDegreeSign);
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
    for (const auto flag : kChannelFlagMembers)
        out.integer(channel.*flag);
    out.integer(satelliteIndex);
    out.integer(channel.TransponderIndex);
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
    satellite.West = LowByte(in.integer("a satellite's direction"));
    satellite.Position.assign(in.string("a satellite's position"));
    satellite.Name.assign(in.string("a satellite's name"));
    satellite.Volt_0_12 = LowByte(in.integer("a satellite's 0/12 V code"));
    satellite.kHz22Tone = LowByte(in.integer("a satellite's 22 kHz code"));
    satellite.C_Ku_Band = LowByte(in.integer("a satellite's band code"));
    satellite.DiSEqC = LowByte(in.integer("a satellite's DiSEqC code"));
    satellite.LNBType = LowByte(in.integer("a satellite's LNB type"));
    satellite.LNB1 = in.number("a satellite's LNB1 frequency");
    satellite.LNB2 = in.number("a satellite's LNB2 frequency");
    return satellite;
}

TransponderRecord ReadTransponder(ListFileReader& in) {
    TransponderRecord transponder;
    transponder.SatelliteIndex = LowByte(in.integer("a transponder's satellite"));
    transponder.FEC = LowByte(in.number("a transponder's FEC"));
    transponder.Freq = in.number("a transponder's frequency");
    transponder.Polarity = LowByte(in.number("a transponder's polarity"));
    transponder.SR = in.number("a transponder's symbol rate");
    return transponder;
}

ChannelRecord ReadChannel(ListFileReader& in) {
    ChannelRecord channel;
    for (const auto flag : kChannelFlagMembers)
        channel.*flag = in.integer("a channel's flags") == 1 ? 1 : 0;
    in.integer("a channel's satellite");
    channel.TransponderIndex = in.integer("a channel's transponder");
    channel.APID = in.number("a channel's audio PID");
    in.reserved(1, "a channel record");
    channel.Nazwa.assign(in.string("a channel's name"));
    in.string("a channel's section letter");
    in.reserved(8, "a channel record");
    channel.PRC = in.number("a channel's PCR PID");
    in.reserved(4, "a channel record");
    channel.TXT = in.number("a channel's teletext PID");
    in.reserved(3, "a channel record");
    channel.VPID = in.number("a channel's video PID");
    channel.ChID = in.number("a channel's service ID");
    return channel;
}

template <class Table> std::int32_t ReadCount(ListFileReader& in, const Table&, const char* what) {
    const std::size_t at = in.offset();
    const std::int32_t count = in.integer(what);
    if (count < 0 || count > Table::kCapacity)
        throw ListFileDamaged{"The file declares " + std::to_string(count) + " " + what +
                              " at byte " + std::to_string(at) + "; a list holds at most " +
                              std::to_string(Table::kCapacity) + "."};
    return count;
}

template <class Table, class ReadRecord>
void ReadTable(ListFileReader& in, Table& table, std::int32_t count, ReadRecord read) {
    table.clearToZero();
    for (std::int32_t i = 0; i < count; ++i)
        table.append(read(in));
}

void CheckReferences(const ChannelDatabase& db) {
    for (int i = 0; i < db.TransponderTable.count(); ++i)
        if (db.TransponderTable[i].SatelliteIndex >= db.SatelliteTable.count())
            throw ListFileDamaged{"Transponder " + std::to_string(i + 1) + " refers to satellite " +
                                  std::to_string(db.TransponderTable[i].SatelliteIndex + 1) +
                                  ", which the list does not have."};
    const auto check = [&db](const ChannelRecordTable& table, const char* kind) {
        for (int i = 0; i < table.count(); ++i) {
            const std::int32_t reference = table[i].TransponderIndex;
            if (reference < 0 || reference >= db.TransponderTable.count())
                throw ListFileDamaged{std::string(kind) + " channel " + std::to_string(i + 1) +
                                      " refers to transponder " +
                                      std::to_string(std::int64_t{reference} + 1) +
                                      ", which the list does not have."};
        }
    };
    check(db.TvTable, "TV");
    check(db.RadioTable, "Radio");
}

} // namespace

std::vector<std::uint8_t> EncodeListFile(const ChannelDatabase& db) {
    ListFileWriter out;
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

Status DecodeListFile(std::span<const std::uint8_t> file, ChannelDatabase& into) {
    try {
        ListFileReader in(file);
        in.string("the format name");
        in.string("the format version");
        in.string("the header notice");

        const std::int32_t satellites = ReadCount(in, into.SatelliteTable, "satellites");
        // An empty position of the first satellite marks a KR 411 ST list; a
        // list without satellites has no terrestrial entry, so it is a KR 410/411 one.
        into.ListReceiverType = satellites > 0 && in.peek(4) == 0 ? 1 : 0;
        ReadTable(in, into.SatelliteTable, satellites, ReadSatellite);

        const std::int32_t transponders = ReadCount(in, into.TransponderTable, "transponders");
        ReadTable(in, into.TransponderTable, transponders, ReadTransponder);

        const std::int32_t tv = ReadCount(in, into.TvTable, "TV channels");
        ReadTable(in, into.TvTable, tv, ReadChannel);
        const std::int32_t radio = ReadCount(in, into.RadioTable, "radio channels");
        ReadTable(in, into.RadioTable, radio, ReadChannel);

        CheckReferences(into);
        return Status::Ok();
    } catch (const ListFileDamaged& damage) {
        return Status::Failure(damage.message);
    }
}

} // namespace kavrelix
