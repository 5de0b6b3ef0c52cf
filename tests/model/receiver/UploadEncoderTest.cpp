/*
 * Drives UploadEncoder in two ways. UploadStages returns the bytes of every stage at once, indexed
 * from 0. SendStage numbers the same stages from 1 and hands each write, with a progress position,
 * to a callback that may refuse it. Stage 0 holds 64 ten-byte satellite slots, stage 1 a 12-byte
 * header and 64 satellite records of 282 bytes, stage 2 transponders of 11 bytes, and stages 3 and
 * 4 TV and radio channels of 30 bytes each. The remaining tests cover CheckUpload's limits, the
 * cut the encoder makes when those limits are ignored, and the shared flag-word tables.
 */
#include "ListFixtures.h"
#include "ReceiverTestSupport.h"
#include "model/receiver/ChannelFlagBits.h"
#include "model/receiver/StageRecords.h"
#include "model/receiver/UploadStages.h"
#include "model/tables/LittleEndian.h"
#include "model/texts/IntegerText.h"
#include "model/texts/TextKey.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

using testing::Bytes;

// The count is read back as a little-endian 32-bit value at offset 8. Because this helper takes a
// uint8_t, it builds only counts below 256.
Bytes HeaderBytes(std::uint8_t count) {
    return {'s', 'h', 'e', 'n', 'z', 'h', 'o', 'u', count, 0, 0, 0};
}

SatelliteRecord Satellite(std::string_view name, std::string_view position, std::uint8_t west) {
    SatelliteRecord s;
    s.Name.assign(name);
    s.Position.assign(position);
    s.West = west;
    return s;
}

TransponderRecord Transponder(std::uint8_t satellite, std::int32_t freq, std::int32_t sr,
                              std::uint8_t polarity = 0) {
    TransponderRecord t;
    t.SatelliteIndex = satellite;
    t.Freq = freq;
    t.SR = sr;
    t.Polarity = polarity;
    t.FEC = 3; // never sent
    return t;
}

ChannelRecord Channel(std::int32_t transponder, std::string_view name = "Ch") {
    ChannelRecord c;
    c.TransponderIndex = transponder;
    c.Nazwa.assign(name);
    return c;
}

// Reads a little-endian word at a byte offset, e.g. bytes C7 00 read as 0x00C7.
std::uint16_t Word(const Bytes& stage, std::size_t offset) {
    return ReadUInt16LE(&stage[offset]);
}

TEST(UploadEncoder, SatelliteStagesCarryLnbWordsPositionsAndPlaceholders) {
    auto db = std::make_unique<ChannelDatabase>();
    SatelliteRecord universal = Satellite("Astra", "019.2", 0);
    universal.LNB1 = 9750;
    universal.LNB2 = 10600;
    universal.LNBType = 1;
    universal.kHz22Tone = 2;
    universal.DiSEqC = 2;
    db->SatelliteTable.append(universal);
    db->SatelliteTable.append(Satellite("Hot Bird", "019.2\xB0", 1)); // after a list-file load
    db->SatelliteTable.append(Satellite("", "", 1));
    const auto stages = UploadStages(*db, 0);

    ASSERT_EQ(stages[0].size(), 640u);
    // Slot 1 holds LNB1 9750 (0x2616) and LNB2 10600 (0x2968) as little-endian words, then the
    // flags word 0x00C7 at offset 4.
    EXPECT_EQ(Bytes(stages[0].begin(), stages[0].begin() + 10),
              (Bytes{0x16, 0x26, 0x68, 0x29, 0xC7, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // Slots after the three satellites carry only their own slot number, in byte 6.
    for (int slot = 3; slot < 64; ++slot) {
        const Bytes expected{0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(slot), 0, 0, 0};
        EXPECT_EQ(Bytes(stages[0].begin() + 10 * slot, stages[0].begin() + 10 * slot + 10),
                  expected)
            << "slot " << slot;
    }

    const Bytes& names = stages[1];
    ASSERT_EQ(names.size(), 18060u);
    EXPECT_EQ(Bytes(names.begin(), names.begin() + 12), HeaderBytes(64));
    // Records are numbered from 1 after the 12-byte header, which gives a stage size of 12 + 64 ×
    // 282 = 18060.
    const auto record = [&names](int slot) { return names.begin() + 12 + 282 * (slot - 1); };
    EXPECT_EQ(std::string(record(1), record(1) + 12), std::string("Astra\0\0\0\0\0\0\0", 12));
    // The word at offset 17 holds the position: 019.2 gives 192 = 0x00C0. West adds 0x8000, and
    // the degree sign left by a list-file load changes nothing.
    EXPECT_EQ(Word(names, 12 + 17), 0x00C0);
    EXPECT_EQ(Word(names, 12 + 282 + 17), 0x80C0);
    EXPECT_EQ(Word(names, 12 + 2 * 282 + 17), 0x8000); // empty position
    const Bytes placeholder{0x4E, 0x65, 0x77, 0x20, 0x53, 0x61, 0x74,
                            0x00, 0x6E, 0x6F, 0x20, 0x61, 0x6E};
    // Records 4 to 64 all get the same 13-byte placeholder, followed by zeros up to 282 bytes.
    for (int slot = 4; slot <= 64; ++slot) {
        EXPECT_EQ(Bytes(record(slot), record(slot) + 13), placeholder) << "slot " << slot;
        EXPECT_TRUE(std::all_of(record(slot) + 13, record(slot) + 282,
                                [](std::uint8_t b) { return b == 0; }));
    }
}

TEST(UploadEncoder, LnbFlagsWordFromCodes) {
    const struct {
        std::array<std::uint8_t, 5> codes; // LNBType, DiSEqC, kHz22Tone, C_Ku_Band, Volt_0_12
        std::uint16_t word;
    } cases[] = {
        {{1, 2, 2, 0, 0}, 0x00C7}, {{2, 0, 0, 0, 0}, 0x0002}, {{0, 4, 1, 1, 1}, 0x214E},
        {{0, 1, 0, 2, 2}, 0x4302}, {{7, 9, 3, 3, 3}, 0x0000}, // codes out of range add nothing
    };
    // Each case sends a single satellite and reads the flags word at offset 4 of slot 1. The last
    // case shows that codes beyond each field's range add no bits.
    for (const auto& c : cases) {
        auto db = std::make_unique<ChannelDatabase>();
        SatelliteRecord s;
        s.LNBType = c.codes[0];
        s.DiSEqC = c.codes[1];
        s.kHz22Tone = c.codes[2];
        s.C_Ku_Band = c.codes[3];
        s.Volt_0_12 = c.codes[4];
        db->SatelliteTable.append(s);
        EXPECT_EQ(Word(UploadStages(*db, 0)[0], 4), c.word) << std::hex << c.word;
    }
}

TEST(UploadEncoder, TransponderFormsAndChannelReferencesOfAKR411STList) {
    auto db = std::make_unique<ChannelDatabase>();
    db->ListReceiverType = 1;
    db->SatelliteTable.append(Satellite("DVB_T", "", 0));
    db->SatelliteTable.append(Satellite("Astra", "019.2", 0));
    db->TransponderTable.append(Transponder(0, 474000, 2));
    db->TransponderTable.append(Transponder(0, 0x12345678, 1));
    for (int j = 2; j < 6; ++j)
        db->TransponderTable.append(Transponder(1, 11000 + j, 27500, 1));
    db->TvTable.append(Channel(5));
    db->TvTable.append(Channel(1));
    db->RadioTable.append(Channel(5));
    db->RadioTable.append(Channel(1));
    const auto stages = UploadStages(*db, 1);

    // Terrestrial-form records put the whole frequency in bytes 2 to 5 (474000 = 0x00073B90) and
    // SR 2 in byte 8. Satellite-form records put 11005 = 0x2AFD and 27500 = 0x6B6C in 16-bit words
    // at bytes 2 and 4.
    const Bytes& transponders = stages[2];
    ASSERT_EQ(transponders.size(), 12u + 6 * 11);
    EXPECT_EQ(Bytes(transponders.begin() + 12, transponders.begin() + 23),
              (Bytes{0, 0, 0x90, 0x3B, 0x07, 0x00, 0, 0, 2, 0, 0}));
    EXPECT_EQ(Bytes(transponders.begin() + 12 + 5 * 11, transponders.end()),
              (Bytes{1, 0x10, 0xFD, 0x2A, 0x6C, 0x6B, 0, 0, 0, 0, 0}));
    // References count only transponders of the same form. Transponder 5 is the fourth
    // satellite-form one, so it is sent as 3, and TV adds 0x0800 to it. Transponder 1 is the
    // second terrestrial one and is sent as 1 in both tables.
    EXPECT_EQ(Word(stages[3], 12 + 6), 0x0803);
    EXPECT_EQ(Word(stages[3], 12 + 30 + 6), 0x0001);
    EXPECT_EQ(Word(stages[4], 12 + 6), 0x0003);
    EXPECT_EQ(Word(stages[4], 12 + 30 + 6), 0x0001);
    EXPECT_EQ(stages[3][12 + 12], 1); // satellite of transponder 6
    EXPECT_EQ(stages[3][12 + 14], 0x00);
    // Byte 14 differs between the tables: 0x00 in the TV record, 0x40 in the radio record.
    EXPECT_EQ(stages[4][12 + 14], 0x40);
}

TEST(UploadEncoder, ReferencesCountOnlyTranspondersOfTheirOwnFormBeforeThem) {
    // Satellite, terrestrial, satellite: no reference goes negative.
    auto db = std::make_unique<ChannelDatabase>();
    db->ListReceiverType = 1;
    db->SatelliteTable.append(Satellite("DVB_T", "", 0));
    db->SatelliteTable.append(Satellite("Astra", "019.2", 0));
    db->TransponderTable.append(Transponder(1, 11000, 27500));
    db->TransponderTable.append(Transponder(0, 474000, 2));
    db->TransponderTable.append(Transponder(1, 12000, 27500));
    for (int v = 0; v < 3; ++v)
        db->TvTable.append(Channel(v));
    // The third transponder has one satellite-form transponder before it, giving 0x0801. The
    // terrestrial one has no terrestrial transponder before it, giving 0.
    const Bytes tv = UploadStages(*db, 1)[3];
    EXPECT_EQ(Word(tv, 12 + 6), 0x0800);
    EXPECT_EQ(Word(tv, 12 + 30 + 6), 0x0000);
    EXPECT_EQ(Word(tv, 12 + 60 + 6), 0x0801);
}

TEST(UploadEncoder, FirstTypeListSendsLowSymbolRatesInTheSatelliteForm) {
    auto db = std::make_unique<ChannelDatabase>();
    db->SatelliteTable.append(Satellite("Astra", "019.2", 0));
    db->TransponderTable.append(Transponder(0, 11778, 2));
    db->TransponderTable.append(Transponder(0, 12000, 27500));
    db->TvTable.append(Channel(1));
    UploadEncoder encoder(*db, 0);
    Bytes transponders, tv;
    // Returns a writer that appends each chunk to the given buffer and accepts every write.
    const auto into = [](Bytes& to) {
        return [&to](std::span<const std::uint8_t> b, int) {
            to.insert(to.end(), b.begin(), b.end());
            return true;
        };
    };
    // SendStage(3) is the transponder stage, stages[2] in UploadStages. In a type-0 list SR 2
    // keeps the satellite form, with 11778 = 0x2E02 in a 16-bit word, so no terrestrial
    // transponder is counted.
    ASSERT_TRUE(encoder.SendStage(3, into(transponders)));
    EXPECT_EQ(Bytes(transponders.begin() + 12, transponders.begin() + 23),
              (Bytes{0, 0, 0x02, 0x2E, 0x02, 0x00, 0, 0, 2, 0, 0}));
    EXPECT_EQ(encoder.TerrestrialCount(), 0);
    ASSERT_TRUE(encoder.SendStage(4, into(tv)));
    // Transponder 1 is the second satellite-form transponder, which gives 0x0800 + 1.
    EXPECT_EQ(Word(tv, 12 + 6), 0x0801);
}

TEST(UploadEncoder, ChannelRecordFieldsAndFlagBits) {
    auto db = std::make_unique<ChannelDatabase>();
    db->SatelliteTable.append(Satellite("A", "001.0", 0));
    db->SatelliteTable.append(Satellite("B", "002.0", 0));
    db->TransponderTable.append(Transponder(1, 11778, 27500));
    for (int i = 0; i < 4; ++i)
        db->TvTable.append(Channel(0));
    ChannelRecord fifth = Channel(0, "Twelve chars");
    fifth.FAV = fifth.Locked = fifth.Scrambled = 1;
    fifth.News = fifth.Fashion = 1;
    fifth.VPID = 0x1FF;
    fifth.APID = 0x2AB;
    fifth.PRC = -1;
    fifth.TXT = 0x33;
    fifth.ChID = 0x4321;
    db->TvTable.append(fifth);
    // Characters past a name's length are not sent.
    ChannelRecord cut = Channel(0, "Twelve chars");
    cut.Nazwa.length = 3;
    db->TvTable.append(cut);
    const Bytes tv = UploadStages(*db, 0)[3];
    // The fifth record starts after the header and four 30-byte records.
    const std::size_t at = 12 + 4 * 30;
    EXPECT_EQ(Bytes(tv.begin(), tv.begin() + 12), HeaderBytes(6));
    // With length 3 only three name bytes are sent; the rest of the 12 bytes and the record's last
    // byte are zeros.
    EXPECT_EQ(Bytes(tv.begin() + at + 30 + 17, tv.end()),
              (Bytes{'T', 'w', 'e', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // VPID, APID and PRC are little-endian words at bytes 0, 2 and 4, with PRC -1 giving FF FF.
    // The reference word 0x0800 sits at byte 6 and TXT at byte 8. Byte 12 holds satellite 1 in its
    // low six bits. ChID 0x4321 fills bytes 15 and 16, and the twelve name bytes start at 17,
    // followed by a zero.
    EXPECT_EQ(Bytes(tv.begin() + at, tv.begin() + at + 30),
              (Bytes{0xFF, 0x01, 0xAB, 0x02, 0xFF, 0xFF, 0x00, 0x08, 0x33, 0x00,
                     0x05, 0xE0, 0x41, 0x10, 0x00, 0x21, 0x43, 'T',  'w',  'e',
                     'l',  'v',  'e',  ' ',  'c',  'h',  'a',  'r',  's',  0x00}));
}

// Every pattern of the ten flags, those not set holding 0 or any other byte
// than 1, against the bits of each word as the tables give them.
TEST(UploadEncoder, FlagWordsTakeExactlyTheFlagsHoldingOne) {
    // Computes the expected word independently, OR-ing each table entry's bit when the member it
    // points to is exactly 1.
    const auto expected = [](const auto& bits, const ChannelRecord& channel) {
        std::uint16_t word = 0;
        for (const FlagBit& bit : bits)
            word |= channel.*bit.flag == 1 ? bit.bit : 0;
        return word;
    };
    // The 1024 patterns cover every on/off combination of the ten flags. Unset flags take 0, 2,
    // 0x81 or 0xFF, so only a value of 1 may set a bit.
    for (unsigned pattern = 0; pattern < 1024; ++pattern)
        for (const std::uint8_t notSet : {0x00, 0x02, 0x81, 0xFF}) {
            ChannelRecord channel;
            for (std::size_t i = 0; i < kChannelFlagMembers.size(); ++i)
                channel.*kChannelFlagMembers[i] = (pattern >> i & 1) != 0 ? 1 : notSet;
            EXPECT_EQ(FlagWord<kImageFlagBits>(channel), expected(kImageFlagBits, channel));
            EXPECT_EQ(FlagWord<kUploadNumberWordFlagBits>(channel),
                      expected(kUploadNumberWordFlagBits, channel));
            EXPECT_EQ(FlagWord<kUploadSatelliteWordFlagBits>(channel),
                      expected(kUploadSatelliteWordFlagBits, channel))
                << pattern << ", " << int{notSet};
        }
}

TEST(UploadEncoder, EmptyTablesSendOnlyTheirHeaders) {
    auto db = std::make_unique<ChannelDatabase>();
    const auto stages = UploadStages(*db, 0);
    EXPECT_EQ(stages[2], HeaderBytes(0));
    EXPECT_EQ(stages[3], HeaderBytes(0));
    EXPECT_EQ(stages[4], HeaderBytes(0));
}

TEST(UploadEncoder, ProgressAfterEachRecordRoundsHalvesToEven) {
    auto db = std::make_unique<ChannelDatabase>();
    // The stage widths checked below show three transponders, 256 TV channels and one radio
    // channel.
    fixtures::FillSampleList(*db, {3, 3, 256, 1, 0});
    UploadEncoder encoder(*db, 0);
    std::array<std::vector<int>, 5> progress;
    for (int stage = 1; stage <= 5; ++stage)
        encoder.SendStage(stage, [&](std::span<const std::uint8_t>, int position) {
            progress[stage - 1].push_back(position);
            return true;
        });
    // Each stage spans 128 positions. The 64 satellite slots of stage 1 advance by 2 with no
    // header report. From stage 3 on, the header is reported at the stage's starting position.
    EXPECT_EQ(progress[0].size(), 64u);
    EXPECT_EQ(progress[0].front(), 2);
    EXPECT_EQ(progress[0].back(), 128);
    EXPECT_EQ(progress[1].back(), 256);
    // 128 / 3 = 42.67 and 85.33: header, then 299, 341, 384.
    EXPECT_EQ(progress[2], (std::vector<int>{256, 299, 341, 384}));
    // i x 128 / 256 = i / 2: 0.5 rounds to 0, 1.5 to 2, 2.5 to 2.
    EXPECT_EQ(std::vector<int>(progress[3].begin(), progress[3].begin() + 6),
              (std::vector<int>{384, 384, 385, 386, 386, 386}));
    EXPECT_EQ(progress[3].back(), 512);
    // The radio header is reported at 512, and its single record reaches 640.
    EXPECT_EQ(progress[4], (std::vector<int>{512, 640}));
}

// The position is worked out only where it changes: every stage size up to
// well past the share and the transfer limit gets the rounded share after
// every record, as it would with a division for each.
TEST(UploadEncoder, ProgressOfStagesOfEverySize) {
    for (const int count :
         {1, 2, 3, 5, 7, 64, 127, 128, 129, 200, 255, 256, 257, 384, 1000, 2813, 4000}) {
        StageRecords records;
        records.reset(count, 1);
        std::vector<int> positions;
        records.send(
            [&](std::span<const std::uint8_t>, int position) {
                positions.push_back(position);
                return true;
            },
            1000);
        ASSERT_EQ(positions.size(), static_cast<std::size_t>(count));
        // With the 128-wide share seen above, a count of 3 gives 1043, 1085 and 1128.
        for (int done = 1; done <= count; ++done)
            ASSERT_EQ(
                positions[done - 1],
                1000 + RoundHalfEven(static_cast<double>(upload::kProgressPerStage) * done / count))
                << done << " of " << count;
    }
}

TEST(UploadEncoder, StopsAtTheFirstRefusedWrite) {
    auto db = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*db, {3, 10, 5, 1, 0});
    UploadEncoder encoder(*db, 0);
    int writes = 0;
    // The writer accepts writes 1 to 3 and refuses the 4th; SendStage returns false and makes no
    // further write.
    EXPECT_FALSE(
        encoder.SendStage(3, [&](std::span<const std::uint8_t>, int) { return ++writes < 4; }));
    EXPECT_EQ(writes, 4);
    // There are five stages, so SendStage(6) returns false.
    EXPECT_FALSE(encoder.SendStage(6, [](std::span<const std::uint8_t>, int) { return true; }));
}

TEST(UploadEncoder, NeverSendsPastTheTransferLimitsNorReadsPastTheTransponders) {
    auto db = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*db, {70, 1600, 2000, 900, 1});
    // The type-1 limits are 2781 channels, 1500 transponders and 63 satellites, and CheckUpload
    // reports them one at a time in that order. Here 2000 TV plus 900 radio channels exceed the
    // first limit; each truncation below uncovers the next.
    EXPECT_EQ(CheckUpload(*db, 1).message(), "Can't transfer more than 2781 channels");
    db->TvTable.truncate(1000);
    EXPECT_EQ(CheckUpload(*db, 1).message(), "Can't transfer more than 1500 transponders");
    db->TransponderTable.truncate(1500);
    EXPECT_EQ(CheckUpload(*db, 1).message(), "Can't transfer more than 63 satellites");

    // Called regardless, the encoder cuts every count to the limits.
    fixtures::FillSampleList(*db, {70, 1600, 999, 2000, 1});
    // 3999 lies past the 1600 transponders, so the encoder has no transponder to look up for this
    // channel.
    db->RadioTable[0].TransponderIndex = 3999;
    const auto stages = UploadStages(*db, 1);
    EXPECT_EQ(stages[0].size(), 640u);
    EXPECT_EQ(Word(stages[0], 10 * 63 + 4), 0); // slot 63 empty: satellite 64 is past the limit
    EXPECT_EQ(ReadInt32LE(&stages[2][8]), 1500);
    EXPECT_EQ(ReadInt32LE(&stages[3][8]), 999);
    // TV keeps all 999 channels, and radio gets what is left of 2781, which is 1782 records.
    EXPECT_EQ(ReadInt32LE(&stages[4][8]), 2781 - 999);
    EXPECT_EQ(stages[4].size(), 12u + 30 * (2781 - 999));
    EXPECT_EQ(Word(stages[4], 12 + 6), 3999); // sent as it stands, no transponder read
    // The satellite field in the low six bits of byte 12 stays 0 for the unresolved reference.
    EXPECT_EQ(stages[4][12 + 12] & 0x3F, 0);
}

TEST(UploadEncoder, CheckUploadPassesCountsEqualToTheLimits) {
    auto db = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*db, {63, 1850, 2000, 813, 0});
    // The type-0 limits are higher: 63 satellites, 1850 transponders and 2000 + 813 = 2813
    // channels all pass, and one more TV channel fails.
    EXPECT_TRUE(CheckUpload(*db, 0).ok()) << CheckUpload(*db, 0).message();
    db->TvTable.append(db->TvTable[0]);
    EXPECT_EQ(CheckUpload(*db, 0).message(), "Can't transfer more than 2813 channels");
}

TEST(UploadEncoder, CheckUploadRefusesASatelliteTheReceiverWouldReadAsItsPlaceholder) {
    const struct {
        std::string name;
        int satellite; // from 1
        bool refused;
    } cases[] = {
        {"New Satno a", 2, true},
        {"New Satno a", 4, true},                    // the last one is lost as well
        {std::string("New Sat\0no a", 12), 3, true}, // zero bytes do not come back
        {"New Satno a!", 2, false},
        {"new satno a", 2, false},
        {"New Satno", 2, false},
    };
    // Each case renames one of four sample satellites. It expects the placeholder message with the
    // 1-based satellite number only when the name equals the placeholder once zero bytes are
    // dropped. A change of case, an extra character or a shorter name passes.
    for (const auto& c : cases) {
        auto db = std::make_unique<ChannelDatabase>();
        fixtures::FillSampleList(*db, {4, 8, 6, 2, 0});
        db->SatelliteTable[c.satellite - 1].Name.assign(c.name);
        const Status checked = CheckUpload(*db, 0);
        const std::string expected =
            c.refused ? Message(TextKey::SatellitePlaceholderName, {Plain(c.satellite)}).builtIn()
                      : "";
        EXPECT_EQ(checked.message(), expected) << c.name;
    }
}

} // namespace
} // namespace kavrelix
