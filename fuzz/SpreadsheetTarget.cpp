// A workbook as the spreadsheet import reads it: any bytes are refused as
// unreadable, with a printable reason and the tables left as they were, or
// read within the reader's limits. What was read, written again as .xlsx,
// reads back the same: sheets, lines, cells and texts, and numbers as close
// as the file keeps them.
//
// libzip checks every part's CRC, so a changed byte inside a zip reaches no
// XML. An input that is no zip is therefore made one part of a small
// workbook: its first byte picks the part, the rest is the part's text.
#include "FuzzTarget.h"
#include "model/texts/TextKey.h"
#include "platform/LibrarySheetCodec.h"
#include "platform/OrcusWorkbookReader.h"
#include "platform/WorkbookRepack.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace kavrelix;
using fuzz::Require;

namespace {

const LibrarySheetCodec kCodec;

// Its parts name their sheets and strings as LibreOffice's channels.xlsx
// does, so that the seeds' parts fit in.
constexpr const char* kXlsxParts[][2] = {
    {"[Content_Types].xml",
     R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="xml" ContentType="application/xml"/><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>)"},
    {"_rels/.rels",
     R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
    {"xl/_rels/workbook.xml.rels",
     R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/><Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)"},
    {"xl/worksheets/sheet2.xml",
     R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="s"><v>7</v></c><c r="B1" t="s"><v>8</v></c><c r="C1"><v>45296.75</v></c></row></sheetData></worksheet>)"},
    {"xl/workbook.xml",
     R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Kanały" sheetId="1" r:id="rId2"/><sheet name="Notes" sheetId="2" r:id="rId3"/></sheets></workbook>)"},
    {"xl/sharedStrings.xml",
     R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="9" uniqueCount="9"><si><t>Nazwa</t></si><si><t xml:space="preserve"> 007 </t></si><si><t>Żółć ąęśń</t></si><si><t>_x005F_x0041_</t></si><si><t>a_x000D_b</t></si><si><t>007</t></si><si><t>=SUM(A1:A2)</t></si><si><r><rPr><b/></rPr><t>Rich</t></r><r><t xml:space="preserve"> text</t></r></si><si><t xml:space="preserve"> lead space</t></si></sst>)"},
    {"xl/worksheets/sheet1.xml",
     R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1"><v>19.2</v></c></row><row r="3"><c r="B3" t="s"><v>2</v></c><c r="C3" t="str"><f>A1</f><v>Nazwa</v></c><c r="D3" t="b"><v>1</v></c><c r="E3" t="inlineStr"><is><t>inline</t></is></c><c r="F3" t="s"><v>3</v></c><c r="G3" t="s"><v>4</v></c></row></sheetData></worksheet>)"},
};
// The workbook, its strings and its sheet: the last three parts.
constexpr std::size_t kReplaceableParts = 3;

// An .xlsx workbook with one of its last parts replaced by `text`, or an .ods
// one with `text` as its content.
std::string SmallWorkbook(std::uint8_t choice, std::string_view text) {
    const std::size_t picked = choice % (kReplaceableParts + 1);
    if (picked == kReplaceableParts)
        return StoredZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                          {"content.xml", std::string(text)}});
    const std::size_t replaced = std::size(kXlsxParts) - kReplaceableParts + picked;
    std::vector<ZipPart> parts;
    for (std::size_t i = 0; i < std::size(kXlsxParts); ++i)
        parts.push_back({kXlsxParts[i][0], i == replaced ? std::string(text) : kXlsxParts[i][1]});
    return StoredZip(parts);
}

double ValueOf(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// libxlsxwriter writes 16 significant digits and orcus reads them a few
// units in the last place off; past about 1e±300 orcus reads 0 or infinity.
bool KeptClose(double value) {
    return value == 0 || (std::fabs(value) >= 1e-290 && std::fabs(value) <= 1e290);
}

bool AllNumbersKeptClose(const std::vector<SheetTable>& tables) {
    for (const SheetTable& sheet : tables)
        for (const SheetRow& row : sheet.rows)
            for (const SheetCell& cell : row.cells)
                if (cell.number && !KeptClose(ValueOf(cell.text)))
                    return false;
    return true;
}

bool SameCell(const SheetCell& read, const SheetCell& written) {
    if (read.number != written.number)
        return false;
    if (!written.number)
        return read.text == written.text;
    const double wanted = ValueOf(written.text);
    return std::fabs(ValueOf(read.text) - wanted) <= 1e-14 * std::fabs(wanted);
}

bool SameTables(const std::vector<SheetTable>& read, const std::vector<SheetTable>& written) {
    if (read.size() != written.size())
        return false;
    for (std::size_t s = 0; s < read.size(); ++s) {
        const auto& readRows = read[s].rows;
        const auto& writtenRows = written[s].rows;
        if (read[s].name != written[s].name || readRows.size() != writtenRows.size())
            return false;
        for (std::size_t r = 0; r < readRows.size(); ++r) {
            if (readRows[r].line != writtenRows[r].line ||
                !std::equal(readRows[r].cells.begin(), readRows[r].cells.end(),
                            writtenRows[r].cells.begin(), writtenRows[r].cells.end(), SameCell))
                return false;
        }
    }
    return true;
}

// Rows in order within the limits, each ending on a cell that shows
// something.
bool WithinLimits(const std::vector<SheetTable>& tables) {
    for (const SheetTable& sheet : tables) {
        int previous = 0;
        for (const SheetRow& row : sheet.rows) {
            if (row.line <= previous || row.line > kMaxSheetRows || row.cells.empty() ||
                row.cells.size() > std::size_t(kMaxSheetColumns) || row.cells.back().text.empty())
                return false;
            previous = row.line;
        }
    }
    return true;
}

bool PrintableReason(const Status& status) {
    const auto& parts = status.failure().parts;
    return parts.size() == 1 && !parts[0].bytes.empty() &&
           std::all_of(parts[0].bytes.begin(), parts[0].bytes.end(),
                       [](char c) { return c >= 0x20 && c <= 0x7E; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string workbook(input);
    if (!input.starts_with("PK")) {
        fuzz::FuzzInput choices(data, size);
        const std::uint8_t choice = choices.byte();
        workbook = SmallWorkbook(choice, choices.restText());
    }
    const std::vector<SheetTable> before = {{"before", {{1, {{"x", false}}}}}};
    std::vector<SheetTable> read = before;
    const Status decoded = kCodec.decode(
        {reinterpret_cast<const std::uint8_t*>(workbook.data()), workbook.size()}, read);
    if (!decoded.ok()) {
        Require(decoded.failure().key == TextKey::SheetUnreadable, "a refusal says unreadable");
        Require(PrintableReason(decoded), "with a printable reason");
        Require(SameTables(read, before), "and leaves the tables as they were");
        return 0;
    }
    Require(WithinLimits(read), "what is read keeps the reader's limits");

    std::vector<std::uint8_t> written;
    const Status encoded = kCodec.encodeXlsx(read, written);
    if (!encoded.ok()) {
        // Names and texts that no .xlsx file may hold.
        Require(encoded.failure().key == TextKey::SheetNotMade, "a refused write says so");
        Require(PrintableReason(encoded), "with a printable reason");
        return 0;
    }
    std::vector<SheetTable> again;
    const Status reread = kCodec.decode(written, again);
    if (!AllNumbersKeptClose(read))
        return 0;
    Require(reread.ok(), "a written workbook reads back");
    Require(SameTables(again, read), "as it was read");
    return 0;
}
