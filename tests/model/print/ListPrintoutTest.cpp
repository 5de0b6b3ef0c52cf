/*
 * Tests how a channel list becomes printable text. ChannelPrintRow builds one row of number, name,
 * satellite, frequency and flag marks, and ListPrintout groups those rows into a TV and a radio
 * section. PrintPages splits the sections into pages of a fixed line count. Layout renders the
 * pages as a compact string, so each page-breaking rule can be written as one expected line.
 */
#include "model/print/ListPrintout.h"

#include "ListFixtures.h"
#include "model/print/PrintPages.h"
#include "model/texts/TextKey.h"

#include <gtest/gtest.h>
#include <set>

namespace kavrelix {
namespace {

// Builds a channel with only a name and a transponder reference; every other field keeps its
// default, so no marks print.
ChannelRecord Channel(std::string_view name, std::int32_t transponder) {
    ChannelRecord channel;
    channel.Nazwa.assign(name);
    channel.TransponderIndex = transponder;
    return channel;
}

// The terrestrial entry with one transponder and Astra with two, vertical
// and horizontal.
class PrintRowsTest : public ::testing::Test {
protected:
    // Transponder 0 is terrestrial, on satellite 0. Transponders 1 and 2 share Astra and differ in
    // frequency and polarity, which gives the V and H suffixes in the rows.
    void SetUp() override {
        SatelliteRecord terrestrial;
        terrestrial.Name.assign("DVB-T");
        SatelliteRecord astra;
        astra.Name.assign("Astra");
        astra.LNB1 = 9750;
        tables.SatelliteTable.append(terrestrial);
        tables.SatelliteTable.append(astra);
        TransponderRecord channel45;
        channel45.Freq = 45;
        channel45.SR = 2;
        TransponderRecord vertical;
        vertical.SatelliteIndex = 1;
        vertical.Freq = 10744;
        vertical.SR = 22000;
        TransponderRecord horizontal = vertical;
        horizontal.Freq = 11778;
        horizontal.Polarity = 1;
        for (const TransponderRecord& t : {channel45, vertical, horizontal})
            tables.TransponderTable.append(t);
    }

    ChannelDatabase tables;
};

TEST_F(PrintRowsTest, RowsGiveNumberNameSatelliteFrequencyAndMarks) {
    // Three flags are set, so the mark column holds three marks in the order kPrintMarks lists
    // them.
    ChannelRecord eurosport = Channel("Eurosport", 2);
    eurosport.FAV = 1;
    eurosport.Sports = 1;
    eurosport.Scrambled = 1;
    const struct {
        ChannelRecord channel;
        PrintRow row;
    } cases[] = {
        {eurosport, {"7", "Eurosport", "Astra", "11778 H", "FP$"}},
        {Channel("Polsat", 1), {"7", "Polsat", "Astra", "10744 V", ""}},
        {Channel("TVP 1", 0), {"7", "TVP 1", "DVB-T", "45 (8MHz)", ""}},
        // A receiver pads names with zero bytes: the name ends at the first.
        {Channel(std::string_view("TVP Info\0\0", 10), 1),
         {"7", "TVP Info", "Astra", "10744 V", ""}},
    };
    // The first argument is printed as the number column, whatever the channel's position in its
    // table.
    for (const auto& c : cases)
        EXPECT_EQ(ChannelPrintRow(7, c.channel, tables), c.row) << c.row[1];
}

TEST_F(PrintRowsTest, AChannelWithoutTransponderOrSatellitePrintsWhatItHas) {
    TransponderRecord orphan;
    orphan.SatelliteIndex = 9;
    tables.TransponderTable.append(orphan);
    ChannelRecord locked = Channel("Lost", 0);
    locked.Locked = 1;
    // Indexes -1 and 4 name no transponder, since four exist after the append. Index 3 names the
    // orphan, whose satellite 9 does not exist. In each case both the satellite and frequency
    // columns stay empty, while the Locked mark still prints.
    for (const std::int32_t transponder : {-1, 4, 3}) {
        locked.TransponderIndex = transponder;
        EXPECT_EQ(ChannelPrintRow(2, locked, tables), (PrintRow{"2", "Lost", "", "", "#"}))
            << transponder;
    }
}

TEST(PrintMarksTest, EveryFlagHasItsOwnMarkInLegendOrder) {
    std::set<char> seen;
    ChannelRecord all;
    std::string expected;
    // Walks the legend through member pointers, so each flag is set without naming it.
    for (const PrintMark& m : kPrintMarks) {
        ChannelRecord one;
        one.*m.flag = 1;
        EXPECT_EQ(ChannelMarks(one), std::string(1, m.mark));
        EXPECT_TRUE(seen.insert(m.mark).second) << m.mark;
        all.*m.flag = 1;
        expected += m.mark;
    }
    // Distinct marks, as many as there are flag members, mean every flag has exactly one mark.
    EXPECT_EQ(seen.size(), kChannelFlagMembers.size());
    EXPECT_EQ(ChannelMarks(all), expected);
    // A default channel has no flag set and prints no marks.
    EXPECT_EQ(ChannelMarks(ChannelRecord{}), "");
}

TEST_F(PrintRowsTest, TvThenRadioEachNumberedFromOne) {
    tables.TvTable.append(Channel("TVP 1", 0));
    tables.TvTable.append(Channel("Polsat", 1));
    tables.RadioTable.append(Channel("RMF", 2));
    const std::vector<PrintSection> sections = ListPrintout(tables);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].title, TextKey::Tv);
    EXPECT_EQ(sections[1].title, TextKey::Radio);
    ASSERT_EQ(sections[0].rows.size(), 2u);
    EXPECT_EQ(sections[0].rows[1][0], "2");
    EXPECT_EQ(sections[0].rows[1][1], "Polsat");
    ASSERT_EQ(sections[1].rows.size(), 1u);
    // Numbering restarts at 1 in the radio section.
    EXPECT_EQ(sections[1].rows[0][0], "1");
    EXPECT_EQ(sections[1].rows[0][1], "RMF");

    // An empty radio table still yields its section, with no rows.
    tables.RadioTable.clear();
    EXPECT_TRUE(ListPrintout(tables)[1].rows.empty());
}

// Builds sections of default rows, all titled Tv, since only the row counts matter to PrintPages.
std::vector<PrintSection> Sections(std::initializer_list<std::size_t> rowCounts) {
    std::vector<PrintSection> sections;
    for (const std::size_t rows : rowCounts)
        sections.push_back({TextKey::Tv, std::vector<PrintRow>(rows)});
    return sections;
}

// Pages written as "T0 H0 R0.0 | - T1 H1": title, headings, row s.r, gap;
// "|" between pages.
std::string Layout(const std::vector<PrintPage>& pages) {
    std::string text;
    for (const PrintPage& page : pages) {
        if (!text.empty())
            text += "| ";
        for (const PrintLine& line : page) {
            const std::string s = std::to_string(line.section);
            switch (line.kind) {
            case PrintLine::Kind::SectionTitle:
                text += "T" + s + " ";
                break;
            case PrintLine::Kind::ColumnHeads:
                text += "H" + s + " ";
                break;
            case PrintLine::Kind::Row:
                text += "R" + s + "." + std::to_string(line.row) + " ";
                break;
            case PrintLine::Kind::Gap:
                text += "- ";
                break;
            }
        }
    }
    return text;
}

TEST(PrintPagesTest, SectionsBreakBetweenRowsAndRepeatTheirHeadings) {
    const struct {
        const char* what;
        std::initializer_list<std::size_t> rows;
        std::size_t linesPerPage;
        const char* layout;
    } cases[] = {
        {"both fit", {2, 1}, 10, "T0 H0 R0.0 R0.1 - T1 H1 R1.0 "},
        {"continued", {3, 1}, 4, "T0 H0 R0.0 R0.1 | T0 H0 R0.2 | T1 H1 R1.0 "},
        {"exactly full", {2, 0}, 4, "T0 H0 R0.0 R0.1 | T1 H1 "},
        {"title not alone at the foot", {1, 1}, 6, "T0 H0 R0.0 | T1 H1 R1.0 "},
        {"empty sections still shown", {0, 0}, 5, "T0 H0 - T1 H1 "},
        {"fewer than three lines count as three", {2, 0}, 1, "T0 H0 R0.0 | T0 H0 R0.1 | T1 H1 "},
        {"no sections", {}, 5, ""},
    };
    // With 4 lines, {3,1} fills page one with T0 H0 and two rows, then repeats T0 H0 above the
    // third row. Section 1 then starts a new page, because gap, title, headings and a row no
    // longer fit. With 6 lines, {1,1} would end page one on T1 H1 with no row, so section 1 moves
    // down and its gap, never printed at a page top, disappears. A line count of 1 behaves as 3.
    for (const auto& c : cases)
        EXPECT_EQ(Layout(PrintPages(Sections(c.rows), c.linesPerPage)), c.layout) << c.what;
    // With no sections there is still one page, and it is empty, which is why the layout above is
    // "".
    EXPECT_EQ(PrintPages({}, 5).size(), 1u);
}

TEST(PrintPagesTest, AFullListPrintsEveryRowOnceInOrderWithinThePage) {
    ChannelDatabase tables;
    // The full sample list gives 4000 TV and 4000 radio rows.
    fixtures::FillSampleList(tables, fixtures::kFullList);
    const std::vector<PrintSection> sections = ListPrintout(tables);
    // Three lines is the smallest effective page, the tightest case for continuations.
    for (const std::size_t linesPerPage : {3u, 7u, 58u}) {
        std::vector<PrintLine> rows;
        for (const PrintPage& page : PrintPages(sections, linesPerPage)) {
            EXPECT_LE(page.size(), linesPerPage);
            ASSERT_FALSE(page.empty());
            // Every page, continuations included, opens with a section title.
            EXPECT_EQ(page.front().kind, PrintLine::Kind::SectionTitle);
            for (const PrintLine& line : page)
                if (line.kind == PrintLine::Kind::Row)
                    rows.push_back(line);
        }
        ASSERT_EQ(rows.size(), 8000u) << linesPerPage;
        // Row i must be section i / 4000, row i % 4000, which proves every row appears exactly
        // once and in order.
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i], (PrintLine{PrintLine::Kind::Row, i / 4000, i % 4000}));
    }
}

} // namespace
} // namespace kavrelix
