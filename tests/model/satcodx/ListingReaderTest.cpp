// Reading SatcoDX listings: which records count, and the values they give.
#include "ListingRows.h"
#include "model/satcodx/PositionText.h"
#include "model/satcodx/SatcoDxRecord.h"

#include <gtest/gtest.h>

using namespace kavrelix;
using kavrelix::test::Listing;
using kavrelix::test::ListingRow;

namespace {

// Read keeps every channel handed to the callback, in order, along with the count that
// ReadSatcoDxFile returns, which these tests treat as the number of records that could not be
// read.
struct Read {
    std::vector<ChannelRecord> channels;
    int unreadable = 0;
};

// Only the ChannelRecord reaches the test. The SatcoDxRecord passed beside it is ignored, so the
// channel values are all that gets checked.
Read ReadRows(const std::vector<std::uint8_t>& bytes) {
    Read read;
    read.unreadable = ReadSatcoDxFile(
        bytes, [&](const SatcoDxRecord&, const ChannelRecord& c) { read.channels.push_back(c); });
    return read;
}

Read ReadRows(const std::vector<ListingRow>& rows) {
    return ReadRows(Listing(rows));
}

// The row's first 128 bytes are viewed as one fixed-size record, so the row must render at least
// that many. Satellite index 4 is passed in, and value() is taken directly, so each row used here
// must yield a transponder.
TransponderRecord TransponderOf(const ListingRow& row) {
    const std::string bytes = row.bytes();
    const SatcoDxRecord record(std::span<const std::uint8_t, 128>(
        reinterpret_cast<const std::uint8_t*>(bytes.data()), 128));
    return TransponderValueOf(record, 4).value();
}

} // namespace

TEST(ListingReader, KeepsOnlyMpg2TvAndRadioRecords) {
    EXPECT_TRUE(ReadRows(std::vector<std::uint8_t>{}).channels.empty());

    // Of these five rows, only the radio row and the default row become channels. MPG1 rows, data
    // rows and a lower-case type are all dropped without being counted as unreadable.
    ListingRow mpg1, data, lowerCase, radio;
    mpg1.system = "MPG1";
    data.type = 'D';
    lowerCase.type = 't';
    radio.type = 'R';
    const Read read = ReadRows({mpg1, data, lowerCase, radio, ListingRow{}});
    EXPECT_EQ(read.channels.size(), 2u);
    EXPECT_EQ(read.unreadable, 0);
}

TEST(ListingReader, ChannelValue) {
    ListingRow row;
    row.encryption = "0500";
    row.vpid = "  12";
    // A default row yields one channel. Setting encryption to "0500" turns Scrambled to 1, and a
    // VPID with leading blanks still reads as 12.
    const ChannelRecord channel = ReadRows({row}).channels.at(0);
    // The cut to 12 characters comes before the trim: inner blanks stay.
    EXPECT_EQ(channel.Nazwa.view(), "ARD     Das");
    EXPECT_EQ(channel.Scrambled, 1);
    EXPECT_EQ(channel.VPID, 12);
    EXPECT_EQ(channel.APID, 102);
    EXPECT_EQ(channel.PRC, 101);
    EXPECT_EQ(channel.ChID, 28106);
    EXPECT_EQ(channel.TXT, 0);
    EXPECT_EQ(channel.FAV, 0);
    EXPECT_EQ(channel.Mark, 0);

    // Only "____" reads as free. Any other code, even "___ " with a single blank in it, marks the
    // channel scrambled.
    const std::vector<std::pair<std::string, int>> codes = {{"____", 0}, {"0500", 1}, {"___ ", 1}};
    for (const auto& [code, scrambled] : codes) {
        row.encryption = code;
        EXPECT_EQ(ReadRows({row}).channels.at(0).Scrambled, scrambled) << code;
    }
}

TEST(ListingReader, RecordsWithUnreadableNumbersAreSkippedAndCounted) {
    // Leading blanks in a number are accepted, as ChannelValue shows, but trailing blanks ("12  ")
    // and an all-blank field are not. Together with the short final block, that makes 3 unreadable
    // records, and the default row is the only channel left.
    ListingRow trailingBlanks, blank;
    trailingBlanks.vpid = "12  ";
    blank.chid = "     ";
    std::vector<std::uint8_t> bytes = Listing({trailingBlanks, ListingRow{}, blank});
    bytes.insert(bytes.end(), 100, ' '); // a short final block
    const Read read = ReadRows(bytes);
    EXPECT_EQ(read.channels.size(), 1u);
    EXPECT_EQ(read.unreadable, 3);
}

TEST(ListingReader, TransponderValue) {
    struct Case {
        std::string khz, sr;
        int freq, symbolRate;
    };
    // The kHz field becomes MHz with halves rounded to even: 10714.5 gives 10714 and 10715.5 gives
    // 10716. Symbol rates of 0 and 2 come out as 27500, while 3 is kept as it is.
    const std::vector<Case> cases = {
        {"011778000", "27500", 11778, 27500},
        {"010714500", "22000", 10714, 22000}, // halves go to the even neighbour
        {"010715500", "00003", 10716, 3},
        {"011778000", "00000", 11778, 27500}, // no symbol rate: a satellite one anyway
        {"011778000", "00002", 11778, 27500},
    };
    for (const Case& c : cases) {
        ListingRow row;
        row.khz = c.khz;
        row.sr = c.sr;
        row.polarity = '0';
        row.fec = '5';
        const TransponderRecord t = TransponderOf(row);
        EXPECT_EQ(t.Freq, c.freq) << c.khz;
        EXPECT_EQ(t.SR, c.symbolRate) << c.sr;
        EXPECT_EQ(t.SatelliteIndex, 4);
        EXPECT_EQ(t.Polarity, 0);
        EXPECT_EQ(t.FEC, 5);
    }
}

// In table form the number is padded to three integer digits and one decimal, so "5" becomes
// "005.0". In list form it is right-aligned to five characters, so "5°E" becomes "  5.0°E".
TEST(PositionText, TableAndListForms) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"19.2", "019.2"}, {"5", "005.0"}, {"0.8", "000.8"}, {"160.0", "160.0"}, {"13", "013.0"}};
    for (const auto& [number, stored] : table)
        EXPECT_EQ(FormatPositionForTable(number), stored) << number;

    // "\xB0" and "E" are separate literals because a hex escape takes every hex digit that follows
    // it, and "\xB0E" would read as one escape.
    const std::vector<std::pair<std::string, std::string>> list = {
        {"19.2\xB0"
         "E",
         " 19.2\xB0"
         "E"},
        {"5\xB0"
         "E",
         "  5.0\xB0"
         "E"},
        {"180\xB0"
         "E",
         "180.0\xB0"
         "E"},
        {"13\xB0"
         "E",
         " 13.0\xB0"
         "E"},
    };
    for (const auto& [position, line] : list)
        EXPECT_EQ(FormatPositionForList(position), line) << position;

    EXPECT_TRUE(PositionIsWest("0.8\xB0W"));
    EXPECT_FALSE(PositionIsWest("19.2\xB0"
                                "E"));
    // A bare "W" with no number in front of it does not count as west.
    EXPECT_FALSE(PositionIsWest("W"));
}
