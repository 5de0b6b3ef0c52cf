/*
 * Tests for CsvFlows, which links a ListDocument, prompts, a text converter, a file store and a
 * sheet codec. Most tests export the six-channel list, edit the rows as a user or a spreadsheet
 * would, and import them again. They then check the document's tables, the summary message,
 * ListChanged and the undo history. Reference lists, given as a list file or as CSV, reorder the
 * channels by matching transponders. Workbooks go through the fake sheet codec to the same import.
 * Failed files must leave the document without changes and without undo steps.
 */
#include "model/csv/CsvFlows.h"

#include "FakePrompts.h"
#include "FakeSheetCodec.h"
#include "Latin1Text.h"
#include "SmallChannelList.h"
#include "TempDir.h"
#include "model/csv/CsvText.h"
#include "model/listfile/ListFileCodec.h"
#include "model/texts/TextKey.h"
#include "platform/DiskFileStore.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

using testing::FakePrompts;
using testing::FakeSheetCodec;
using testing::Latin1Text;
using testing::SmallChannelList;
using testing::TempDir;

// Reads a whole file through DiskFileStore, up to kMaxCsvFileSize bytes, and returns the bytes as
// a string. A failed read is recorded as a test failure, and the function still returns what it
// holds.
std::string FileText(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(DiskFileStore().read(path, kMaxCsvFileSize, bytes));
    return {bytes.begin(), bytes.end()};
}

// Writes the text's bytes unchanged, so tests can place bytes that are not UTF-8 in a file.
void WriteText(const std::string& path, std::string_view text) {
    ASSERT_TRUE(DiskFileStore().write(
        path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
}

class CsvFlowsTest : public ::testing::Test {
protected:
    // Each test starts from the small list loaded as small.cch, unchanged and with no undo steps.
    CsvFlowsTest() { document.replaceList(SmallChannelList(), "small.cch", false); }

    // The exported rows, header first, as a spreadsheet program shows them.
    std::vector<std::vector<std::string>> exportedRows() {
        // Writes out.csv with commas and parses it back. Row 0 is the header, rows 1 to 4 are the
        // TV channels and rows 5 and 6 are the radio channels.
        EXPECT_TRUE(flows.WriteCsvFile(dir.file("out.csv"), ','));
        std::vector<CsvRow> rows;
        char separator = 0;
        EXPECT_TRUE(ReadCsvRows(FileText(dir.file("out.csv")), rows, separator));
        std::vector<std::vector<std::string>> fields;
        for (CsvRow& row : rows)
            fields.push_back(std::move(row.fields));
        return fields;
    }

    // Same layout as an export: the UTF-8 mark, then comma-separated rows, with no header added.
    std::string csvOf(const std::vector<std::vector<std::string>>& rows) {
        std::string csv(kUtf8Bom);
        for (const auto& row : rows)
            AppendCsvRow(csv, row, ',');
        return csv;
    }

    TempDir dir;
    ListDocument document;
    FakePrompts prompts;
    Latin1Text text;
    DiskFileStore disk;
    FakeSheetCodec sheets;
    // flows holds references to the members above it. Members are built in declaration order, so
    // they must stay declared before it.
    CsvFlows flows{document, prompts, text, disk, sheets};
};

TEST_F(CsvFlowsTest, RowsReorderedAndRenamedInTheFileComeBackAsOneUndoStep) {
    const auto original = std::make_unique<ChannelDatabase>(document.tables());
    auto rows = exportedRows();
    ASSERT_EQ(rows.size(), 7u);
    // Dup B before Dup A (the same channel ID on the same transponder: the
    // exported number tells them apart), Eurosport renamed with a comma and
    // a quote, TVP 1 put in the news group, radio swapped, a row of a
    // channel the list does not have, and no row for TVP 1's neighbour.
    rows[2][2] = "Euro, \"1\" \xC3\xA9";
    // Column 15 is News.
    rows[1][15] = "1";
    std::vector<std::string> stranger = rows[5];
    stranger[13] = "777";
    const std::vector<std::vector<std::string>> edited = {rows[0], rows[4],  rows[2], rows[1],
                                                          rows[6], stranger, rows[5]};
    WriteText(dir.file("in.csv"), csvOf(edited));

    Message summary;
    ASSERT_TRUE(flows.ImportCsvFile(dir.file("in.csv"), summary));
    EXPECT_EQ(summary.builtIn(),
              "5 of 6 lines of the CSV file matched a channel; the channels took their order, "
              "names and flags.\nLine that matches no channel: 6.\nNames changed: 1, "
              "channels moved: 5, flags changed: 1.\nFields are separated by commas.");

    // The expected order follows the file: Dup B, Eurosport and TVP 1, then Dup A, which has no
    // row and so follows at the end. Moves count as 5: three TV channels change places and both
    // radio channels swap.
    auto expected = std::make_unique<ChannelDatabase>(*original);
    const ChannelRecordTable& tv = original->TvTable;
    expected->TvTable.assign(std::vector{tv[3], tv[1], tv[0], tv[2]});
    // The stored name is in the list's code page, so the two-byte UTF-8 sequence in the file
    // becomes one byte.
    expected->TvTable[1].Nazwa.assign("Euro, \"1\" \xE9");
    expected->TvTable[2].News = 1;
    expected->RadioTable.assign(std::vector{original->RadioTable[1], original->RadioTable[0]});
    EXPECT_EQ(document.tables().TvTable, expected->TvTable);
    EXPECT_EQ(document.tables().RadioTable, expected->RadioTable);
    // Only the channel tables are reordered; transponders stay as they were.
    EXPECT_EQ(document.tables().TransponderTable, original->TransponderTable);
    EXPECT_TRUE(document.ListChanged());

    // A single undo takes back order, names and flags together, and no further step remains.
    ASSERT_TRUE(document.undo());
    EXPECT_FALSE(document.canUndo());
    EXPECT_EQ(document.tables().TvTable, original->TvTable);
    EXPECT_EQ(document.tables().RadioTable, original->RadioTable);
}

// Importing the unchanged export matches every line and changes nothing. It adds no undo step and
// leaves ListChanged false.
TEST_F(CsvFlowsTest, AnUneditedExportChangesNothing) {
    const auto original = std::make_unique<ChannelDatabase>(document.tables());
    ASSERT_TRUE(flows.WriteCsvFile(dir.file("out.csv"), ','));
    Message summary;
    ASSERT_TRUE(flows.ImportCsvFile(dir.file("out.csv"), summary));
    EXPECT_EQ(summary.builtIn(), "6 of 6 lines of the CSV file matched a channel; the channels "
                                 "took their order, names and flags.\nNames changed: 0, channels "
                                 "moved: 0, flags changed: 0.\nFields are separated by commas.");
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.ListChanged());
    EXPECT_EQ(document.tables().TvTable, original->TvTable);
}

TEST_F(CsvFlowsTest, ADamagedFileIsRefusedAndChangesNothing) {
    auto rows = exportedRows();
    rows[3][5] = "11778 MHz";
    WriteText(dir.file("bad.csv"), csvOf(rows));
    // One answer for each of the two open dialogs below: the CSV import and the reference-order
    // import.
    prompts.openFileAnswers = {dir.file("bad.csv"), dir.file("bad.csv")};
    flows.ImportCsv();
    flows.ApplyReferenceOrder();
    ASSERT_EQ(prompts.errors.size(), 2u);
    EXPECT_EQ(prompts.errors[0],
              "The CSV file \"" + dir.file("bad.csv") +
                  "\" cannot be imported; nothing was changed. Line 4, "
                  "column Frequency: \"11778 MHz\" is not a valid whole number.");
    // The same file, refused as a reference list, gives a second error with its own wording.
    EXPECT_NE(prompts.errors[1].find("cannot serve as a reference list"), std::string::npos);
    EXPECT_TRUE(prompts.informations.empty());
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.ListChanged());
}

// A reference list written as a list file. Its order is applied to channels whose transponders
// match. The others keep their present order after the matched ones.
TEST_F(CsvFlowsTest, AReferenceListOrdersByItsTransponders) {
    auto reference = SmallChannelList();
    // The reference's Astra transponder is 2 MHz off, its Thor transponder
    // has the other polarisation: the channel there matches nothing.
    reference->TransponderTable[0].Freq -= 2;
    reference->TransponderTable[2].Polarity = 0;
    // The reference orders Eurosport before TVP 1 and holds only the first radio channel.
    reference->TvTable.assign(std::vector{reference->TvTable[1], reference->TvTable[0]});
    reference->TvTable[0].Nazwa.assign("Eurosport 1");
    reference->RadioTable.assign(std::vector{reference->RadioTable[0]});
    const std::vector<std::uint8_t> file = EncodeListFile(*reference);
    ASSERT_TRUE(DiskFileStore().write(dir.file("reference.cch"), file));

    prompts.openFileAnswers = {dir.file("reference.cch")};
    flows.ApplyReferenceOrder();
    // Two of six match: Eurosport, though its transponder is 2 MHz off, and TVP 1. Each takes the
    // reference's order and name.
    ASSERT_TRUE(prompts.errors.empty()) << prompts.errors[0];
    EXPECT_EQ(prompts.informations,
              std::vector<std::string>{
                  "Channels that match channels of the reference list: 2 of 6; they took their "
                  "order, names and flags, and the others follow in their present order."});
    const ChannelDatabase& tables = document.tables();
    EXPECT_EQ(tables.TvTable[0].Nazwa.shown(), "Eurosport 1");
    EXPECT_EQ(tables.TvTable[1].Nazwa.shown(), "TVP 1");
    EXPECT_EQ(tables.TvTable[2].Nazwa.shown(), "Dup A");
    // The radio channel keeps its name because its Thor transponder's polarisation differs in the
    // reference.
    EXPECT_EQ(tables.RadioTable[0].Nazwa.shown(), "Radio \xE9");
    // The whole reordering is one undo step.
    ASSERT_TRUE(document.undo());
    EXPECT_FALSE(document.canUndo());
}

// An exported CSV can serve as a reference too: only Jazz and the other radio row are given, Jazz
// first.
TEST_F(CsvFlowsTest, AnExportedFileIsAReferenceToo) {
    auto rows = exportedRows();
    // The exported rows with Jazz first; a reference file may be another
    // list's, so the satellite's name does not count.
    rows[6][3] = "Hot Bird";
    WriteText(dir.file("reference.csv"), csvOf({rows[0], rows[6], rows[5]}));
    Message summary;
    // ApplyReferenceFile summarises the match the same way as the list-file reference above: 2 of
    // 6 matched.
    ASSERT_TRUE(flows.ApplyReferenceFile(dir.file("reference.csv"), summary));
    EXPECT_EQ(summary.builtIn(), "Channels that match channels of the reference list: 2 of 6; "
                                 "they took their order, names and flags, and the others "
                                 "follow in their present order.");
    EXPECT_EQ(document.tables().RadioTable[0].Nazwa.shown(), "Jazz");
}

// What spreadsheet programs make of an export: semicolons, the system's code
// page, names that look like numbers or formulas read as values.
TEST_F(CsvFlowsTest, NamesASpreadsheetConvertedKeepTheirsAndTheSummarySaysSo) {
    // Names a spreadsheet would read as a number or a formula.
    document.edit([](ChannelDatabase& db) {
        db.TvTable[0].Nazwa.assign("007");
        db.TvTable[1].Nazwa.assign("=SUM(A1:A2)");
        db.TvTable[2].Nazwa.assign("1E5");
        db.RadioTable[0].Nazwa.assign("-5");
        return Status::Ok();
    });
    const auto before = std::make_unique<ChannelDatabase>(document.tables());
    auto rows = exportedRows();
    // The export puts an apostrophe before names starting with = or -, which a spreadsheet then
    // keeps as text.
    EXPECT_EQ(rows[2][2], "'=SUM(A1:A2)");
    EXPECT_EQ(rows[5][2], "'-5");
    // Mimic what the spreadsheet did to the three TV names that lost their text: the leading zeros
    // dropped, the formula's result, and the exponent expanded.
    rows[1][2] = "7";
    rows[2][2] = "0";
    rows[3][2] = "100000";
    rows[4][2] = "Dup \xC3\xA9"; // a real rename, in Windows-1250 below
    std::string csv;
    for (const auto& row : rows)
        AppendCsvRow(csv, row, ';');
    // Each two-byte UTF-8 sequence becomes its one-byte Windows-1250 form, so the file is no
    // longer valid UTF-8. The summary says the file was read in the list's code page.
    for (std::size_t at; (at = csv.find("\xC3\xA9")) != std::string::npos;)
        csv.replace(at, 2, "\xE9");
    WriteText(dir.file("in.csv"), csv);

    Message summary;
    ASSERT_TRUE(flows.ImportCsvFile(dir.file("in.csv"), summary));
    EXPECT_EQ(summary.builtIn(),
              "6 of 6 lines of the CSV file matched a channel; the channels took their order, "
              "names and flags.\nNames changed: 1, channels moved: 0, flags changed: 0.\n3 names "
              "changed by the spreadsheet were kept; lines: 2, 3, 4.\nFields are separated by "
              "semicolons.\nThe file is not in UTF-8; it was read in the list's code page.");
    auto expected = std::make_unique<ChannelDatabase>(*before);
    expected->TvTable[3].Nazwa.assign("Dup \xE9");
    EXPECT_EQ(document.tables().TvTable, expected->TvTable);
    EXPECT_EQ(document.tables().RadioTable, expected->RadioTable);
}

TEST_F(CsvFlowsTest, TheExportOffersTheSeparatorAndTakesTheOneChosen) {
    prompts.saveFileAnswers = {dir.file("out.csv")};
    // The current separator ';' is offered as type 1. Answer 2 picks tabs, and ExportCsv writes
    // the choice back into separator.
    prompts.saveTypeAnswers = {2};
    char separator = ';';
    flows.ExportCsv(separator);
    EXPECT_EQ(prompts.offeredTypes, std::vector<int>{1});
    EXPECT_EQ(separator, '\t');
    const std::string csv = FileText(dir.file("out.csv"));
    EXPECT_TRUE(csv.starts_with(std::string(kUtf8Bom) + "List\tNumber\tName\t")) << csv;
    EXPECT_TRUE(prompts.errors.empty());
}

// The workbook has TV and Radio sheets that can be edited and read-only Transponders and
// Satellites sheets. The number and flag cells are marked true in the second SheetCell member, and
// the name cell false.
TEST_F(CsvFlowsTest, AWorkbookComesBackThroughTheSameImport) {
    ASSERT_TRUE(flows.WriteSheetFile(dir.file("out.xlsx")));
    std::vector<SheetTable>& workbook = sheets.workbook;
    ASSERT_EQ(workbook.size(), 4u);
    EXPECT_EQ(workbook[0].name, "TV");
    EXPECT_EQ(workbook[1].name, "Radio");
    EXPECT_EQ(workbook[2].name, "Transponders");
    EXPECT_EQ(workbook[3].name, "Satellites");
    EXPECT_FALSE(workbook[0].readOnly || workbook[1].readOnly);
    EXPECT_TRUE(workbook[2].readOnly && workbook[3].readOnly);
    const SheetRow& first = workbook[0].rows.at(1);
    EXPECT_EQ(first.cells.at(1), (SheetCell{"1", true}));
    EXPECT_EQ(first.cells.at(2), (SheetCell{"TVP 1", false}));
    EXPECT_EQ(first.cells.at(23), (SheetCell{"0", true}));
    // Radio before TV, the two radio rows swapped, and a column of the
    // user's own, empty but in one row, whose empty cells a spreadsheet
    // leaves out.
    std::swap(workbook[0], workbook[1]);
    std::swap(workbook[0].rows[1].cells, workbook[0].rows[2].cells);
    // A header cell for a user's column, with a value in only one row; the other rows are left
    // shorter, as a spreadsheet saves them.
    workbook[1].rows[0].cells.push_back({"Note", false});
    workbook[1].rows[2].cells.push_back({"mine", false});
    // After the swap workbook[1] is the TV sheet, and row 1, cell 2 is TVP 1's name.
    workbook[1].rows[1].cells[2].text = "TVP Jeden";
    const auto before = std::make_unique<ChannelDatabase>(document.tables());

    Message summary;
    const Status imported = flows.ImportSheetFile(dir.file("out.xlsx"), summary);
    ASSERT_TRUE(imported) << imported.failure().builtIn();
    EXPECT_EQ(summary.builtIn(), "6 of 6 rows of the spreadsheet matched a channel; the "
                                 "channels took their order, names and flags.\nNames changed: "
                                 "1, channels moved: 2, flags changed: 0.");
    EXPECT_EQ(document.tables().TvTable[0].Nazwa.shown(), "TVP Jeden");
    EXPECT_EQ(document.tables().RadioTable[0], before->RadioTable[1]);
}

TEST_F(CsvFlowsTest, AWorkbookWithoutTheChannelsIsRefusedAndChangesNothing) {
    ASSERT_TRUE(flows.WriteSheetFile(dir.file("out.xlsx")));
    // Dropping the first two sheets removes TV and Radio. A second file holds bytes that are not a
    // workbook at all.
    sheets.workbook.erase(sheets.workbook.begin(), sheets.workbook.begin() + 2);
    WriteText(dir.file("junk.xlsx"), "PK junk");
    for (const char* file : {"out.xlsx", "junk.xlsx"}) {
        Message summary;
        const Status status = flows.ImportSheetFile(dir.file(file), summary);
        ASSERT_FALSE(status) << file;
        // Both are refused with the same key, and neither leaves an undo step.
        EXPECT_EQ(status.failure().key, TextKey::SheetFileRefused);
    }
    EXPECT_FALSE(document.canUndo());
}

TEST_F(CsvFlowsTest, AFailedExportIsReported) {
    // The folder does not exist, so the write fails and the error names the path.
    prompts.saveFileAnswers = {dir.file("missing-folder/out.csv")};
    char separator = ';';
    flows.ExportCsv(separator);
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_NE(prompts.errors[0].find("missing-folder"), std::string::npos);
}

} // namespace
} // namespace kavrelix
