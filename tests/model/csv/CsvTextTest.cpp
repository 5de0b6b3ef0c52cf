/*
 * Tests for the CSV text layer. AppendCsvRow quotes a field only when needed and ends each row
 * with CR LF. ReadCsvRows splits text into rows that carry the line each record starts on, picks
 * the separator from the header, and refuses misplaced quotes with their line. IsUtf8 tells valid
 * UTF-8 from other bytes.
 */
#include "model/csv/CsvText.h"

#include "model/texts/TextKey.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

// Quotes only the fields holding the separator, a quote, LF or CR. Empty fields and leading or
// trailing spaces are written as they are, and the text reads back into the same fields.
TEST(CsvText, QuotesOnlyFieldsThatNeedItAndEndsRowsWithCrLf) {
    const std::vector<std::string> fields = {"plain",    "a,b", "say \"hi\"", "two\nlines",
                                             "cr\rhere", "",    "  spaced  "};
    std::string text;
    AppendCsvRow(text, fields, ',');
    EXPECT_EQ(text, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\rhere\",,  spaced  \r\n");

    std::vector<CsvRow> rows;
    char separator = 0;
    ASSERT_TRUE(ReadCsvRows(text, rows, separator));
    EXPECT_EQ(separator, ',');
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].fields, fields);
}

TEST(CsvText, ReadsRecordsWithTheLineEachStartsOn) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<CsvRow> rows;
    };
    const Case cases[] = {
        {"UTF-8 mark skipped, CR LF",
         "\xEF\xBB\xBF"
         "a,b\r\nc,d\r\n",
         {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {"LF alone, no end on the last line", "a,b\nc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {"blank lines hold no record", "\r\na\r\n\r\n\nb\r\n", {{2, {"a"}}, {5, {"b"}}}},
        {"a line break inside quotes moves the next record's line",
         "\"x\r\ny\nz\",1\r\nnext\r\n",
         {{1, {"x\r\ny\nz", "1"}}, {4, {"next"}}}},
        {"empty fields, and a comma before the line end",
         "a,,\r\n\"\",b\r\n",
         {{1, {"a", "", ""}}, {2, {"", "b"}}}},
        {"a UTF-8 mark elsewhere is text",
         "a\r\n\xEF\xBB\xBF"
         "b\r\n",
         {{1, {"a"}},
          {2,
           {"\xEF\xBB\xBF"
            "b"}}}},
    };
    for (const Case& c : cases) {
        std::vector<CsvRow> rows;
        char separator = 0;
        ASSERT_TRUE(ReadCsvRows(c.text, rows, separator)) << c.name;
        ASSERT_EQ(rows.size(), c.rows.size()) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].line, c.rows[i].line) << c.name;
            EXPECT_EQ(rows[i].fields, c.rows[i].fields) << c.name;
        }
    }
}

// An unclosed quote is reported at the line where it opened. A stray quote is reported at the line
// where it appears: a quote inside an unquoted field, or text after a closing quote.
TEST(CsvText, RefusesMisplacedQuotesWithTheirLine) {
    struct Case {
        std::string text;
        TextKey key;
        int line;
    };
    const Case cases[] = {
        {"a,b\r\nc,\"open\r\nd,e\r\n", TextKey::CsvQuoteNotClosed, 2},
        {"a,b\r\n\"x\ny\",\"never closed", TextKey::CsvQuoteNotClosed, 3},
        {"a,b\"c\r\n", TextKey::CsvStrayQuote, 1},
        {"a\r\n\"quoted\"tail,b\r\n", TextKey::CsvStrayQuote, 2},
        {"\"two\nlines\" x\r\n", TextKey::CsvStrayQuote, 2},
    };
    for (const Case& c : cases) {
        std::vector<CsvRow> rows;
        char separator = 0;
        const Status status = ReadCsvRows(c.text, rows, separator);
        ASSERT_FALSE(status) << c.text;
        EXPECT_EQ(status.failure().key, c.key) << c.text;
        EXPECT_EQ(status.failure().parts.at(0).bytes, std::to_string(c.line)) << c.text;
    }
}

// The separator is whichever of comma, semicolon or tab the first row holds most of outside
// quotes. With none, it falls back to a comma. Later rows do not count, so the comma in 1,5 below
// changes nothing.
TEST(CsvText, TakesTheSeparatorTheHeaderHoldsMostOf) {
    struct Case {
        std::string text;
        char separator;
        std::vector<std::string> first;
    };
    const Case cases[] = {
        {"a,b,c\r\n", ',', {"a", "b", "c"}},
        {"a;b;c\r\n1,5;2;3\r\n", ';', {"a", "b", "c"}},
        {"a\tb\tc\r\n", '\t', {"a", "b", "c"}},
        // Separators inside quotes are text, and a later line does not count.
        {"\"x,y,z\";b\r\nc,d,e,f\r\n", ';', {"x,y,z", "b"}},
        {"alone\r\n", ',', {"alone"}},
        {"\xEF\xBB\xBF"
         "a;b\r\n",
         ';',
         {"a", "b"}},
    };
    for (const Case& c : cases) {
        std::vector<CsvRow> rows;
        char separator = 0;
        ASSERT_TRUE(ReadCsvRows(c.text, rows, separator)) << c.text;
        EXPECT_EQ(separator, c.separator) << c.text;
        EXPECT_EQ(rows.at(0).fields, c.first) << c.text;
    }
    // With semicolons, a comma needs no quotes, but a semicolon does.
    std::string semicolons;
    AppendCsvRow(semicolons, std::vector<std::string>{"1,5", "a;b"}, ';');
    EXPECT_EQ(semicolons, "1,5;\"a;b\"\r\n");
}

// The UTF-8 rules checked include refusing overlong forms, surrogates, cut-short sequences and
// code points above U+10FFFF.
TEST(CsvText, TellsUtf8FromOtherBytes) {
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},
        {"plain", true},
        {"\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", true}, // Polish letters
        {"\xF0\x9F\x93\xA1", true},                 // four bytes
        {"\xBF\xF3\xB3\xE6", false},                // the same in Windows-1250
        {"\xC0\x80", false},                        // an overlong NUL
        {"\xED\xA0\x80", false},                    // a surrogate
        {"\xC5", false},                            // cut short
        {"\xF4\x90\x80\x80", false},                // beyond U+10FFFF
    };
    for (const auto& [text, utf8] : cases)
        EXPECT_EQ(IsUtf8(text), utf8) << text;
}

} // namespace
} // namespace kavrelix
