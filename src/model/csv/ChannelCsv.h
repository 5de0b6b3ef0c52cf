#pragma once

#include "model/ops/ReferenceOrder.h"
#include "model/tables/ChannelDatabase.h"
#include "model/texts/ListTextConverter.h"
#include "model/texts/Status.h"

#include <string>
#include <string_view>
#include <vector>

namespace kavrelix {

// The export of the TV and radio lists for spreadsheet programs, and its
// reading back after the user reordered rows and changed names and flags.

// The column names, in order: the channel and its transponder, then the ten
// flags by their field names in the order of the side panel.
const std::vector<std::string>& ChannelCsvHeader();

// The UTF-8 mark, the header, then a row per TV channel and per radio channel.
// Names are decoded from the data code page. Refused when the list breaks a
// reference.
Status WriteChannelCsv(const ChannelDatabase& db, const ListTextConverter& text, std::string& csv);

// The rows of an exported file as a reference for the list's channels.
struct CsvReference {
    std::vector<ReferenceChannel> channels;
    // Rows whose name the data code page cannot hold; their channels keep theirs.
    std::vector<int> unencodableNameLines;
};

// Reads an exported file. Refused with its line: a header other than the
// export's, a row of another length, or a list, number, position,
// polarisation or flag that does not read.
Status ReadChannelCsv(std::string_view csv, const ListTextConverter& text, CsvReference& into);

} // namespace kavrelix
