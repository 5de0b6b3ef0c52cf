/*
 * Tests for channel CSV export and import. WriteChannelCsv turns a channel database into UTF-8
 * text: a leading mark, a header, the TV rows and then the Radio rows, each with its transponder's
 * columns. ReadChannelCsv parses such text into a CsvReference of ReferenceChannel entries. Each
 * entry holds a key of satellite name, place, frequency, polarity and channel ID, plus an optional
 * name and ten flags. A failure carries a TextKey and message parts such as the line, the column,
 * the value and the accepted values. The last test checks that ParsePlace, PlaceText and PlaceOf
 * agree on how a satellite position is written.
 */
#include "model/csv/ChannelCsv.h"

#include "Latin1Text.h"
#include "SmallChannelList.h"
#include "model/csv/CsvText.h"
#include "model/texts/TextKey.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kavrelix {
namespace {

using testing::Latin1Text;
using testing::SmallChannelList;

// The header the export writes: 24 column names in a fixed order, ended by CR LF. CsvOf puts it
// after the mark so that hand-made files look exported.
const std::string kHeader = "List,Number,Name,Satellite,Position,Frequency,Polarisation,"
                            "SymbolRate,FEC,VPID,APID,PCR,TXT,ChID,FAV,News,Science,Sports,"
                            "Movies,Kids,Music,Fashion,Scrambled,Locked\r\n";

// The expected text shows the rules the export keeps. The mark comes first, TV rows come before
// Radio rows, each list is numbered from 1, and every row ends with CR LF. Satellite names with
// bytes above 0x7F come out as two-byte UTF-8 sequences.
TEST(ChannelCsv, ExportsBothListsAsUtf8WithTheirTransponders) {
    auto db = SmallChannelList();
    // The comma and the quotes force quoting: the field is wrapped in quotes and each inner quote
    // is doubled, as the second row shows.
    db->TvTable[1].Nazwa.assign("Euro, \"spt\"");
    // The flag appears in the 16th column (News), the second of the ten 0/1 columns that follow
    // ChID.
    db->TvTable[1].News = 1;
    std::string csv;
    ASSERT_TRUE(WriteChannelCsv(*db, Latin1Text(), ',', csv));
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF" + kHeader +
                  "TV,1,TVP 1,Hot \xC3\xA9t\xC3\xA9,013.0E,10971,V,27500,2/3,101,201,301,401,1,"
                  "1,0,0,0,0,0,0,0,0,0\r\n"
                  "TV,2,\"Euro, \"\"spt\"\"\",Astra,019.2E,11778,H,27500,2/3,102,202,302,402,7,"
                  "0,1,0,0,0,0,0,0,0,1\r\n"
                  "TV,3,Dup A,Astra,019.2E,11778,H,27500,2/3,103,203,303,403,9,"
                  "1,0,0,0,0,0,0,0,0,1\r\n"
                  "TV,4,Dup B,Astra,019.2E,11778,H,27500,2/3,104,204,304,404,9,"
                  "0,0,0,0,0,0,0,0,0,0\r\n"
                  "Radio,1,Radio \xC3\xA9,Thor,001.0W,11216,H,27500,2/3,105,205,305,405,3,"
                  "1,0,0,0,0,0,0,0,0,0\r\n"
                  "Radio,2,Jazz,Hot \xC3\xA9t\xC3\xA9,013.0E,10971,V,27500,2/3,106,206,306,406,4,"
                  "0,0,0,0,0,0,0,0,0,1\r\n");
}

// Transponder index 9 names no transponder of the small list, so the export fails with
// ReferencesBroken.
TEST(ChannelCsv, ABrokenReferenceIsNotExported) {
    auto db = SmallChannelList();
    db->RadioTable[0].TransponderIndex = 9;
    std::string csv;
    EXPECT_EQ(WriteChannelCsv(*db, Latin1Text(), ',', csv).failure().key,
              TextKey::ReferencesBroken);
}

// One valid data row in header order, 24 fields. FAV (index 14) and Scrambled (index 22) are 1,
// which is why the flags read back as {1,0,0,0,0,0,0,0,1,0}.
const std::vector<std::string> kRow = {
    "Radio", "1", "Name", "Thor", "001.0W", "11216", "H", "27500", "2/3", "105", "205", "305",
    "405",   "3", "1",    "0",    "0",      "0",     "0", "0",     "0",   "0",   "1",   "0"};

// Builds a file as the export would: the mark, kHeader, then each row quoted as needed and joined
// with commas.
std::string CsvOf(const std::vector<std::vector<std::string>>& rows) {
    std::string csv = "\xEF\xBB\xBF" + kHeader;
    for (const auto& row : rows)
        AppendCsvRow(csv, row, ',');
    return csv;
}

TEST(ChannelCsv, ReadsRowsAsReferenceChannels) {
    std::vector<std::string> renamed = kRow;
    renamed[2] = "Caf\xC3\xA9 and a much longer name";
    std::vector<std::string> unencodable = kRow;
    unencodable[0] = "TV";
    // These bytes are valid UTF-8 but cannot be written in the list's Latin-1 code page.
    unencodable[2] = "\xC5\x81\xC3\xB3"
                     "d\xC5\xBA"; // U+0141 is no Latin-1 letter
    // V reads as polarity 0; the first row's H reads as 1.
    unencodable[6] = "V";
    CsvReference reference;
    // A spreadsheet program may save it without the mark and with bare LF.
    std::string csv = CsvOf({renamed, unencodable}).substr(3);
    std::erase(csv, '\r');
    ASSERT_TRUE(ReadChannelCsv(csv, Latin1Text(), reference));

    // The row with the unencodable name is still read; only its name is dropped.
    ASSERT_EQ(reference.channels.size(), 2u);
    const ReferenceChannel& first = reference.channels[0];
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(first.list, ChannelList::Radio);
    EXPECT_EQ(first.key.satelliteName, "Thor");
    // 001.0W becomes 10 tenths of a degree with the west flag set.
    EXPECT_EQ(first.key.place, (SatellitePlace{10, true}));
    EXPECT_EQ(first.key.frequency, 11216);
    EXPECT_EQ(first.key.polarity, 1);
    EXPECT_EQ(first.key.chid, 3);
    ASSERT_TRUE(first.name);
    // The name is converted to Latin-1, so the two-byte sequence becomes one byte, and then cut to
    // 12 bytes: "Caf" (3), the converted byte (4), " and a m" (12).
    EXPECT_EQ(first.name->view(), "Caf\xE9 and a m");
    EXPECT_EQ(first.flags, (std::array<std::uint8_t, 10>{1, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(reference.channels[1].list, ChannelList::Tv);
    EXPECT_EQ(reference.channels[1].key.polarity, 0);
    // An unencodable name gives no name at all instead of a partial one, and its line, 3, is
    // listed in unencodableNameLines.
    EXPECT_FALSE(reference.channels[1].name);
    EXPECT_EQ(reference.unencodableNameLines, std::vector<int>{3});
}

// The columns are found by name, so an unknown extra column and a reversed order read the same as
// the plain file.
TEST(ChannelCsv, FindsTheColumnsByTheirNamesInAnyOrder) {
    std::vector<std::string> header = ChannelCsvHeader();
    std::vector<std::string> row = kRow;
    // The same position in header and row keeps the note aligned with its column. Reversing both
    // keeps them aligned too.
    header.insert(header.begin() + 3, "Note");
    row.insert(row.begin() + 3, "a note");
    std::ranges::reverse(header);
    std::ranges::reverse(row);
    std::string csv;
    // Semicolons here; the reader detects the separator and reports it in reordered.separator.
    AppendCsvRow(csv, header, ';');
    AppendCsvRow(csv, row, ';');
    CsvReference reordered;
    ASSERT_TRUE(ReadChannelCsv(csv, Latin1Text(), reordered));
    CsvReference plain;
    ASSERT_TRUE(ReadChannelCsv(CsvOf({kRow}), Latin1Text(), plain));
    ASSERT_EQ(reordered.channels.size(), 1u);
    EXPECT_EQ(reordered.channels[0].key.chid, plain.channels[0].key.chid);
    EXPECT_EQ(reordered.channels[0].name->shown(), plain.channels[0].name->shown());
    EXPECT_EQ(reordered.channels[0].flags, plain.channels[0].flags);
    EXPECT_EQ(reordered.separator, ';');
}

// Each damaged file must fail with the expected key and message parts, and must leave the
// reference's unencodableNameLines as it was.
TEST(ChannelCsv, RefusesADamagedFileWithItsLine) {
    struct Case {
        const char* name;
        std::string csv;
        TextKey key;
        std::vector<std::string> parts;
    };
    const auto with = [](std::size_t column, std::string value) {
        std::vector<std::string> row = kRow;
        row[column] = std::move(value);
        return CsvOf({kRow, row});
    };
    // 23 fields instead of 24. The parts below are the line (4), the fields found (23) and the
    // fields expected (24).
    std::vector<std::string> shortRow = kRow;
    shortRow.pop_back();
    std::string otherHeader = CsvOf({kRow});
    otherHeader.replace(otherHeader.find("Frequency"), 9, "Freq");
    std::string twice = CsvOf({kRow});
    twice.replace(twice.find("Frequency"), 9, "Name");
    const Case cases[] = {
        {"empty file", "", TextKey::CsvWrongHeader, {"1"}},
        {"a column named twice", twice, TextKey::CsvWrongHeader, {"1"}},
        {"header renamed", otherHeader, TextKey::CsvWrongHeader, {"1"}},
        {"header after blank lines", "\r\n\r\nList\r\n", TextKey::CsvWrongHeader, {"3"}},
        {"row too short",
         CsvOf({kRow, kRow, shortRow}),
         TextKey::CsvWrongFieldCount,
         {"4", "23", "24"}},
        {"frequency", with(5, "1121x"), TextKey::CsvBadNumber, {"3", "Frequency", "1121x"}},
        {"empty channel ID", with(13, ""), TextKey::CsvBadNumber, {"3", "ChID", ""}},
        {"number", with(1, "one"), TextKey::CsvBadNumber, {"3", "Number", "one"}},
        {"list", with(0, "Tv"), TextKey::CsvBadValue, {"3", "List", "Tv", "TV, Radio"}},
        {"position",
         with(4, "1.0 W"),
         TextKey::CsvBadValue,
         {"3", "Position", "1.0 W", "019.2E, 030.0W"}},
        {"polarisation", with(6, "h"), TextKey::CsvBadValue, {"3", "Polarisation", "h", "H, V"}},
        {"flag", with(23, "2"), TextKey::CsvBadValue, {"3", "Locked", "2", "0, 1"}},
        {"open quote", CsvOf({kRow}) + "Radio,\"1,Name\r\n", TextKey::CsvQuoteNotClosed, {"3"}},
    };
    for (const Case& c : cases) {
        CsvReference reference;
        // Pre-filled with 99 so that the check at the end can show a failed read leaves this list
        // untouched.
        reference.unencodableNameLines = {99};
        const Status status = ReadChannelCsv(c.csv, Latin1Text(), reference);
        ASSERT_FALSE(status) << c.name;
        EXPECT_EQ(status.failure().key, c.key) << c.name;
        std::vector<std::string> parts;
        // Only the bytes of each message part are compared; the parts hold the line, column, value
        // and accepted values in that order.
        for (const MessagePart& part : status.failure().parts)
            parts.push_back(part.bytes);
        EXPECT_EQ(parts, c.parts) << c.name;
        EXPECT_EQ(reference.unencodableNameLines, std::vector<int>{99}) << c.name;
    }
}

// Positions are read only in the exported form: up to three integer digits with optional leading
// zeros, a point, exactly one decimal digit, then an upper-case E or W. For example, 019.2E is 192
// tenths east.
TEST(ChannelCsv, PlacesReadAsThePositionIsShown) {
    const std::pair<const char*, std::optional<SatellitePlace>> cases[] = {
        {"019.2E", SatellitePlace{192, false}},
        {"19.2E", SatellitePlace{192, false}},
        {"000.0W", SatellitePlace{0, true}},
        {"180.0E", SatellitePlace{1800, false}},
        {"019.2", std::nullopt},
        {"019,2E", std::nullopt},
        {"1019.2E", std::nullopt},
        {"019.25E", std::nullopt},
        {".2E", std::nullopt},
        {"019.2e", std::nullopt},
    };
    for (const auto& [text, place] : cases)
        EXPECT_EQ(ParsePlace(text), place) << text;
    // Round trip for untidy stored positions, including one with a trailing byte, one without
    // leading zeros, and an empty one. Whatever place PlaceOf derives, PlaceText must write it in
    // a form ParsePlace reads back to the same place.
    for (const char* position : {"019.2", "019.2\xB0", "1.5", ""}) {
        SatelliteRecord satellite;
        satellite.Position.assign(position);
        satellite.West = 1;
        EXPECT_EQ(ParsePlace(PlaceText(PlaceOf(satellite))), PlaceOf(satellite)) << position;
    }
}

} // namespace
} // namespace kavrelix
