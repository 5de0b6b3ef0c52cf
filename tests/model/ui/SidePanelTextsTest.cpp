/*
 * Checks the texts of the side-panel details for satellites, transponders and channels. Each
 * ...DetailsOf call turns one record into ready-made strings, and it maps code values to names.
 */
#include "model/ui/SidePanelTexts.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

TEST(SidePanelTextsTest, SatelPositionKeepsWhatTheStoredTextHas) {
    const struct {
        const char* position;
        bool west;
        const char* satel;
    } cases[] = {
        {"019.2\xB0", false,
         "Astra 19.2E  (19.2\xB0"
         "E)"},
        {"019.2", false, "Astra 19.2E  (19.2E)"},
        {"", true,
         "Astra 19.2E  (0.0\xB0"
         "W)"},
        {"000.8", true, "Astra 19.2E  (0.8W)"},
        // A position no editor stores any more reads as the satellite row reads it.
        {"1234.6", true, "Astra 19.2E  (123.0W)"},
    };
    // Satel is the name, two blanks, then the position in brackets, with leading zeros dropped.
    // The degree sign appears only when the stored text has one or is empty. The five-character
    // "1234.6" reads as 123.0.
    for (const auto& c : cases) {
        SatelliteRecord satellite;
        satellite.Name.assign("Astra 19.2E");
        satellite.Position.assign(c.position);
        satellite.West = c.west ? 1 : 0;
        EXPECT_EQ(SatelliteDetailsOf(satellite).Satel, c.satel) << c.position;
    }
}

TEST(SidePanelTextsTest, SatelliteCodesHaveNamesAndUnknownCodesShowNothing) {
    SatelliteRecord satellite;
    satellite.LNB1 = 9750;
    satellite.LNB2 = 10600;
    satellite.LNBType = 1;
    satellite.kHz22Tone = 2;
    satellite.DiSEqC = 4;
    satellite.C_Ku_Band = 1;
    satellite.Volt_0_12 = 9;
    // Each code is mapped to its name: LNBType 1 is "Univ.", kHz22Tone 2 is "22 kHz", DiSEqC 4 is
    // "D" and C_Ku_Band 1 is "0/12 Volt". Volt_0_12 9 has no name and shows as an empty text.
    const SatelliteDetails details = SatelliteDetailsOf(satellite);
    EXPECT_EQ(details.LNB1, "9750");
    EXPECT_EQ(details.LNB2, "10600");
    EXPECT_EQ(details.LNBType, "Univ.");
    EXPECT_EQ(details.kHz22Tone, "22 kHz");
    EXPECT_EQ(details.DiSEqC, "D");
    EXPECT_EQ(details.C_Ku_Band, "0/12 Volt");
    EXPECT_EQ(details.Volt_0_12, "");
}

TEST(SidePanelTextsTest, TransponderDetailsForBothForms) {
    TransponderRecord transponder;
    transponder.SatelliteIndex = 2;
    transponder.Freq = 11778;
    transponder.SR = 27500;
    transponder.Polarity = 1;
    // FEC code 0 reads "Auto", and codes 3 and 5 read as the rates 3/4 and 5/6.
    for (const auto& [fec, text] : {std::pair{0, "Auto"}, {3, "3/4"}, {5, "5/6"}}) {
        transponder.FEC = static_cast<std::uint8_t>(fec);
        EXPECT_EQ(TransponderDetailsOf(transponder).FEC, text);
    }
    const TransponderDetails satellite = TransponderDetailsOf(transponder);
    EXPECT_FALSE(satellite.terrestrial);
    // NrSat counts from one, so SatelliteIndex 2 shows as "3"; Polarity 1 shows as "HOR".
    EXPECT_EQ(satellite.NrSat, "3");
    EXPECT_EQ(satellite.Polarity, "HOR");
    EXPECT_EQ(satellite.SR, "27500");

    // Frequency 45 with SR 1 switches the same record to the terrestrial form: NrSat becomes
    // "DVB-T" and the rate becomes the bandwidth "7MHz".
    transponder.SR = 1;
    transponder.Freq = 45;
    const TransponderDetails terrestrial = TransponderDetailsOf(transponder);
    EXPECT_TRUE(terrestrial.terrestrial);
    EXPECT_EQ(terrestrial.NrSat, "DVB-T");
    EXPECT_EQ(terrestrial.SR, "7MHz");
    EXPECT_EQ(terrestrial.Freq, "45");
}

TEST(SidePanelTextsTest, ChannelDetailsNumberTheTransponderFromOne) {
    ChannelRecord channel;
    channel.TransponderIndex = 4;
    channel.ChID = 1234;
    channel.VPID = 512;
    channel.APID = 650;
    channel.PRC = 8190;
    channel.TXT = -1;
    const ChannelDetails details = ChannelDetailsOf(channel);
    // TransponderIndex 4 is shown as transponder 5. The PIDs print as signed decimals, so TXT -1
    // stays "-1".
    EXPECT_EQ(details.NrTr, "5");
    EXPECT_EQ(details.ChID, "1234");
    EXPECT_EQ(details.VPID, "512");
    EXPECT_EQ(details.APID, "650");
    EXPECT_EQ(details.PRC, "8190");
    EXPECT_EQ(details.TXT, "-1");
}

} // namespace
} // namespace kavrelix
