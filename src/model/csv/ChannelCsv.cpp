#include "model/csv/ChannelCsv.h"

#include "model/csv/CsvText.h"
#include "model/ops/ReferenceRenumbering.h"
#include "model/tables/RecordFields.h"
#include "model/texts/IntegerText.h"
#include "model/texts/TextKey.h"
#include "model/ui/SidePanelTexts.h"

#include <array>
#include <optional>

namespace kavrelix {
namespace {

enum Column : std::size_t {
    kList,
    kNumber,
    kName,
    kSatellite,
    kPosition,
    kFrequency,
    kPolarisation,
    kSymbolRate,
    kFec,
    kVpid,
    kApid,
    kPcr,
    kTxt,
    kChid,
    kFirstFlag,
};

constexpr std::array<std::string_view, kFirstFlag> kLeadingColumns = {
    "List",       "Number", "Name", "Satellite", "Position", "Frequency", "Polarisation",
    "SymbolRate", "FEC",    "VPID", "APID",      "PCR",      "TXT",       "ChID"};

// Columns that must hold whole numbers, though the import uses only some.
constexpr std::array kNumberColumns = {kNumber, kFrequency, kSymbolRate, kVpid,
                                       kApid,   kPcr,       kTxt,        kChid};

constexpr std::string_view kTv = "TV";
constexpr std::string_view kRadio = "Radio";
constexpr std::string_view kHorizontal = "H";
constexpr std::string_view kVertical = "V";

std::string_view FlagName(std::uint8_t ChannelRecord::*flag) {
    for (const RecordField<ChannelRecord>& field : kChannelFields)
        if (const auto* member = std::get_if<std::uint8_t ChannelRecord::*>(&field.member);
            member && *member == flag)
            return field.name;
    return {};
}

std::vector<std::string> ChannelRow(const ChannelDatabase& db, ChannelList list, int item,
                                    const ListTextConverter& text) {
    const ChannelRecord& channel = ChannelTableOf(db, list)[item];
    const TransponderRecord& transponder = db.TransponderTable[channel.TransponderIndex];
    const SatelliteRecord& satellite = db.SatelliteTable[transponder.SatelliteIndex];
    std::vector<std::string> row = {
        std::string(list == ChannelList::Tv ? kTv : kRadio),
        std::to_string(item + 1),
        text.toUtf8(channel.Nazwa.shown()),
        text.toUtf8(satellite.Name.shown()),
        PlaceText(PlaceOf(satellite)),
        std::to_string(transponder.Freq),
        std::string(transponder.Polarity == 1 ? kHorizontal : kVertical),
        std::to_string(transponder.SR),
        TransponderDetailsOf(transponder).FEC,
        std::to_string(channel.VPID),
        std::to_string(channel.APID),
        std::to_string(channel.PRC),
        std::to_string(channel.TXT),
        std::to_string(channel.ChID),
    };
    for (const auto flag : kPanelFlagMembers)
        row.push_back(channel.*flag ? "1" : "0");
    return row;
}

Status BadValue(const CsvRow& row, std::size_t column, std::string_view allowed) {
    return Status::Failure(TextKey::CsvBadValue,
                           {Plain(row.line), Plain(ChannelCsvHeader()[column]),
                            Native(row.fields[column]), Plain(std::string(allowed))});
}

// One of two spellings: false for the first, true for the second.
std::optional<bool> Either(const std::string& field, std::string_view first,
                           std::string_view second) {
    if (field == first)
        return false;
    if (field == second)
        return true;
    return std::nullopt;
}

Status ReadRow(const CsvRow& row, const ListTextConverter& text, CsvReference& into) {
    const std::size_t columns = ChannelCsvHeader().size();
    if (row.fields.size() != columns)
        return Status::Failure(TextKey::CsvWrongFieldCount,
                               {Plain(row.line), Plain(static_cast<long long>(row.fields.size())),
                                Plain(static_cast<long long>(columns))});
    std::array<std::int32_t, kFirstFlag> numbers{};
    for (const std::size_t column : kNumberColumns) {
        const std::optional<std::int32_t> number = ParseInteger(row.fields[column]);
        if (!number)
            return Status::Failure(
                TextKey::CsvBadNumber,
                {Plain(row.line), Plain(ChannelCsvHeader()[column]), Native(row.fields[column])});
        numbers[column] = *number;
    }
    const std::optional<bool> radio = Either(row.fields[kList], kTv, kRadio);
    if (!radio)
        return BadValue(row, kList, "TV, Radio");
    const std::optional<SatellitePlace> place = ParsePlace(row.fields[kPosition]);
    if (!place)
        return BadValue(row, kPosition, "019.2E, 030.0W");
    const std::optional<bool> horizontal =
        Either(row.fields[kPolarisation], kVertical, kHorizontal);
    if (!horizontal)
        return BadValue(row, kPolarisation, "H, V");

    ReferenceChannel channel;
    channel.line = row.line;
    channel.list = *radio ? ChannelList::Radio : ChannelList::Tv;
    channel.number = numbers[kNumber];
    channel.key = {row.fields[kSatellite],
                   *place,
                   numbers[kFrequency],
                   static_cast<std::uint8_t>(*horizontal ? 1 : 0),
                   numbers[kChid],
                   {},
                   {numbers[kVpid], numbers[kApid], numbers[kPcr], numbers[kTxt]}};
    for (std::size_t f = 0; f < channel.flags.size(); ++f) {
        const std::optional<bool> set = Either(row.fields[kFirstFlag + f], "0", "1");
        if (!set)
            return BadValue(row, kFirstFlag + f, "0, 1");
        channel.flags[f] = *set ? 1 : 0;
    }
    if (const std::optional<std::string> name = text.fromUtf8(row.fields[kName])) {
        channel.name = ShortString<12>(*name);
        channel.key.name = channel.name->shown();
    } else
        into.unencodableNameLines.push_back(row.line);
    into.channels.push_back(std::move(channel));
    return Status::Ok();
}

} // namespace

const std::vector<std::string>& ChannelCsvHeader() {
    static const std::vector<std::string> header = [] {
        std::vector<std::string> names(kLeadingColumns.begin(), kLeadingColumns.end());
        for (const auto flag : kPanelFlagMembers)
            names.emplace_back(FlagName(flag));
        return names;
    }();
    return header;
}

Status WriteChannelCsv(const ChannelDatabase& db, const ListTextConverter& text, std::string& csv) {
    if (Status valid = CheckReferences(db); !valid)
        return valid;
    csv = kUtf8Bom;
    AppendCsvRow(csv, ChannelCsvHeader());
    for (const ChannelList list : {ChannelList::Tv, ChannelList::Radio})
        for (int i = 0; i < ChannelTableOf(db, list).count(); ++i)
            AppendCsvRow(csv, ChannelRow(db, list, i, text));
    return Status::Ok();
}

Status ReadChannelCsv(std::string_view csv, const ListTextConverter& text, CsvReference& into) {
    std::vector<CsvRow> rows;
    if (Status read = ReadCsvRows(csv, rows); !read)
        return read;
    if (rows.empty() || rows.front().fields != ChannelCsvHeader())
        return Status::Failure(TextKey::CsvWrongHeader,
                               {Plain(rows.empty() ? 1 : rows.front().line)});
    CsvReference reference;
    for (auto row = rows.begin() + 1; row != rows.end(); ++row)
        if (Status status = ReadRow(*row, text, reference); !status)
            return status;
    into = std::move(reference);
    return Status::Ok();
}

} // namespace kavrelix
