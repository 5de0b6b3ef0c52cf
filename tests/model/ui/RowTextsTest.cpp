/*
 * Checks the fixed-width texts of the list rows, the side-panel rows and the selection lists.
 * PadNumber right-aligns a number in a width and PadName left-aligns a name; the row texts are
 * built with the same kind of padding. Names end at their first zero byte. Satellite positions are
 * re-read as numbers and shown with a degree sign (byte B0) and E or W.
 */
#include "model/ui/RowTexts.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

// LNB1 defaults to 9750, so a satellite counts as having LNB data unless 0 is passed.
SatelliteRecord Satellite(std::string_view name, std::string_view position, bool west,
                          std::int32_t lnb1 = 9750) {
    SatelliteRecord satellite;
    satellite.Name.assign(name);
    satellite.Position.assign(position);
    satellite.West = west ? 1 : 0;
    satellite.LNB1 = lnb1;
    return satellite;
}

// Polarity and satellite index default to 0, which is vertical on the first satellite.
TransponderRecord Transponder(std::int32_t freq, std::int32_t sr, std::uint8_t polarity = 0,
                              std::uint8_t satellite = 0) {
    TransponderRecord transponder;
    transponder.Freq = freq;
    transponder.SR = sr;
    transponder.Polarity = polarity;
    transponder.SatelliteIndex = satellite;
    return transponder;
}

TEST(RowTextsTest, PaddingFillsInFrontAndKeepsLongerTextsWhole) {
    // The minus sign counts toward the width, and a number longer than the width is never cut.
    EXPECT_EQ(PadNumber(7, 4), "   7");
    EXPECT_EQ(PadNumber(-7, 4), "  -7");
    EXPECT_EQ(PadNumber(12345, 4), "12345");
    EXPECT_EQ(PadNumber(19, 3, '0'), "019");
    // A name exactly as long as the width is returned unchanged.
    EXPECT_EQ(PadName("Astra", 8), "Astra   ");
    EXPECT_EQ(PadName("TwelveChars!", 12), "TwelveChars!");
}

TEST(RowTextsTest, ChannelRowsAreNumberBlankName) {
    ChannelRecord channel;
    channel.Nazwa.assign("TVP 1");
    // The row number is padded to four columns and a single blank separates it from the name; a
    // five-digit number pushes the name one column right.
    EXPECT_EQ(ChannelRowText(7, channel), "   7 TVP 1");
    EXPECT_EQ(ChannelRowText(12345, channel), "12345 TVP 1");
    EXPECT_EQ(SideChannelRowText(7, channel), "   7| TVP 1");
}

// A receiver pads its names with zero bytes; they stay in the record but
// every text the program shows ends at the first of them.
TEST(RowTextsTest, NamesEndAtTheirFirstZeroByte) {
    ChannelRecord channel;
    channel.Nazwa.assign(std::string_view("TVP Region\0\0", 12));
    // The record still holds all 12 bytes; only the texts built from it stop at the first zero.
    EXPECT_EQ(channel.Nazwa.view().size(), 12u);
    EXPECT_EQ(ChannelRowText(7, channel), "   7 TVP Region");
    EXPECT_EQ(SideChannelRowText(7, channel), "   7| TVP Region");
    const SatelliteRecord satellite = Satellite(std::string_view("Thor\0\0\0\0", 8), "000.8", true);
    // The name is padded to 12 columns. The stored position "000.8" is re-read as a number and
    // shown as "  0.8" with a degree sign and W.
    EXPECT_EQ(SatelliteRowText(1, satellite), "  1 Thor         (  0.8\xB0W)");
    // The selection list keeps the stored position text "000.8" exactly, leading zeros included.
    EXPECT_EQ(SatelliteChoiceText(1, satellite), " 1) 000.8 Thor");
    SatelliteRecordTable satellites;
    satellites.append(satellite);
    EXPECT_EQ(TransponderChoiceText(2, Transponder(10872, 27500, 1), satellites),
              "   2)  10872 H (Thor)");
}

TEST(RowTextsTest, TransponderRowsShowSymbolRateOrBandwidth) {
    const struct {
        TransponderRecord transponder;
        const char* row;
    } cases[] = {
        {Transponder(11778, 27500), "  12  11778 (27500)"},
        {Transponder(11778, 3), "  12  11778 (    3)"},
        {Transponder(45, 0), "  12     45 ( 6MHz)"},
        {Transponder(45, 1), "  12     45 ( 7MHz)"},
        {Transponder(45, 2), "  12     45 ( 8MHz)"},
        {Transponder(1234567, 27500), "  12 1234567 (27500)"},
    };
    // The row number takes four columns and the frequency six, with the symbol rate bracketed in
    // five. Frequency 45 with SR 0, 1 or 2 shows bandwidths of 6, 7 and 8 MHz. SR 3 at 11778 stays
    // a plain number, and a seven-digit frequency pushes the bracket right.
    for (const auto& c : cases)
        EXPECT_EQ(TransponderRowText(12, c.transponder), c.row) << c.row;
}

TEST(RowTextsTest, SatelliteRowsShowPositionWithDegreeSignAndDirection) {
    const struct {
        SatelliteRecord satellite;
        const char* row;
    } cases[] = {
        {Satellite("Astra", "019.2", false), "  1 Astra        ( 19.2\xB0"
                                             "E)"},
        {Satellite("Astra", "019.2\xB0", false), "  1 Astra        ( 19.2\xB0"
                                                 "E)"},
        {Satellite("Empty", "", true), "  1 Empty        (  0.0\xB0"
                                       "W)"},
        {Satellite("Hispasat 30W", "030.0", true), "  1 Hispasat 30W ( 30.0\xB0"
                                                   "W)"},
        {Satellite("Short", "13", false), "  1 Short        ( 13.0\xB0"
                                          "E)"},
    };
    // A degree sign in the stored text is not doubled, an empty position reads as 0.0, and "13"
    // gains one decimal.
    for (const auto& c : cases)
        EXPECT_EQ(SatelliteRowText(1, c.satellite), c.row) << c.satellite.Name.str();
}

TEST(RowTextsTest, SideTransponderRowsChooseTheFormBySatellite) {
    const TransponderRecord transponder = Transponder(11778, 27500);
    // Side rows put the frequency in six columns with no blank before the bracket, and the symbol
    // rate in five.
    EXPECT_EQ(SideTransponderRowText(3, transponder, Satellite("Astra", "019.2", false)),
              "   3| 11778(27500)");
    // A satellite without LNB data: every transponder shows a bandwidth.
    EXPECT_EQ(SideTransponderRowText(3, Transponder(45, 2), Satellite("DVB-T", "", false, 0)),
              "   3|    45(8MHz)");
}

TEST(RowTextsTest, SelectionListsShowStoredPositionAndPolarityBelowKuHigh) {
    SatelliteRecordTable satellites;
    satellites.append(Satellite("Astra", "019.2\xB0", false));
    EXPECT_EQ(SatelliteChoiceText(1, satellites[0]), " 1) 019.2\xB0 Astra");
    // At 11778 the transponder gets a polarity letter, H for 1 and V for 0; at 12751 there is no
    // letter at all.
    EXPECT_EQ(TransponderChoiceText(4, Transponder(11778, 27500, 1), satellites),
              "   4)  11778 H (Astra)");
    EXPECT_EQ(TransponderChoiceText(4, Transponder(11778, 27500, 0), satellites),
              "   4)  11778 V (Astra)");
    EXPECT_EQ(TransponderChoiceText(4, Transponder(12751, 27500, 1), satellites),
              "   4)  12751 (Astra)");
    // A dangling satellite reference shows no name rather than reading past the table.
    EXPECT_EQ(TransponderChoiceText(4, Transponder(10700, 22000, 0, 9), satellites),
              "   4)  10700 V ()");
}

} // namespace
} // namespace kavrelix
