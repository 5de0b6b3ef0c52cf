/*
 * These tests pin the byte layout of the satellite, transponder and channel records (40, 16 and 52
 * bytes). Each test sets fields, reads raw bytes at fixed offsets, and expects fromBytes to return
 * an equal record. Names are stored as a length byte followed by up to 12 characters, and a
 * foreign length byte is capped when read. The remaining tests cover the database's table limit,
 * its index check and the per-receiver-type transfer limits.
 */
#include "model/receiver/TransferLimits.h"
#include "model/receiver/WorkBuffer.h"
#include "model/tables/ChannelDatabase.h"
#include "model/tables/ChannelRecords.h"

#include <cstring>
#include <gtest/gtest.h>

namespace kavrelix {
namespace {

// memcpy reads the four bytes without depending on their alignment within the record.
std::int32_t Int32At(const std::uint8_t* bytes, std::size_t offset) {
    std::int32_t value;
    std::memcpy(&value, bytes + offset, 4); // the test machine is little-endian like the format
    return value;
}

TEST(RecordLayout, SatelliteFieldsSitAtTheirOffsets) {
    SatelliteRecord s;
    s.Name.assign("Astra");
    s.Position.assign("019.2");
    s.West = 1;
    s.LNB1 = 9750;
    s.LNB2 = -10600;
    s.LNBType = 2;
    s.kHz22Tone = 1;
    s.DiSEqC = 4;
    s.C_Ku_Band = 2;
    s.Volt_0_12 = 1;
    const auto b = s.toBytes();
    ASSERT_EQ(b.size(), 40u);
    // The name's length byte is at 0 and its text starts at 1, leaving 12 bytes. The position's
    // length byte is at 13 and its text at 14.
    EXPECT_EQ(b[0], 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[1]), 5), "Astra");
    EXPECT_EQ(b[13], 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[14]), 5), "019.2");
    EXPECT_EQ(b[20], 1);
    EXPECT_EQ(Int32At(b.data(), 24), 9750);
    EXPECT_EQ(Int32At(b.data(), 28), -10600);
    // The five single-byte fields sit at 32 to 36 in the order LNBType, kHz22Tone, DiSEqC,
    // C_Ku_Band, Volt_0_12.
    EXPECT_EQ((std::array{b[32], b[33], b[34], b[35], b[36]}),
              (std::array<std::uint8_t, 5>{2, 1, 4, 2, 1}));
    EXPECT_EQ(SatelliteRecord::fromBytes(b), s);
}

TEST(RecordLayout, TransponderFieldsSitAtTheirOffsets) {
    TransponderRecord t;
    t.SatelliteIndex = 254;
    t.FEC = 7;
    t.Freq = 11778;
    t.Polarity = 1;
    t.SR = 27500;
    const auto b = t.toBytes();
    ASSERT_EQ(b.size(), 16u);
    // The satellite index and FEC take bytes 0 and 1. Freq and SR are int32 at 4 and 12, and
    // Polarity is at 8.
    EXPECT_EQ(b[0], 254);
    EXPECT_EQ(b[1], 7);
    EXPECT_EQ(Int32At(b.data(), 4), 11778);
    EXPECT_EQ(b[8], 1);
    EXPECT_EQ(Int32At(b.data(), 12), 27500);
    EXPECT_EQ(TransponderRecord::fromBytes(b), t);
}

TEST(RecordLayout, ChannelFieldsSitAtTheirOffsets) {
    ChannelRecord c;
    c.Nazwa.assign("TVP 1");
    // Each flag gets its own value so a swapped offset shows.
    for (std::size_t i = 0; i < kChannelFlagMembers.size(); ++i)
        c.*kChannelFlagMembers[i] = static_cast<std::uint8_t>(i + 1);
    c.Reserved23 = 0x5A;
    c.TransponderIndex = 3999;
    c.VPID = 101;
    c.APID = 102;
    c.PRC = 103;
    c.TXT = 104;
    c.ChID = -105;
    c.Mark = 2;
    const auto b = c.toBytes();
    ASSERT_EQ(b.size(), 52u);
    EXPECT_EQ(b[0], 5);
    // Flag i in kChannelFlagMembers holds i+1, so the flags run from byte 13 to byte 22 in list
    // order.
    EXPECT_EQ(b[13], 1);    // Fashion
    EXPECT_EQ(b[14], 2);    // FAV
    EXPECT_EQ(b[16], 4);    // Locked
    EXPECT_EQ(b[21], 9);    // Scrambled
    EXPECT_EQ(b[22], 10);   // Sports
    // Byte 23 is carried through unchanged in both directions, as the check after fromBytes
    // confirms.
    EXPECT_EQ(b[23], 0x5A); // reserved, preserved
    EXPECT_EQ(Int32At(b.data(), 24), 3999);
    EXPECT_EQ(Int32At(b.data(), 28), 101);
    EXPECT_EQ(Int32At(b.data(), 32), 102);
    EXPECT_EQ(Int32At(b.data(), 36), 103);
    EXPECT_EQ(Int32At(b.data(), 40), 104);
    EXPECT_EQ(Int32At(b.data(), 44), -105);
    EXPECT_EQ(b[48], 2);
    EXPECT_EQ(ChannelRecord::fromBytes(b), c);
    EXPECT_EQ(ChannelRecord::fromBytes(b).Reserved23, 0x5A);
}

TEST(RecordLayout, NamesKeepTwelveCharactersAndDistrustForeignLengths) {
    ChannelRecord c;
    c.Nazwa.assign("123456789012");
    EXPECT_EQ(c.Nazwa.view(), "123456789012");
    c.Nazwa.assign("1234567890123");
    EXPECT_EQ(c.Nazwa.view(), "123456789012");

    auto bytes = c.toBytes();
    // Reading caps a length byte of 200 at 12, so the name stays within its 12 bytes of room.
    bytes[0] = 200; // a length byte past the room of 12
    EXPECT_EQ(ChannelRecord::fromBytes(bytes).Nazwa.view(), "123456789012");
}

TEST(ChannelDatabase, TablesStartEmptyAndRefuseToOverflow) {
    ChannelDatabase db;
    EXPECT_EQ(db.SatelliteTable.count(), 0);
    EXPECT_EQ(db.ListReceiverType, 0);
    const WorkBuffer buffer;
    // The work buffer holds 0x80000 bytes, and BufferPos starts at 1, not 0.
    EXPECT_EQ(buffer.bytes.size(), 0x80000u);
    EXPECT_EQ(buffer.BufferPos, 1u);

    // The satellite table takes 255 records. A 256th append returns false and leaves the count as
    // it was.
    for (int i = 0; i < 255; ++i)
        ASSERT_TRUE(db.SatelliteTable.append(SatelliteRecord{}));
    EXPECT_FALSE(db.SatelliteTable.append(SatelliteRecord{}));
    EXPECT_EQ(db.SatelliteTable.count(), 255);
}

TEST(ChannelDatabase, ReferenceCheckFindsDanglingIndices) {
    ChannelDatabase db;
    db.SatelliteTable.append({});
    TransponderRecord t;
    db.TransponderTable.append(t);
    ChannelRecord c; // TransponderIndex 0 belongs to transponder number 1
    db.TvTable.append(c);
    EXPECT_TRUE(db.referencesAreValid());

    db.RadioTable.append(c);
    // An index of 1 in a one-transponder table dangles, and the radio table is checked just as the
    // TV table is. A satellite index of 1 with one satellite also dangles.
    db.RadioTable[0].TransponderIndex = 1;
    EXPECT_FALSE(db.referencesAreValid());
    db.RadioTable[0].TransponderIndex = 0;
    db.TransponderTable[0].SatelliteIndex = 1;
    EXPECT_FALSE(db.referencesAreValid());
}

TEST(TransferLimits, PerReceiverType) {
    // Type 1 allows fewer channels and transponders than type 0.
    EXPECT_EQ(TransferLimits::For(0).Channels, 2813);
    EXPECT_EQ(TransferLimits::For(0).Transponders, 1850);
    EXPECT_EQ(TransferLimits::For(1).Channels, 2781);
    EXPECT_EQ(TransferLimits::For(1).Transponders, 1500);
    EXPECT_EQ(TransferLimits::For(1).Satellites, 63);
}

} // namespace
} // namespace kavrelix
