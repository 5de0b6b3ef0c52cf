#include "model/csv/CsvText.h"

#include "model/texts/TextKey.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

TEST(CsvText, QuotesOnlyFieldsThatNeedItAndEndsRowsWithCrLf) {
    const std::vector<std::string> fields = {"plain",    "a,b", "say \"hi\"", "two\nlines",
                                             "cr\rhere", "",    "  spaced  "};
    std::string text;
    AppendCsvRow(text, fields);
    EXPECT_EQ(text, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\rhere\",,  spaced  \r\n");

    std::vector<CsvRow> rows;
    ASSERT_TRUE(ReadCsvRows(text, rows));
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
        ASSERT_TRUE(ReadCsvRows(c.text, rows)) << c.name;
        ASSERT_EQ(rows.size(), c.rows.size()) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].line, c.rows[i].line) << c.name;
            EXPECT_EQ(rows[i].fields, c.rows[i].fields) << c.name;
        }
    }
}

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
        const Status status = ReadCsvRows(c.text, rows);
        ASSERT_FALSE(status) << c.text;
        EXPECT_EQ(status.failure().key, c.key) << c.text;
        EXPECT_EQ(status.failure().parts.at(0).bytes, std::to_string(c.line)) << c.text;
    }
}

} // namespace
} // namespace kavrelix
