/*
 * Tests the record-by-record comparison of two channel lists. Each case prepares both lists,
 * changes only B, and checks every row not marked Same in every compared table, with its mark, its
 * A and B rows and its changed fields. The cases show how records pair: channels by ChID, or by
 * transponder and name when ChID is 0; transponders by polarity and frequency within 2 MHz;
 * satellites by position. Rows that cannot be paired are marked Ambiguous. Further tests cover
 * per-row lookups from either list, summary texts, leaving FEC out of the comparison, and refusing
 * lists with broken references.
 */
#include "model/compare/ListComparison.h"

#include "SmallChannelList.h"
#include "model/tables/TableRebuild.h"
#include "model/texts/TextKey.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace kavrelix {
namespace {

using testing::SmallChannelList;
using Table = ComparedTable;
using Field = ComparedField;

// A record that differs, as a test spells it.
struct Difference {
    Table table;
    RowMark mark;
    int a;
    int b;
    std::vector<Field> fields;
    friend bool operator==(const Difference&, const Difference&) = default;
};

// Prints a Difference in gtest failure messages, naming each field by its keyword.
std::ostream& operator<<(std::ostream& out, const Difference& d) {
    out << "{table " << int(d.table) << ", mark " << int(d.mark) << ", a " << d.a << ", b " << d.b
        << ", fields";
    for (const Field f : d.fields)
        out << ' ' << FieldKeyword(f);
    return out << '}';
}

// Collects every row not marked Same, table by table in kComparedTables order, with its fields in
// bit order. The expected lists in kCases must follow both orders.
std::vector<Difference> DifferencesOf(const ListComparison& comparison) {
    std::vector<Difference> found;
    for (const Table table : kComparedTables)
        for (const RowDifference& row : comparison.table(table).rows()) {
            if (row.mark == RowMark::Same)
                continue;
            Difference d{table, row.mark, row.a, row.b, {}};
            for (std::size_t f = 0; f < kComparedFieldCount; ++f)
                if (row.fields.test(f))
                    d.fields.push_back(static_cast<Field>(f));
            found.push_back(d);
        }
    return found;
}

ChannelRecord Channel(const char* name, int transponder, int chid) {
    ChannelRecord c;
    c.Nazwa.assign(name);
    c.TransponderIndex = transponder;
    c.ChID = chid;
    return c;
}

// Rebuilds the table from the old rows in the given order; any index left out drops that row.
template <class Table> void Reorder(Table& table, std::vector<int> order) {
    RebuildInOrder(table, order);
}

// Both lists start as the small list; `prepare` changes both, `change` then list B.
struct Case {
    const char* name;
    void (*prepare)(ChannelDatabase&);
    void (*change)(ChannelDatabase&);
    std::vector<Difference> expected;
};

void Nothing(ChannelDatabase&) {}

const Case kCases[] = {
    {"the list itself, duplicates told apart by name", Nothing, Nothing, {}},
    {"a position with its degree sign is the same place",
     Nothing,
     [](ChannelDatabase& b) { b.SatelliteTable[0].Position.assign("019.2\xB0"); },
     {}},
    {"a channel added",
     Nothing,
     [](ChannelDatabase& b) { b.TvTable.append(Channel("TVP 2", 1, 2)); },
     {{Table::Tv, RowMark::OnlyInB, kNoRow, 4, {}}}},
    {"a channel added at the top moves no other",
     Nothing,
     [](ChannelDatabase& b) {
         // Inserting at row 0 shifts every other row, yet only the new row is reported.
         const ChannelRecord added = Channel("TVP 2", 1, 2);
         b.TvTable.replace(0, 0, {&added, 1});
     },
     {{Table::Tv, RowMark::OnlyInB, kNoRow, 0, {}}}},
    {"a channel removed",
     Nothing,
     [](ChannelDatabase& b) {
         // Keeping rows 0, 2 and 3 leaves row 1 only in A.
         Reorder(b.TvTable, {0, 2, 3});
     },
     {{Table::Tv, RowMark::OnlyInA, 1, kNoRow, {}}}},
    {"a channel renamed",
     Nothing,
     [](ChannelDatabase& b) { b.TvTable[0].Nazwa.assign("TVP 1 HD"); },
     {{Table::Tv, RowMark::Changed, 0, 0, {Field::Name}}}},
    {"PIDs and a flag changed",
     Nothing,
     [](ChannelDatabase& b) {
         b.RadioTable[1].VPID += 1;
         b.RadioTable[1].PRC += 1;
         b.RadioTable[1].Sports = 1;
     },
     {{Table::Radio, RowMark::Changed, 1, 1, {Field::VideoPid, Field::PcrPid, Field::Flags}}}},
    {"the mark of an import is no change",
     Nothing,
     [](ChannelDatabase& b) { b.TvTable[0].Mark = 2; },
     {}},
    {"a channel moved to the end",
     Nothing,
     [](ChannelDatabase& b) {
         Reorder(b.TvTable, {1, 2, 3, 0});
     },
     {{Table::Tv, RowMark::Moved, 0, 3, {}}}},
    {"a channel renamed and moved",
     Nothing,
     [](ChannelDatabase& b) {
         b.TvTable[0].Nazwa.assign("TVP 1 HD");
         // A rename plus a move is a single Changed row whose fields include Place, not a separate
         // Moved row.
         Reorder(b.TvTable, {1, 2, 3, 0});
     },
     {{Table::Tv, RowMark::Changed, 0, 3, {Field::Name, Field::Place}}}},
    {"a transponder retuned 2 MHz up, with its channels",
     Nothing,
     [](ChannelDatabase& b) {
         // A 2 MHz shift still pairs the transponder, so the transponder and each of its three TV
         // channels report Frequency and SymbolRate. The next case shows that 3 MHz breaks the
         // pair, so the transponder and its channels turn into removals and additions.
         b.TransponderTable[0].Freq += 2;
         b.TransponderTable[0].SR = 22000;
     },
     {{Table::Transponders, RowMark::Changed, 0, 0, {Field::Frequency, Field::SymbolRate}},
      {Table::Tv, RowMark::Changed, 1, 1, {Field::Frequency, Field::SymbolRate}},
      {Table::Tv, RowMark::Changed, 2, 2, {Field::Frequency, Field::SymbolRate}},
      {Table::Tv, RowMark::Changed, 3, 3, {Field::Frequency, Field::SymbolRate}}}},
    {"a transponder 3 MHz away is another",
     Nothing,
     [](ChannelDatabase& b) { b.TransponderTable[1].Freq -= 3; },
     {{Table::Transponders, RowMark::OnlyInA, 1, kNoRow, {}},
      {Table::Transponders, RowMark::OnlyInB, kNoRow, 1, {}},
      {Table::Tv, RowMark::OnlyInA, 0, kNoRow, {}},
      {Table::Tv, RowMark::OnlyInB, kNoRow, 0, {}},
      {Table::Radio, RowMark::OnlyInA, 1, kNoRow, {}},
      {Table::Radio, RowMark::OnlyInB, kNoRow, 1, {}}}},
    {"the other polarisation is another transponder",
     Nothing,
     [](ChannelDatabase& b) { b.TransponderTable[2].Polarity = 0; },
     {{Table::Transponders, RowMark::OnlyInA, 2, kNoRow, {}},
      {Table::Transponders, RowMark::OnlyInB, kNoRow, 2, {}},
      {Table::Radio, RowMark::OnlyInA, 0, kNoRow, {}},
      {Table::Radio, RowMark::OnlyInB, kNoRow, 0, {}}}},
    {"ChID 0 pairs by transponder and name",
     [](ChannelDatabase& db) {
         // Applied to both lists: radio row 1 gets ChID 0, and a ChID 0 "Rock" is appended on
         // transponder 1, so both pair by transponder and name.
         db.RadioTable[1].ChID = 0;
         db.RadioTable.append(Channel("Rock", 1, 0));
     },
     [](ChannelDatabase& b) {
         b.RadioTable[1].APID += 1;
         // The APID change keeps row 1 paired, as Changed. The rename leaves "Rock" and "Rock FM"
         // unpaired, one only in A and one only in B.
         b.RadioTable[2].Nazwa.assign("Rock FM");
     },
     {{Table::Radio, RowMark::Changed, 1, 1, {Field::AudioPid}},
      {Table::Radio, RowMark::OnlyInA, 2, kNoRow, {}},
      {Table::Radio, RowMark::OnlyInB, kNoRow, 2, {}}}},
    {"a second channel of the same service and name is ambiguous",
     Nothing,
     [](ChannelDatabase& b) { b.TvTable.append(b.TvTable[1]); },
     {{Table::Tv, RowMark::Ambiguous, 1, kNoRow, {}},
      {Table::Tv, RowMark::Ambiguous, kNoRow, 1, {}},
      {Table::Tv, RowMark::Ambiguous, kNoRow, 4, {}}}},
    {"a second channel of the same service, named otherwise, is new",
     Nothing,
     [](ChannelDatabase& b) {
         // The copy of row 1 is renamed, so it is told apart from row 1 and counts as new.
         // Unrenamed, as in the case before, row 1 of A and rows 1 and 4 of B are all Ambiguous.
         b.TvTable.append(b.TvTable[1]);
         b.TvTable[4].Nazwa.assign("Eurosport 2");
     },
     {{Table::Tv, RowMark::OnlyInB, kNoRow, 4, {}}}},
    {"two duplicates renamed alike can no longer be told apart",
     Nothing,
     [](ChannelDatabase& b) { b.TvTable[3].Nazwa.assign("Dup A"); },
     {{Table::Tv, RowMark::Ambiguous, 2, kNoRow, {}},
      {Table::Tv, RowMark::Ambiguous, 3, kNoRow, {}},
      {Table::Tv, RowMark::Ambiguous, kNoRow, 2, {}},
      {Table::Tv, RowMark::Ambiguous, kNoRow, 3, {}}}},
    {"a satellite's name and LNB settings changed",
     Nothing,
     [](ChannelDatabase& b) {
         // A satellite keeps its pairing through changes to its name, LNB and DiSEqC, because it
         // pairs by position.
         b.SatelliteTable[1].Name.assign("Hot Bird");
         b.SatelliteTable[1].LNB1 = 9750;
         b.SatelliteTable[1].DiSEqC = 2;
     },
     {{Table::Satellites, RowMark::Changed, 1, 1, {Field::Name, Field::Lnb1, Field::DiSEqC}}}},
    {"a satellite moved to another position, with all it holds",
     Nothing,
     [](ChannelDatabase& b) { b.SatelliteTable[2].Position.assign("004.0"); },
     {{Table::Satellites, RowMark::OnlyInA, 2, kNoRow, {}},
      {Table::Satellites, RowMark::OnlyInB, kNoRow, 2, {}},
      {Table::Transponders, RowMark::OnlyInA, 2, kNoRow, {}},
      {Table::Transponders, RowMark::OnlyInB, kNoRow, 2, {}},
      {Table::Radio, RowMark::OnlyInA, 0, kNoRow, {}},
      {Table::Radio, RowMark::OnlyInB, kNoRow, 0, {}}}},
    {"the satellites in another order, transponders following",
     Nothing,
     [](ChannelDatabase& b) {
         // The new order is old rows 2, 0 and 1, so old index i becomes (i + 1) % 3. Shifting each
         // SatelliteIndex the same way keeps every reference. Only old row 2, now row 0, is
         // reported as Moved, and no transponder changes.
         Reorder(b.SatelliteTable, {2, 0, 1});
         for (TransponderRecord& t : b.TransponderTable)
             t.SatelliteIndex = static_cast<std::uint8_t>((t.SatelliteIndex + 1) % 3);
     },
     {{Table::Satellites, RowMark::Moved, 2, 0, {}}}},
};

TEST(ListComparison, MarksEveryDifferenceOfTheTables) {
    for (const Case& c : kCases) {
        auto a = SmallChannelList();
        c.prepare(*a);
        auto b = std::make_unique<ChannelDatabase>(*a);
        c.change(*b);
        ListComparison comparison;
        ASSERT_TRUE(CompareLists(*a, *b, comparison)) << c.name;
        EXPECT_EQ(DifferencesOf(comparison), c.expected) << c.name;
    }
}

// A view asks for each of its rows, of either list, what became of it.
TEST(ListComparison, EveryRowOfEitherListHasItsMark) {
    auto a = SmallChannelList();
    auto b = std::make_unique<ChannelDatabase>(*a);
    // In B, TV row 2 loses its video PID, row 1 is dropped, old row 3 moves to the top and TVP 2
    // is appended.
    b->TvTable[2].VPID = 0;
    Reorder(b->TvTable, {3, 0, 2});
    b->TvTable.append(Channel("TVP 2", 1, 2));
    ListComparison comparison;
    ASSERT_TRUE(CompareLists(*a, *b, comparison));
    const TableComparison& tv = comparison.table(Table::Tv);

    // Rows of A: 0 stays in place, 1 is dropped, 2 is changed and 3 is moved.
    const RowMark inA[] = {RowMark::Same, RowMark::OnlyInA, RowMark::Changed, RowMark::Moved};
    for (int row = 0; row < a->TvTable.count(); ++row) {
        EXPECT_EQ(tv.ofRowInA(row).mark, inA[row]) << row;
        EXPECT_EQ(tv.ofRowInA(row).a, row);
    }
    // Rows of B: 0 is old row 3, 1 is old row 0, 2 is old row 2 and 3 is the appended channel.
    const RowMark inB[] = {RowMark::Moved, RowMark::Same, RowMark::Changed, RowMark::OnlyInB};
    for (int row = 0; row < b->TvTable.count(); ++row) {
        EXPECT_EQ(tv.ofRowInB(row).mark, inB[row]) << row;
        EXPECT_EQ(tv.ofRowInB(row).b, row);
    }
    EXPECT_TRUE(Has(tv.ofRowInB(2).fields, Field::VideoPid));
    EXPECT_FALSE(Has(tv.ofRowInB(2).fields, Field::Name));
    EXPECT_EQ(tv.ofRowInA(3).b, 0);
    EXPECT_EQ(tv.counts(), (DifferenceCounts{1, 1, 1, 1, 0}));
    // Only the TV table differs, so the total counts equal the TV counts.
    EXPECT_EQ(comparison.counts(), tv.counts());
    EXPECT_EQ(SummaryOf(comparison.counts()).builtIn(), "1 new, 1 removed, 1 changed, 1 moved");
}

TEST(ListComparison, TheSummaryCountsAmbiguousRecordsApart) {
    const DifferenceCounts counts{0, 2, 0, 0, 3};
    // Ambiguous records are reported after a semicolon, apart from the four pairing counts.
    EXPECT_EQ(SummaryOf(counts).builtIn(),
              "0 new, 2 removed, 0 changed, 0 moved; 3 ambiguous, not paired");
    EXPECT_TRUE(DifferenceCounts{}.none());
    EXPECT_FALSE(counts.none());
}

TEST(ListComparison, AReceiversListIsComparedWithoutFec) {
    const auto mine = SmallChannelList();
    auto read = SmallChannelList();
    for (TransponderRecord& transponder : read->TransponderTable)
        transponder.FEC = 0;
    ListComparison withFec;
    ASSERT_TRUE(CompareLists(*read, *mine, withFec));
    // All three transponders differ in FEC, and the difference also marks each of the 4 TV and 2
    // radio channels that use them.
    EXPECT_EQ(withFec.counts().changed, 3 + 4 + 2); // transponders, TV, radio
    ListComparison withoutFec;
    // With FecCompared::No, FEC is left out and no difference remains.
    ASSERT_TRUE(CompareLists(*read, *mine, withoutFec, FecCompared::No));
    EXPECT_TRUE(withoutFec.counts().none());
}

TEST(ListComparison, AListThatBreaksAReferenceIsRefused) {
    auto good = SmallChannelList();
    auto broken = std::make_unique<ChannelDatabase>(*good);
    // Index 9 points past the three transponders of the small list.
    broken->RadioTable[0].TransponderIndex = 9;
    for (const bool brokenFirst : {true, false}) {
        ListComparison comparison;
        const Status status = brokenFirst ? CompareLists(*broken, *good, comparison)
                                          : CompareLists(*good, *broken, comparison);
        ASSERT_FALSE(status);
        EXPECT_EQ(status.failure().key, TextKey::ReferencesBroken);
        // A refused comparison holds no rows, whichever side is broken.
        EXPECT_TRUE(comparison.table(Table::Radio).rows().empty());
    }
}

} // namespace
} // namespace kavrelix
