/*
 * Turns the TV and radio tables into rows of text, as one CSV text or as workbook sheets, and
 * reads such rows back into a CsvReference of ReferenceChannel entries. The export builds each
 * channel's row with ChannelRow, in the column order set by the Column enum and ChannelCsvHeader.
 * The import first maps the file's header onto those columns with PlacesOfColumns, rearranges each
 * row into the same order with InExportOrder, then parses it with ReadRow. Both directions share
 * the header and the column indexes, so a column added to one must be added to the other. The CSV
 * and sheet readers hand their result to the caller only once every row has read.
 */
#include "model/csv/ChannelCsv.h"

#include "model/csv/CsvText.h"
#include "model/csv/FormulaGuard.h"
#include "model/ops/ReferenceRenumbering.h"
#include "model/tables/RecordFields.h"
#include "model/texts/IntegerText.h"
#include "model/texts/TextKey.h"
#include "model/ui/SidePanelTexts.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kavrelix {
namespace {

// Indexes of the export's columns, in their order in the header and in each row. kFirstFlag is
// both the index of the first flag column and the number of columns before the flags, which is why
// it sizes kLeadingColumns and the parsed numbers in ReadRow.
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

// Names of the columns before the flags, indexed by Column; the flag columns' names come from the
// record fields instead.
constexpr std::array<std::string_view, kFirstFlag> kLeadingColumns = {
    "List",       "Number", "Name", "Satellite", "Position", "Frequency", "Polarisation",
    "SymbolRate", "FEC",    "VPID", "APID",      "PCR",      "TXT",       "ChID"};

// Columns that must hold whole numbers, though the import uses only some.
constexpr std::array kNumberColumns = {kNumber, kFrequency, kSymbolRate, kVpid,
                                       kApid,   kPcr,       kTxt,        kChid};

// The spellings written and accepted for the List and Polarisation columns. The import compares
// them exactly, so other letter cases or added spaces are refused.
constexpr std::string_view kTv = "TV";
constexpr std::string_view kRadio = "Radio";
constexpr std::string_view kHorizontal = "H";
constexpr std::string_view kVertical = "V";

// Finds the field whose member pointer is the given flag and returns its name, which becomes the
// flag's column title. A flag with no such field gives an empty name.
std::string_view FlagName(std::uint8_t ChannelRecord::*flag) {
    for (const RecordField<ChannelRecord>& field : kChannelFields)
        if (const auto* member = std::get_if<std::uint8_t ChannelRecord::*>(&field.member);
            member && *member == flag)
            return field.name;
    return {};
}

// Follows the channel's transponder index into the transponder table and that transponder's
// satellite index into the satellite table, so the references must have been checked first. Number
// is the 1-based position in its own list: the channel at index 0 of the radio table is written as
// Radio, 1.
std::vector<std::string> ChannelRow(const ChannelDatabase& db, ChannelList list, int item,
                                    const ListTextConverter& text) {
    const ChannelRecord& channel = ChannelTableOf(db, list)[item];
    const TransponderRecord& transponder = db.TransponderTable[channel.TransponderIndex];
    const SatelliteRecord& satellite = db.SatelliteTable[transponder.SatelliteIndex];
    // Polarity 1 is written as H and every other value as V.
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
    // The flags follow in side-panel order, with any nonzero byte written as 1.
    for (const auto flag : kPanelFlagMembers)
        row.push_back(channel.*flag ? "1" : "0");
    return row;
}

// The columns a spreadsheet shows as numbers: the whole numbers and the flags.
bool IsNumberColumn(std::size_t column) {
    return column >= kFirstFlag ||
           std::ranges::find(kNumberColumns, column) != kNumberColumns.end();
}

SheetRow SheetRowOf(std::span<const std::string> fields, int line) {
    SheetRow row{line, {}};
    for (std::size_t column = 0; column < fields.size(); ++column)
        row.cells.push_back({fields[column], line > 1 && IsNumberColumn(column)});
    return row;
}

SheetRow TextRow(std::initializer_list<std::string> texts, int line) {
    SheetRow row{line, {}};
    for (const std::string& text : texts)
        row.cells.push_back({text, false});
    return row;
}

SheetTable ChannelSheet(const ChannelDatabase& db, ChannelList list,
                        const ListTextConverter& text) {
    SheetTable sheet{std::string(list == ChannelList::Tv ? kTv : kRadio),
                     {SheetRowOf(ChannelCsvHeader(), 1)}};
    for (int i = 0; i < ChannelTableOf(db, list).count(); ++i)
        sheet.rows.push_back(SheetRowOf(ChannelRow(db, list, i, text), i + 2));
    return sheet;
}

// The transponders and satellites, for reference: the import reads neither.
SheetTable TransponderSheet(const ChannelDatabase& db, const ListTextConverter& text) {
    SheetTable sheet{
        "Transponders",
        {TextRow({"Satellite", "Position", "Frequency", "Polarisation", "SymbolRate", "FEC"}, 1)}};
    for (const TransponderRecord& transponder : db.TransponderTable) {
        const SatelliteRecord& satellite = db.SatelliteTable[transponder.SatelliteIndex];
        const int line = static_cast<int>(sheet.rows.size()) + 1;
        sheet.rows.push_back(
            {line,
             {{text.toUtf8(satellite.Name.shown()), false},
              {PlaceText(PlaceOf(satellite)), false},
              {std::to_string(transponder.Freq), true},
              {std::string(transponder.Polarity == 1 ? kHorizontal : kVertical), false},
              {std::to_string(transponder.SR), true},
              {TransponderDetailsOf(transponder).FEC, false}}});
    }
    sheet.readOnly = true;
    return sheet;
}

SheetTable SatelliteSheet(const ChannelDatabase& db, const ListTextConverter& text) {
    SheetTable sheet{"Satellites", {TextRow({"Name", "Position"}, 1)}};
    for (const SatelliteRecord& satellite : db.SatelliteTable)
        sheet.rows.push_back(
            TextRow({text.toUtf8(satellite.Name.shown()), PlaceText(PlaceOf(satellite))},
                    static_cast<int>(sheet.rows.size()) + 1));
    sheet.readOnly = true;
    return sheet;
}

// The failure names the row's line, the column's header name, the field as the user wrote it, and
// the spellings that would have been accepted.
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

// Where each of the export's columns is in a file's rows. The header names
// each once, in any order and among columns of the user's own.
using ColumnPlaces = std::vector<std::size_t>;

// Maps each export column, by its index, to its position in the file's header. With a header of
// Name, List, Number, …, places[kList] is 1 and places[kName] is 0. A column missing from the
// header, or named twice, makes the whole header unreadable.
std::optional<ColumnPlaces> PlacesOfColumns(const std::vector<std::string>& header) {
    ColumnPlaces places;
    for (const std::string& name : ChannelCsvHeader()) {
        const auto found = std::ranges::find(header, name);
        if (found == header.end() || std::find(found + 1, header.end(), name) != header.end())
            return std::nullopt;
        places.push_back(static_cast<std::size_t>(found - header.begin()));
    }
    return places;
}

// A row of the file as the export's columns, in their order, its names
// without the CSV export's guard. A CSV row must have the header's length; a
// sheet leaves out the empty cells at a row's end, and what the user typed
// right of the header is no column.
Status InExportOrder(const CsvRow& fileRow, std::size_t headerLength, const ColumnPlaces& places,
                     RowSource source, CsvRow& row) {
    const std::size_t fields = fileRow.fields.size();
    // Only CSV rows must match the header's length. Sheet rows may be shorter, and a missing
    // trailing cell reads as an empty field below.
    if (source == RowSource::CsvFile && fields != headerLength)
        return Status::Failure(TextKey::CsvWrongFieldCount,
                               {Plain(fileRow.line), Plain(static_cast<long long>(fields)),
                                Plain(static_cast<long long>(headerLength))});
    row.line = fileRow.line;
    // The output row is reused across calls, so it is cleared before it is refilled.
    row.fields.clear();
    for (const std::size_t place : places)
        row.fields.push_back(place < fields ? fileRow.fields[place] : std::string());
    // The formula guard is stripped only from CSV names, since the sheet export writes names into
    // text cells without it.
    if (source == RowSource::CsvFile)
        for (const std::size_t column : {kName, kSatellite})
            row.fields[column] = WithoutFormulaGuard(row.fields[column]);
    return Status::Ok();
}

Status ReadRow(const CsvRow& row, const ListTextConverter& text, CsvReference& into) {
    // Every numeric column is parsed before any other check, so a row with both a bad number and a
    // bad list value reports the number. Numbers are stored by column index, which leaves the
    // non-numeric slots at zero.
    std::array<std::int32_t, kFirstFlag> numbers{};
    for (const std::size_t column : kNumberColumns) {
        const std::optional<std::int32_t> number = ParseInteger(row.fields[column]);
        if (!number)
            return Status::Failure(
                TextKey::CsvBadNumber,
                {Plain(row.line), Plain(ChannelCsvHeader()[column]), Native(row.fields[column])});
        numbers[column] = *number;
    }
    // Either returns true for the second spelling, so radio is true for Radio and horizontal is
    // true for H.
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
    // The matching key holds the satellite name and position, the frequency, the polarity as 1 for
    // H and 0 for V, the ChID and the four PIDs. Its name stays empty until the name converts.
    channel.key = {row.fields[kSatellite],
                   *place,
                   numbers[kFrequency],
                   static_cast<std::uint8_t>(*horizontal ? 1 : 0),
                   numbers[kChid],
                   {},
                   {numbers[kVpid], numbers[kApid], numbers[kPcr], numbers[kTxt]}};
    // Reads one 0-or-1 column per entry of channel.flags, starting at kFirstFlag, in header order.
    for (std::size_t f = 0; f < channel.flags.size(); ++f) {
        const std::optional<bool> set = Either(row.fields[kFirstFlag + f], "0", "1");
        if (!set)
            return BadValue(row, kFirstFlag + f, "0, 1");
        channel.flags[f] = *set ? 1 : 0;
    }
    // A name the data code page cannot hold leaves both the channel and its key without a name,
    // and its line is listed; the row is still read. The key takes the name as shown after it is
    // stored in the fixed-length string, so the key holds the same form as the list.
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
    // Built once, on the first call, and shared afterwards: the leading names followed by one name
    // per panel flag.
    static const std::vector<std::string> header = [] {
        std::vector<std::string> names(kLeadingColumns.begin(), kLeadingColumns.end());
        for (const auto flag : kPanelFlagMembers)
            names.emplace_back(FlagName(flag));
        return names;
    }();
    return header;
}

Status WriteChannelCsv(const ChannelDatabase& db, const ListTextConverter& text, char separator,
                       std::string& csv) {
    // Checked first because ChannelRow follows the channels' and transponders' indexes directly.
    if (Status valid = CheckReferences(db); !valid)
        return valid;
    // Replaces whatever csv held. The text starts with the UTF-8 mark, which tells spreadsheet
    // programs that the text is UTF-8.
    csv = kUtf8Bom;
    AppendCsvRow(csv, ChannelCsvHeader(), separator);
    // All TV rows come before all radio rows. Number restarts at 1 in each list, so List and
    // Number together identify a row.
    for (const ChannelList list : {ChannelList::Tv, ChannelList::Radio})
        for (int i = 0; i < ChannelTableOf(db, list).count(); ++i) {
            std::vector<std::string> row = ChannelRow(db, list, i, text);
            // Only the two free-text columns get the guard; the others hold numbers or fixed
            // spellings.
            for (const std::size_t column : {kName, kSatellite})
                row[column] = GuardedFromFormula(row[column]);
            AppendCsvRow(csv, row, separator);
        }
    return Status::Ok();
}

Status ChannelSheets(const ChannelDatabase& db, const ListTextConverter& text,
                     std::vector<SheetTable>& sheets) {
    if (Status valid = CheckReferences(db); !valid)
        return valid;
    sheets = {ChannelSheet(db, ChannelList::Tv, text), ChannelSheet(db, ChannelList::Radio, text),
              TransponderSheet(db, text), SatelliteSheet(db, text)};
    return Status::Ok();
}

Status ReadChannelRows(std::span<const CsvRow> rows, RowSource source,
                       const ListTextConverter& text, CsvReference& into) {
    // An empty file, or a first row that does not name every export column exactly once, is
    // refused with the header's line (1 when there are no rows).
    const std::optional<ColumnPlaces> places =
        rows.empty() ? std::nullopt : PlacesOfColumns(rows.front().fields);
    if (!places)
        return Status::Failure(TextKey::CsvWrongHeader,
                               {Plain(rows.empty() ? 1 : rows.front().line)});
    CsvRow row;
    // The rows after the header are read in file order and appended to into. The first failing row
    // stops the read, and the channels already appended stay in into.
    for (const CsvRow& fileRow : rows.subspan(1)) {
        if (Status status =
                InExportOrder(fileRow, rows.front().fields.size(), *places, source, row);
            !status)
            return status;
        if (Status status = ReadRow(row, text, into); !status)
            return status;
    }
    return Status::Ok();
}

Status ReadChannelCsv(std::string_view csv, const ListTextConverter& text, CsvReference& into) {
    // The mark is dropped before the UTF-8 test and the row split, so it does not end up in the
    // first header name.
    if (csv.starts_with(kUtf8Bom))
        csv.remove_prefix(kUtf8Bom.size());
    // A spreadsheet program that was not asked for UTF-8 saves in the
    // system's code page, which is the list's on the systems it is used on.
    const bool inListCodePage = !IsUtf8(csv);
    // Only text that is not UTF-8 is converted, and it is converted once as a whole; UTF-8 text is
    // split as it is.
    const std::string converted = inListCodePage ? text.toUtf8(csv) : std::string();
    std::vector<CsvRow> rows;
    CsvReference reference;
    // ReadCsvRows also reports the separator it found, which is kept for the import summary.
    if (Status read = ReadCsvRows(inListCodePage ? converted : csv, rows, reference.separator);
        !read)
        return read;
    reference.inListCodePage = inListCodePage;
    if (Status read = ReadChannelRows(rows, RowSource::CsvFile, text, reference); !read)
        return read;
    // into is replaced only after every row has read, so a refused file leaves the caller's
    // reference unchanged.
    into = std::move(reference);
    return Status::Ok();
}

Status ReadChannelSheets(std::span<const SheetTable> sheets, const ListTextConverter& text,
                         CsvReference& into) {
    CsvReference reference;
    bool found = false;
    for (const SheetTable& sheet : sheets) {
        // An empty sheet has no header and is skipped before any conversion.
        if (sheet.rows.empty())
            continue;
        std::vector<CsvRow> rows;
        for (const SheetRow& sheetRow : sheet.rows) {
            // Each cell's text becomes a field. The sheet's own line number is kept, so messages
            // point at the spreadsheet's row.
            CsvRow& row = rows.emplace_back(CsvRow{sheetRow.line, {}});
            for (const SheetCell& cell : sheetRow.cells)
                row.fields.push_back(cell.text);
        }
        // Sheets without the channels' header are the user's own, or the
        // transponders and satellites.
        if (!PlacesOfColumns(rows.front().fields))
            continue;
        // Channels from every channel sheet build up in one reference, whichever list the sheet is
        // named for, because each row names its own list.
        found = true;
        if (Status read = ReadChannelRows(rows, RowSource::Sheet, text, reference); !read)
            return Status::Failure(TextKey::SheetRefused,
                                   {Native(sheet.name), Nested(read.failure())});
    }
    if (!found)
        return Status::Failure(TextKey::SheetWithoutChannels);
    into = std::move(reference);
    return Status::Ok();
}

} // namespace kavrelix
