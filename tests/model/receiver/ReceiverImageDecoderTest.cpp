/*
 * Tests decoding a receiver memory image into a ChannelDatabase. Fixtures and hand-built images
 * exercise the byte layout: counts at bytes 24, 28 and 32, satellite records from 40, an LNB word
 * for the first satellite at 23776 + 4, 12-byte transponder records from 1576 and 32-byte channel
 * records from 24544. Decoding must cut counts to their areas and to the image length, drop
 * entries whose references fail, and count each loss in an ImageDecodeReport. Each result must
 * pass referencesAreValid. The last test hands a decoded read to a ListDocument.
 */
#include "ListFixtures.h"
#include "ReceiverTestSupport.h"
#include "model/receiver/ReceiverListRead.h"
#include "model/tables/LittleEndian.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

using testing::Bytes;
using testing::Decode;
using testing::ReadImageFixture;

// Pads text with zero bytes to 12, the stored length of a channel name; text must not be longer
// than 12 characters.
std::string Name12(std::string_view text) {
    return std::string(text) + std::string(12 - text.size(), '\0');
}

TEST(ReceiverImageDecoder, FirstTypeImageGivesEveryEdgeOfTheLayout) {
    const Bytes image = ReadImageFixture("kr411-edges.bin");
    ImageDecodeReport report;
    const auto db = Decode(image, 0, &report);
    // The fixture should decode without loss, so on failure the report message is shown.
    EXPECT_EQ(report.dropped(), 0) << report.message().builtIn();
    EXPECT_EQ(db->ListReceiverType, 0);

    // Five entries, the third a placeholder: records 1 to 4 stay, "Lost" drops out.
    ASSERT_EQ(db->SatelliteTable.count(), 4);
    const SatelliteRecord& first = db->SatelliteTable[0];
    EXPECT_EQ(first.Name.view(), "ABCD");
    EXPECT_EQ(first.Position.view(), "019.2");
    EXPECT_EQ(first.West, 1);
    EXPECT_EQ(first.LNB1, 9750);
    EXPECT_EQ(first.LNB2, 10600);
    EXPECT_EQ(first.LNBType, 1);
    EXPECT_EQ(first.DiSEqC, 3);
    EXPECT_EQ(first.kHz22Tone, 1);
    EXPECT_EQ(first.Volt_0_12, 1);
    EXPECT_EQ(first.C_Ku_Band, 0); // 0x6000 is no band code
    // A zero position word reads as 000.0 with no west flag.
    EXPECT_EQ(db->SatelliteTable[1].Position.view(), "000.0");
    EXPECT_EQ(db->SatelliteTable[1].West, 0);
    EXPECT_EQ(db->SatelliteTable[2].Name.view(), kPlaceholderSatelliteName);
    const SatelliteRecord& astra = db->SatelliteTable[3];
    EXPECT_EQ(astra.Position.view(), "030.5");
    EXPECT_EQ(
        std::tuple(astra.LNBType, astra.DiSEqC, astra.kHz22Tone, astra.Volt_0_12, astra.C_Ku_Band),
        std::tuple(1, 2, 2, 2, 2));

    ASSERT_EQ(db->TransponderTable.count(), 3);
    const TransponderRecord& sr801 = db->TransponderTable[0];
    EXPECT_EQ(std::tuple(sr801.Freq, sr801.SR, sr801.Polarity, sr801.SatelliteIndex, sr801.FEC),
              std::tuple(11778, 801, 1, 0, 0));
    const TransponderRecord& sr800 = db->TransponderTable[1];
    EXPECT_EQ(std::tuple(sr800.Freq, sr800.SR, sr800.SatelliteIndex),
              std::tuple((800 << 16) | 0x1234, 2, 1));

    // TV, radio, TV interleaved in the image.
    ASSERT_EQ(db->TvTable.count(), 2);
    ASSERT_EQ(db->RadioTable.count(), 1);
    const ChannelRecord& tv1 = db->TvTable[0];
    // The stored name keeps all 12 bytes, including the zero inside it; only printing cuts the
    // name at the first zero.
    EXPECT_EQ(tv1.Nazwa.str(), Name12(std::string_view("AB\0CD", 5)));
    EXPECT_EQ(std::tuple(tv1.ChID, tv1.VPID, tv1.APID, tv1.PRC, tv1.TXT, tv1.TransponderIndex),
              std::tuple(101, 512, 650, 8190, 0, 0));
    EXPECT_EQ(std::tuple(tv1.FAV, tv1.Scrambled, tv1.News, tv1.Locked, tv1.Mark),
              std::tuple(1, 1, 0, 0, 0));
    EXPECT_EQ(db->TvTable[1].Nazwa.str(), Name12("TV Two"));
    EXPECT_EQ(std::tuple(db->TvTable[1].Sports, db->TvTable[1].Locked, db->TvTable[1].FAV),
              std::tuple(1, 1, 0));
    EXPECT_EQ(db->TvTable[1].TransponderIndex, 1);
    EXPECT_EQ(db->RadioTable[0].Nazwa.str(), Name12("Radio One"));
    EXPECT_EQ(db->RadioTable[0].TransponderIndex, 2);
    EXPECT_EQ(db->RadioTable[0].News, 1);
    EXPECT_TRUE(db->referencesAreValid());
}

TEST(ReceiverImageDecoder, KR411STImageStartsWithTheTerrestrialEntry) {
    const auto db = Decode(ReadImageFixture("kr411st-edges.bin"), 1);
    EXPECT_EQ(db->ListReceiverType, 1);
    ASSERT_EQ(db->SatelliteTable.count(), 3);
    // The terrestrial entry equals a default record with only its name set, so every other field
    // must decode as zero.
    EXPECT_EQ(db->SatelliteTable[0], [] {
        SatelliteRecord entry;
        entry.Name.assign("DVB_T");
        return entry;
    }());
    EXPECT_EQ(db->SatelliteTable[1].Name.view(), "Astra");
    EXPECT_EQ(db->SatelliteTable[2].Position.view(), "013.0");
    EXPECT_EQ(db->SatelliteTable[2].West, 1);
    ASSERT_EQ(db->TransponderTable.count(), 3);
    EXPECT_EQ(std::tuple(db->TransponderTable[0].Freq, db->TransponderTable[0].SR),
              std::tuple(474000, 2));
    EXPECT_EQ(db->TransponderTable[2].SatelliteIndex, 2);
    EXPECT_EQ(db->TvTable.count(), 2);
    EXPECT_EQ(db->RadioTable[0].TransponderIndex, 1);
    EXPECT_TRUE(db->referencesAreValid());
}

TEST(ReceiverImageDecoder, EmptyImageGivesEmptyListOrOnlyTheTerrestrialEntry) {
    // An all-zero image holds zero in every count.
    const Bytes image(WorkBuffer::kSize, 0);
    for (std::uint8_t type : {0, 1}) {
        const auto db = Decode(image, type);
        // Type 1 adds the terrestrial entry even when the image holds no satellites.
        EXPECT_EQ(db->SatelliteTable.count(), type);
        EXPECT_EQ(db->TransponderTable.count() + db->TvTable.count() + db->RadioTable.count(), 0);
    }
    EXPECT_EQ(Decode(image, 1)->SatelliteTable[0].Name.view(), "DVB_T");
}

TEST(ReceiverImageDecoder, PositionWords) {
    const struct {
        std::uint16_t word;
        std::string_view position;
        std::uint8_t west;
    } cases[] = {
        {0x80C0, "019.2", 1}, {0x00C0, "019.2", 0}, {0x0000, "000.0", 0},
        {0x0005, "000.5", 0}, {0x0E0F, "359.9", 0}, {0xFFFF, "3276.7", 1},
    };
    // The top bit is the west flag and the low 15 bits count tenths of a degree, printed with at
    // least three whole digits. So 0x00C0 is 192, giving 019.2; 0x0E0F is 3599, giving 359.9; and
    // 0xFFFF is 32767 west, giving 3276.7.
    for (const auto& c : cases) {
        Bytes image(WorkBuffer::kSize, 0);
        // One satellite in the header; its record starts at 40, with its position word at 40 + 4.
        image[24] = 1;
        WriteUInt16LE(&image[40 + 4], c.word);
        const auto db = Decode(image, 0);
        EXPECT_EQ(db->SatelliteTable[0].Position.view(), c.position) << std::hex << c.word;
        EXPECT_EQ(db->SatelliteTable[0].West, c.west) << std::hex << c.word;
    }
}

TEST(ReceiverImageDecoder, LnbFlagGroupsWithOtherValuesLeaveTheirFieldZero) {
    const struct {
        std::uint16_t word;
        std::array<int, 5> codes; // LNBType, DiSEqC, kHz22Tone, Volt_0_12, C_Ku_Band
    } cases[] = {
        {0x614B, {1, 3, 1, 1, 0}}, {0x0000, {0, 0, 0, 0, 0}}, {0x000E, {0, 4, 0, 0, 0}},
        {0x0004, {0, 0, 0, 0, 0}}, {0x0080, {0, 0, 0, 0, 0}}, {0x0200, {0, 0, 0, 0, 0}},
        {0x2000, {0, 0, 0, 0, 1}}, {0x43C7, {1, 2, 2, 2, 2}},
    };
    // Only listed bit values map to codes. In the band bits 0x6000, 0x2000 gives 1, 0x4000 gives 2
    // and 0x6000 itself gives 0. A lone bit such as 0x0004, 0x0080 or 0x0200 matches no code in
    // its group and leaves every field 0.
    for (const auto& c : cases) {
        Bytes image(WorkBuffer::kSize, 0);
        image[24] = 1;
        // The first satellite's LNB word lies at 23776 + 4.
        WriteUInt16LE(&image[23776 + 4], c.word);
        const SatelliteRecord s = Decode(image, 0)->SatelliteTable[0];
        EXPECT_EQ((std::array<int, 5>{s.LNBType, s.DiSEqC, s.kHz22Tone, s.Volt_0_12, s.C_Ku_Band}),
                  c.codes)
            << std::hex << c.word;
    }
}

// An image with `satellites` plain satellites, the given transponders and channels.
Bytes SmallImage(int satellites, const std::vector<std::array<std::uint8_t, 12>>& transponders,
                 const std::vector<std::uint16_t>& channelReferences) {
    // Satellite records stay zero. Each channel gets ChID k + 1, so the test can tell which
    // channels survived, and its transponder reference goes at offset 8.
    Bytes image(WorkBuffer::kSize, 0);
    image[24] = static_cast<std::uint8_t>(satellites);
    WriteUInt16LE(&image[28], static_cast<std::uint16_t>(transponders.size()));
    WriteUInt16LE(&image[32], static_cast<std::uint16_t>(channelReferences.size()));
    for (std::size_t k = 0; k < transponders.size(); ++k)
        std::copy(transponders[k].begin(), transponders[k].end(), &image[1576 + 12 * k]);
    for (std::size_t k = 0; k < channelReferences.size(); ++k) {
        WriteUInt16LE(&image[24544 + 32 * k], static_cast<std::uint16_t>(k + 1)); // ChID
        WriteUInt16LE(&image[24544 + 32 * k + 8], channelReferences[k]);
    }
    return image;
}

TEST(ReceiverImageDecoder, ChannelsWhoseTransponderIsMissingAreDroppedAndTheRestFollowTheirs) {
    // Transponder 2 names satellite 5 of 2; the channels after it keep their own transponder.
    const std::array<std::uint8_t, 12> onFirst{0x10, 0x2E, 0x6C, 0x6B, 0, 0, 0},
        onMissing{0x10, 0x2E, 0x6C, 0x6B, 0, 0, 5}, onSecond{0x20, 0x2E, 0x6C, 0x6B, 0, 0, 1};
    ImageDecodeReport report;
    // Reference 2 now means index 1, because transponder 1 is dropped. Reference 1 names that
    // dropped transponder and 0x8000 | 7 names none, so ChIDs 2 and 3 go, while channel 4 on
    // transponder 0 stays. One transponder and two channels make the three entries in the message.
    const auto db =
        Decode(SmallImage(2, {onFirst, onMissing, onSecond}, {2, 1, 0x8000 | 7, 0}), 0, &report);
    ASSERT_EQ(db->TransponderTable.count(), 2);
    EXPECT_EQ(db->TransponderTable[1].SatelliteIndex, 1);
    ASSERT_EQ(db->TvTable.count(), 2);
    EXPECT_EQ(db->TvTable[0].ChID, 1);
    EXPECT_EQ(db->TvTable[0].TransponderIndex, 1);
    EXPECT_EQ(db->TvTable[1].ChID, 4);
    EXPECT_EQ(db->RadioTable.count(), 0);
    EXPECT_TRUE(db->referencesAreValid());
    EXPECT_EQ(report.transpondersWithoutSatellite, 1);
    EXPECT_EQ(report.channelsWithoutTransponder, 2);
    EXPECT_NE(report.message().builtIn().find("3 entries were left out"), std::string::npos)
        << report.message().builtIn();
}

TEST(ReceiverImageDecoder, CountsBeyondTheAreasOrTheImageAreCut) {
    // These counts lie far past what the areas hold: 64 satellites, 1850 transponders and 15617
    // channels.
    Bytes image = SmallImage(0, {}, {});
    image[24] = 200;
    WriteUInt16LE(&image[28], 5000);
    WriteUInt16LE(&image[32], 0xFFFF);
    ImageDecodeReport report;
    const auto full = Decode(image, 1, &report);
    EXPECT_EQ(report.satellitesBeyondArea, 200 - 64);
    EXPECT_EQ(report.transpondersBeyondArea, 5000 - 1850);
    EXPECT_EQ(report.channelsBeyondArea, 0xFFFF - 15617);
    // Type 1 adds the terrestrial entry to the 64 satellites read, giving 65.
    EXPECT_EQ(full->SatelliteTable.count(), 65);
    EXPECT_EQ(full->TransponderTable.count(), 1850);
    // Every channel names transponder 0 of satellite 0: TV table fills at 4000.
    EXPECT_EQ(full->TvTable.count(), 4000);
    // Channels past the 4000 TV slots are counted apart from those past the area.
    EXPECT_EQ(report.channelsBeyondTable, 15617 - 4000);
    EXPECT_TRUE(full->referencesAreValid());

    // A short image: only the entries that lie inside it are read.
    const std::span<const std::uint8_t> cut(image.data(), 24544 + 32 * 10 + 31);
    // The report is reused and overwritten, so channelsBeyondArea reflects only this cut image.
    const auto shortDb = Decode(cut, 0, &report);
    EXPECT_EQ(shortDb->TvTable.count(), 10);
    EXPECT_EQ(report.channelsBeyondArea, 0xFFFF - 10);
    // Thirty bytes hold the satellite count at 24 but not the channel count at 32, and nothing is
    // read.
    EXPECT_EQ(Decode(std::span<const std::uint8_t>(image.data(), 30), 0)->SatelliteTable.count(),
              0);
}

// The document's notifications in the order they came.
class RecordingObserver : public ListDocumentObserver {
public:
    // Names of the notifications received, appended one per call.
    std::vector<std::string> calls;
    void listReplaced() override { calls.push_back("replaced"); }
    void fileNameChanged() override { calls.push_back("file"); }
    void listChangedChanged() override { calls.push_back("changed"); }
};

TEST(ReceiverListRead, ReplacesTheListEmptiesTheFileNameAndKeepsListChanged) {
    ListDocument document;
    auto old = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*old, {5, 20, 10, 10, 0});
    // The old list starts named and changed, to show what adoption clears and what it keeps.
    document.replaceList(std::move(old), "old.cch", true);
    RecordingObserver view;
    document.addObserver(view);
    Bytes image = ReadImageFixture("kr411st-edges.bin");

    // Decoding is separate from adoption, so a read can be checked for damage before it replaces
    // anything.
    ReceiverRead read = DecodeReceiverRead(image, 1);
    EXPECT_FALSE(read.damaged());
    AdoptReceiverRead(document, std::move(read));
    EXPECT_EQ(document.tables().SatelliteTable.count(), 3);
    EXPECT_EQ(document.tables().TvTable.count(), 2);
    EXPECT_EQ(document.tables().ListReceiverType, 1);
    EXPECT_EQ(document.ListFileName(), "");
    EXPECT_TRUE(document.ListChanged());
    EXPECT_FALSE(document.ListDamaged());
    EXPECT_FALSE(document.canUndo());
    // No changed notification arrives, because the changed flag was already set and stays set.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"replaced", "file"}));

    WriteUInt16LE(&image[24544 + 8], 9); // first channel: transponder 10 of 3
    ReceiverRead damaged = DecodeReceiverRead(image, 1);
    EXPECT_EQ(damaged.report.channelsWithoutTransponder, 1);
    ASSERT_TRUE(damaged.damaged());
    AdoptReceiverRead(document, std::move(damaged));
    // A damaged read is marked until another list takes its place.
    EXPECT_TRUE(document.ListDamaged());
    document.replaceList(std::make_unique<ChannelDatabase>(), "other.cch", false);
    // Replacing the list with another one clears the damaged mark.
    EXPECT_FALSE(document.ListDamaged());
    document.removeObserver(view);
}

} // namespace
} // namespace kavrelix
