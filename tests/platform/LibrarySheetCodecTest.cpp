/*
 * Tests a codec that writes tables of text and number cells to .xlsx bytes and reads .xlsx or .ods
 * bytes back into tables. The small helpers build cells, load fixture files, and encode or decode
 * with a recorded expectation, so each test reads as a chain such as Decoded(Encoded(tables)).
 * Results are compared through Shown, which prints the tables as one text. The tests cover round
 * trips, how numbers are spelled when read back, refused input that must leave the output
 * untouched, the sheet XML that libxlsxwriter writes, workbooks saved by LibreOffice, and a locale
 * whose decimal separator is a comma.
 */
#include "platform/LibrarySheetCodec.h"

#include "TempDir.h"
#include "model/texts/TextKey.h"
#include "platform/WorkbookRepack.h"

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>
#include <sstream>
#include <string>

namespace kavrelix {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Tables = std::vector<SheetTable>;

// A cell whose second member is false, so it is kept as text; Shown prints it without the # mark.
SheetCell Text(std::string text) {
    return {std::move(text), false};
}
// A cell whose second member is true, so its text is to be written as a numeric value; Shown
// prints it with a leading #.
SheetCell Number(std::string text) {
    return {std::move(text), true};
}

// The tables as one text, so that a difference shows where it is.
std::string Shown(const Tables& tables) {
    std::ostringstream shown;
    for (const SheetTable& sheet : tables) {
        shown << "sheet \"" << sheet.name << "\"\n";
        for (const SheetRow& row : sheet.rows) {
            // The row's own line number is printed, so a row moved to another line, or a skipped
            // line such as 4 in the first test, changes the text.
            shown << row.line << ':';
            for (const SheetCell& cell : row.cells)
                shown << ' ' << (cell.number ? "#" : "") << '"' << cell.text << '"';
            shown << '\n';
        }
    }
    return shown.str();
}

Bytes FileBytes(const std::string& name) {
    // If the fixture is missing, the expectation fails but empty bytes are still returned, so the
    // decode that follows fails too instead of crashing.
    std::ifstream in(std::string(KAVRELIX_TEST_DATA) + "/sheets/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    // The stream is binary and read byte by byte, so NUL bytes and line ends reach the decoder
    // unchanged.
    return {std::istreambuf_iterator<char>(in), {}};
}

Bytes Encoded(const Tables& tables) {
    Bytes bytes;
    // A failure is only recorded, not fatal, so the caller goes on with whatever bytes were
    // produced.
    const Status written = LibrarySheetCodec().encodeXlsx(tables, bytes);
    EXPECT_TRUE(written.ok()) << written.message();
    return bytes;
}

Tables Decoded(const Bytes& bytes) {
    Tables tables;
    const Status read = LibrarySheetCodec().decode(bytes, tables);
    EXPECT_TRUE(read.ok()) << read.message();
    return tables;
}

TEST(LibrarySheetCodecTest, TablesComeBackAsTheyWereWritten) {
    const Tables tables = {
        {"Kanały",
         {
             {1, {Text("Nazwa"), Text("Częstotliwość"), Text("Pozycja"), Text("Uwagi")}},
             {2, {Text("Żółć ąęśń"), Number("11778"), Number("19.2"), Text("007")}},
             {3, {Text("1E5"), Number("27500"), Number("-5"), Text("=SUM(A1:A2)")}},
             {5, {Text("-5"), {}, {}, Text("@x")}},
             {6, {Text(" lead space"), Number("0"), Number("7"), Text("trail ")}},
             {7, {Text("a\tb\nc"), Text("a\r\nb"), Text("\x01 bell \x07"), Text("_x0041_")}},
         }},
        {"Puste", {}},
        {"A", {{1, {{}, Text("B1 alone")}}}},
    };
    EXPECT_EQ(Shown(Decoded(Encoded(tables))), Shown(tables));
}

TEST(LibrarySheetCodecTest, NumbersReadBackInTheirShortestSpelling) {
    const struct {
        const char* written;
        const char* read;
    } cases[] = {
        {"1E5", "100000"},
        {"19.20", "19.2"},
        {"007", "7"},
        {"-0", "0"},
        {"0.0001", "1e-04"},
        // Whole numbers are spelled out as long as a double holds them exactly.
        {"9007199254740992", "9007199254740992"},
        {"1e20", "1e+20"},
    };
    // Each number is written alone in a one-cell sheet, and the decoder's spelling is compared,
    // e.g. "19.20" reads back as "19.2" and "-0" as "0".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const Tables read = Decoded(Encoded({{"S", {{1, {Number(c.written)}}}}}));
        ASSERT_EQ(read.size(), 1u);
        ASSERT_EQ(read[0].rows.size(), 1u);
        EXPECT_EQ(read[0].rows[0].cells, std::vector{Number(c.read)});
    }
}

TEST(LibrarySheetCodecTest, WhatNoWorkbookCanHoldIsRefusedAndNothingWritten) {
    // 32768 characters is one past the 32767 that a workbook cell can hold.
    const std::string tooLongText(32768, 'x');
    // With 16385 cells, the last one falls in column 16385, one past the 16384 columns of a sheet.
    std::vector<SheetCell> pastTheLastColumn(16385);
    pastTheLastColumn.back() = Text("x");
    const struct {
        const char* what;
        Tables tables;
    } cases[] = {
        {"no sheet", {}},
        {"a name too long", {{std::string(32, 'n'), {}}}},
        {"a name with a colon", {{"a:b", {}}}},
        {"a name starting with an apostrophe", {{"'a", {}}}},
        {"a name used twice", {{"Lista", {}}, {"LISTA", {}}}},
        {"no name", {{"", {}}}},
        {"a name with a NUL", {{std::string("a\0b", 3), {}}}},
        {"a number with letters", {{"S", {{1, {Number("12a")}}}}}},
        {"a number past the largest", {{"S", {{1, {Number("1e999")}}}}}},
        {"infinity", {{"S", {{1, {Number("inf")}}}}}},
        {"a number with a blank", {{"S", {{1, {Number(" 7")}}}}}},
        {"an empty number", {{"S", {{1, {Number("")}}}}}},
        {"a text too long", {{"S", {{1, {Text(tooLongText)}}}}}},
        {"a text with a NUL", {{"S", {{1, {Text(std::string("a\0b", 3))}}}}}},
        {"line 0", {{"S", {{0, {Text("x")}}}}}},
        {"a line past the last", {{"S", {{1048577, {Text("x")}}}}}},
        {"a column past the last", {{"S", {{1, pastTheLastColumn}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The output is preset, so the test shows that a refused encode neither clears nor
        // half-fills it.
        Bytes bytes = {1, 2, 3};
        const Status written = LibrarySheetCodec().encodeXlsx(c.tables, bytes);
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.failure().key, TextKey::SheetNotMade);
        // The failure carries exactly one part, and the next line requires that part to hold some
        // bytes.
        ASSERT_EQ(written.failure().parts.size(), 1u);
        EXPECT_FALSE(written.failure().parts[0].bytes.empty());
        EXPECT_EQ(bytes, (Bytes{1, 2, 3}));
    }
}

std::string SheetXml(const Bytes& workbook, const char* part) {
    // The workbook is opened as an in-memory zip, and one named entry is read out as text; a
    // missing entry yields an empty string along with a failed expectation.
    orcus::zip_archive_stream_blob stream(workbook.data(), workbook.size());
    orcus::zip_archive archive(&stream);
    archive.load();
    std::vector<unsigned char> xml;
    EXPECT_TRUE(archive.read_file_entry(part, xml));
    return {xml.begin(), xml.end()};
}

// The width libxlsxwriter wrote for a column, from 1.
double ColumnWidth(const std::string& xml, int column) {
    // The attributes are matched in the exact order libxlsxwriter writes them; if no match is
    // found, 0 is returned, so the range checks below fail.
    const std::string tag = "<col min=\"" + std::to_string(column) + "\" max=\"" +
                            std::to_string(column) + "\" width=\"";
    const std::size_t at = xml.find(tag);
    return at == std::string::npos ? 0 : std::stod(xml.substr(at + tag.size()));
}

TEST(LibrarySheetCodecTest, HeadersStayInViewAndColumnsFitTheirTexts) {
    const std::string xml =
        SheetXml(Encoded({{"S",
                           {{1, {Text("Nazwa"), Text("Częstotliwość satelity")}},
                            {2, {Text("Żółć ąęśń Żółć ąęśń"), Number("11778")}}}}}),
                 "xl/worksheets/sheet1.xml");
    // A frozen pane split below row 1 keeps the header row in view while the sheet scrolls.
    EXPECT_NE(xml.find("ySplit=\"1\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("state=\"frozen\""), std::string::npos) << xml;
    // Counted in characters, not in the bytes of their UTF-8: 19 and 22 of
    // them, and a margin that the library widens a little further.
    EXPECT_GE(ColumnWidth(xml, 1), 21);
    EXPECT_LT(ColumnWidth(xml, 1), 23);
    EXPECT_GE(ColumnWidth(xml, 2), 24);
    EXPECT_LT(ColumnWidth(xml, 2), 26);
}

// channels.fods as LibreOffice Calc 7.4 saves it (tools/make_sheet_fixtures.py);
// the date is the count of days that its .xlsx file holds.
const Tables kSavedChannels = {
    {"Kanały",
     {
         {1, {Text("Nazwa"), Text("Częstotliwość"), Text("Pozycja"), Text("Numer")}},
         {2, {Text("Żółć ąęśń"), Number("11778"), Number("19.2"), Text("007")}},
         {3, {Text("=SUM(A1:A2)"), {}, Number("38.4"), Text("Żółć ąęśń!")}},
         {6, {{}, {}, Number("-5"), Number("1")}},
     }},
    {"Notes", {{1, {Text("Rich text"), Text(" lead space"), Number("45296.75")}}}},
};

TEST(LibrarySheetCodecTest, ReadsAnXlsxWorkbookOfLibreOffice) {
    EXPECT_EQ(Shown(Decoded(FileBytes("channels.xlsx"))), Shown(kSavedChannels));
}

TEST(LibrarySheetCodecTest, ReadsAnOdsWorkbookOfLibreOfficeAsOrcusGivesIt) {
    // orcus 0.17 leaves out what it does not read of .ods cells: a formula's
    // text result and a truth value. Spaces written as <text:s/> are spelled
    // out before it reads them.
    Tables expected = kSavedChannels;
    expected[0].rows[2].cells.pop_back();
    expected[0].rows[3].cells.pop_back();
    EXPECT_EQ(Shown(Decoded(FileBytes("channels.ods"))), Shown(expected));
}

// An .ods workbook of nothing but `content`.
Bytes OdsHolding(const std::string& content) {
    // The package holds only these two entries, mimetype first, so each case tests the content.xml
    // it is given.
    const std::string zip = StoredZip(
        {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
    return {zip.begin(), zip.end()};
}

TEST(LibrarySheetCodecTest, RefusesWhatIsNoReadableWorkbookAndKeepsTheTables) {
    const Bytes xlsx = FileBytes("channels.xlsx");
    const Bytes ods = FileBytes("channels.ods");
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"junk", {'j', 'u', 'n', 'k', 0, 0xFF, 0x50, 0x4B}},
        {"nothing", {}},
        {"a zip that holds no workbook", FileBytes("no-workbook.zip")},
        {"half an .xlsx file", {xlsx.begin(), xlsx.begin() + xlsx.size() / 2}},
        {"an .xlsx file less its last byte", {xlsx.begin(), xlsx.end() - 1}},
        {"half an .ods file", {ods.begin(), ods.begin() + ods.size() / 2}},
        {"a part claiming to unpack to 4 GiB", FileBytes("claims-4gib.xlsx")},
        // Each of these made orcus 0.17 read or write where it must not.
        {"XML that breaks off inside a tag", OdsHolding("<x e=\"&q;")},
        {"a style with the column properties of another family",
         OdsHolding("<office:document-content"
                    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                    " xmlns:s=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\">"
                    "<office:automatic-styles><s:style s:name=\"a\" s:family=\"text\">"
                    "<s:table-column-properties/></s:style></office:automatic-styles>"
                    "</office:document-content>")},
        {"a sheet longer than 100000 rows", Encoded({{"S", {{100001, {Text("x")}}}}})},
        {"a sheet wider than 1000 columns",
         Encoded({{"S", {{1, std::vector<SheetCell>(1001, Text("x"))}}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Non-empty tables go in so that a refused decode can be seen to leave them exactly as
        // they were.
        Tables tables = {{"kept", {{1, {Text("x")}}}}};
        const Status read = LibrarySheetCodec().decode(c.bytes, tables);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.failure().key, TextKey::SheetUnreadable);
        ASSERT_EQ(read.failure().parts.size(), 1u);
        EXPECT_FALSE(read.failure().parts[0].bytes.empty());
        // The exact text proves that the kept sheet, its row and its cell all survived.
        EXPECT_EQ(Shown(tables), "sheet \"kept\"\n1: \"x\"\n");
    }
}

// The windows run with the user's locale, whose decimal separator may be a
// comma; the numbers in the file must not follow it. The locale is made here,
// as few machines have pl_PL installed.
TEST(LibrarySheetCodecTest, NumbersKeepTheirPointUnderACommaLocale) {
    // The compiled locale is written into a temporary directory, since few machines have it
    // installed.
    const testing::TempDir locales;
    const std::string made =
        "localedef -i pl_PL -f UTF-8 " + locales.file("pl_PL.UTF-8") + " > /dev/null 2>&1";
    // The test is skipped rather than failed when localedef is absent or cannot build the locale.
    if (std::system(made.c_str()) != 0)
        GTEST_SKIP() << "localedef could not make pl_PL.UTF-8";
    // LOCPATH makes setlocale look for the locale in the temporary directory first.
    setenv("LOCPATH", locales.path().c_str(), 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "pl_PL.UTF-8"), nullptr);
    // This confirms the locale really switched the decimal separator before anything is encoded.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const Tables written = {{"S", {{1, {Number("19.2"), Number("-0.5")}}}}};
    const Tables read = Decoded(Encoded(written));
    // The C locale and LOCPATH are restored before comparing, so later tests in the same process
    // run under the usual locale.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
    // Both values must read back with a point, e.g. "-0.5" and not "-0,5", in both the writing and
    // the reading.
    EXPECT_EQ(Shown(read), Shown(written));
}

} // namespace
} // namespace kavrelix
