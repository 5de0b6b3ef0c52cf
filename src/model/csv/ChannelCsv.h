#pragma once

#include "model/csv/CsvText.h"
#include "model/ops/ReferenceOrder.h"
#include "model/sheets/SheetTable.h"
#include "model/tables/ChannelDatabase.h"
#include "model/texts/ListTextConverter.h"
#include "model/texts/Status.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavrelix {

// The export of the TV and radio lists for spreadsheet programs, and its
// reading back after the user reordered rows and changed names and flags.

// The column names, in order: the channel and its transponder, then the ten
// flags by their field names in the order of the side panel.
const std::vector<std::string>& ChannelCsvHeader();

// The UTF-8 mark, the header, then a row per TV channel and per radio channel,
// fields separated by `separator`. Names are decoded from the data code page;
// one a spreadsheet would take for a formula is guarded. Refused when the list
// breaks a reference.
Status WriteChannelCsv(const ChannelDatabase& db, const ListTextConverter& text, char separator,
                       std::string& csv);

// The same rows as sheets "TV" and "Radio", numbers as number cells, and the
// transponders and satellites as two more sheets for reference.
Status ChannelSheets(const ChannelDatabase& db, const ListTextConverter& text,
                     std::vector<SheetTable>& sheets);

// The rows of an exported file as a reference for the list's channels.
struct CsvReference {
    std::vector<ReferenceChannel> channels;
    // Rows whose name the data code page cannot hold; their channels keep theirs.
    std::vector<int> unencodableNameLines;
    char separator = ',';        // of a CSV file
    bool inListCodePage = false; // a CSV file not in UTF-8, read in the data code page
};

// Where rows come from. A CSV row is as long as its header and its names may
// carry the export's formula guard; a sheet's row ends at its last cell that
// is not empty, and its text cells hold the names as they are.
enum class RowSource { CsvFile, Sheet };

// Reads the header and the rows after it. The header names each of the
// export's columns once, in any order, among others that are not read.
// Refused with its line: another header, a row of another length, or a list,
// number, position, polarisation or flag that does not read.
Status ReadChannelRows(std::span<const CsvRow> rows, RowSource source,
                       const ListTextConverter& text, CsvReference& into);

// Reads an exported CSV file, in UTF-8 or else the data code page, its
// separator found from the header.
Status ReadChannelCsv(std::string_view csv, const ListTextConverter& text, CsvReference& into);

// Reads every sheet with the channels' header, in the workbook's order; the
// others are passed over. Refused when no sheet has it, or with the sheet
// and line of a row that does not read.
Status ReadChannelSheets(std::span<const SheetTable> sheets, const ListTextConverter& text,
                         CsvReference& into);

} // namespace kavrelix
