/*
 * Tests the list file codec: EncodeListFile turns a ChannelDatabase into bytes, and DecodeListFile
 * fills a database from them and returns a Status naming any problem. Worked examples pin the
 * exact bytes of the header, a satellite and a channel. Round trips check that re-encoding a
 * decoded file reproduces it, with positions gaining a degree sign on load. MakeSmallList encodes
 * a list with one record of each kind and walks its length-prefixed strings to find where each
 * record starts. Later tests damage, cut or pad that file at known offsets and compare the errors
 * and results.
 */
#include "model/listfile/ListFileCodec.h"

#include "ListFixtures.h"
#include "model/receiver/WorkBuffer.h"
#include "model/tables/LittleEndian.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace kavrelix {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Encode(const ChannelDatabase& db) {
    return EncodeListFile(db);
}

// Lets byte tables be written as plain integer literals.
Bytes Hex(std::initializer_list<int> values) {
    return Bytes(values.begin(), values.end());
}

// Fresh databases live on the heap: each holds half a megabyte of buffer.
std::unique_ptr<ChannelDatabase> NewDatabase() {
    return std::make_unique<ChannelDatabase>();
}

// Three length-prefixed strings: 1 + 15, 1 + 11 and 1 + 23 bytes, matching the length bytes
// checked at offsets 0, 16 and 28.
constexpr std::size_t kHeaderSize = 16 + 12 + 24;

TEST(ListFileCodec, EmptyListIs68Bytes) {
    auto db = NewDatabase();
    const Bytes file = Encode(*db);
    // 52 header bytes plus 16 zero bytes, which are the four 32-bit counts of satellites,
    // transponders, TV and radio channels.
    ASSERT_EQ(file.size(), 68u);
    EXPECT_EQ(file[0], 15);
    EXPECT_EQ(std::string(file.begin() + 1, file.begin() + 16), "QZL_CHANNEL_SET");
    EXPECT_EQ(file[16], 11);
    EXPECT_EQ(std::string(file.begin() + 17, file.begin() + 28), "version 1.0");
    EXPECT_EQ(file[28], 23);
    EXPECT_EQ(Bytes(file.begin() + kHeaderSize, file.end()), Bytes(16, 0));

    auto loaded = NewDatabase();
    // The target starts with a TV channel and receiver type 1, to show that decoding replaces the
    // contents and resets the type rather than adding to them.
    loaded->TvTable.append({});
    loaded->ListReceiverType = 1;
    ASSERT_TRUE(DecodeListFile(file, *loaded));
    EXPECT_EQ(loaded->SatelliteTable.count() + loaded->TransponderTable.count() +
                  loaded->TvTable.count() + loaded->RadioTable.count(),
              0);
    // The byte after the satellite count is the transponder count here, not a
    // position: a KR 411 ST list always has its terrestrial entry.
    EXPECT_EQ(loaded->ListReceiverType, 0);
}

TEST(ListFileCodec, WorkedSatelliteExampleIs50Bytes) {
    auto db = NewDatabase();
    SatelliteRecord s;
    s.Name.assign("TestSat");
    s.Position.assign("019.2");
    s.LNB1 = 9750;
    s.LNB2 = 10600;
    s.LNBType = 1;
    s.kHz22Tone = 2;
    s.DiSEqC = 1;
    db->SatelliteTable.append(s);
    const Bytes file = Encode(*db);
    const Bytes expected =
        Hex({0x00, 0x00, 0x00, 0x00, 0x06, 0x30, 0x31, 0x39, 0x2E, 0x32, 0xB0, 0x07, 0x54,
             0x65, 0x73, 0x74, 0x53, 0x61, 0x74, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00,
             0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
             0x04, 0x39, 0x37, 0x35, 0x30, 0x05, 0x31, 0x30, 0x36, 0x30, 0x30});
    // Header, four counts and one 50-byte satellite. The satellite starts after the 4-byte
    // satellite count.
    ASSERT_EQ(file.size(), 68u + 50u);
    EXPECT_EQ(Bytes(file.begin() + kHeaderSize + 4, file.begin() + kHeaderSize + 54), expected);

    // The position comes back with the degree sign, and a second save adds no other.
    auto loaded = NewDatabase();
    ASSERT_TRUE(DecodeListFile(file, *loaded));
    EXPECT_EQ(loaded->SatelliteTable[0].Position.view(), "019.2\xB0");
    EXPECT_EQ(loaded->ListReceiverType, 0);
    EXPECT_EQ(Encode(*loaded), file);
}

TEST(ListFileCodec, WorkedChannelExampleIs93Bytes) {
    auto db = NewDatabase();
    db->SatelliteTable.append({});
    db->TransponderTable.append({});
    ChannelRecord c;
    c.Nazwa.assign("News 24");
    c.FAV = 1;
    c.APID = 650;
    c.PRC = 512;
    c.TXT = 0;
    c.VPID = 512;
    c.ChID = 1234;
    c.Mark = 2;          // not stored
    c.Reserved23 = 0x77; // not stored
    db->TvTable.append(c);
    const Bytes file = Encode(*db);

    // The record opens with 32-bit fields. Offset 4 holds FAV, and the fields before the APID
    // string add up to 40 zero bytes here.
    Bytes expected(40, 0);
    expected[4] = 1; // FAV
    const Bytes rest =
        Hex({0,    0,    0,    0,    0,    0,    0,    0,    0x03, 0x36, 0x35, 0x30, 0,    0x07,
             0x4E, 0x65, 0x77, 0x73, 0x20, 0x32, 0x34, 0x01, 0x54, 0,    0,    0,    0,    0,
             0,    0,    0,    0x03, 0x35, 0x31, 0x32, 0,    0,    0,    0,    0x01, 0x30, 0,
             0,    0,    0x03, 0x35, 0x31, 0x32, 0x04, 0x31, 0x32, 0x33, 0x34});
    expected.insert(expected.end(), rest.begin(), rest.end());
    ASSERT_EQ(expected.size(), 93u);
    // The TV channel is the last record before the radio count.
    ASSERT_GT(file.size(), 97u);
    // The file ends with the 4-byte radio count, so the 93-byte TV record occupies the 97 to 4
    // bytes before the end.
    EXPECT_EQ(Bytes(file.end() - 97, file.end() - 4), expected);

    auto loaded = NewDatabase();
    ASSERT_TRUE(DecodeListFile(file, *loaded));
    ChannelRecord back = c;
    // Mark and Reserved23 are not stored, so they come back zero.
    back.Mark = 0;
    back.Reserved23 = 0;
    EXPECT_EQ(loaded->TvTable[0], back);
}

TEST(ListFileCodec, TerrestrialEntryAndTransponders) {
    auto db = NewDatabase();
    fixtures::FillSampleList(*db, {3, 9, 4, 2, 1});
    // The terrestrial entry's LNBs are written as empty strings whatever the record holds.
    db->SatelliteTable[0].LNB1 = 9750; // never written for the terrestrial entry
    const Bytes file = Encode(*db);

    // Entry: West, empty position (length 0, no degree sign), name "DVB_T", codes, empty LNBs.
    const std::size_t entry = kHeaderSize + 4;
    // Offsets 4 and 5 are the position's length byte and then the name's length byte. Offsets 31
    // and 32 are the two empty LNB strings.
    EXPECT_EQ(file[entry + 4], 0);
    EXPECT_EQ(file[entry + 5], 5);
    EXPECT_EQ(file[entry + 31], 0);
    EXPECT_EQ(file[entry + 32], 0);

    auto loaded = NewDatabase();
    ASSERT_TRUE(DecodeListFile(file, *loaded));
    EXPECT_EQ(loaded->ListReceiverType, 1);
    // LNB1 is read back as 0, which is why re-encoding still matches the file.
    EXPECT_EQ(loaded->SatelliteTable[0].LNB1, 0);
    for (const auto& t : loaded->TransponderTable)
        if (t.SR <= 2) {
            EXPECT_EQ(t.FEC, 0);
            EXPECT_EQ(t.Polarity, 0);
        }
    EXPECT_EQ(loaded->TransponderTable[0].SR, 0);
    EXPECT_EQ(loaded->TransponderTable[0].Freq, 474000);
    EXPECT_EQ(Encode(*loaded), file);
}

TEST(ListFileCodec, EmptyPositionOfAnOrdinaryListNeverReadsAsST) {
    auto db = NewDatabase();
    db->SatelliteTable.append({}); // position empty, but a KR 410/411 list
    const Bytes file = Encode(*db);
    // Past the 4-byte count and the 4-byte West field, the position's length byte is 1: the degree
    // sign alone.
    EXPECT_EQ(file[kHeaderSize + 8], 1); // the single degree sign
    auto loaded = NewDatabase();
    ASSERT_TRUE(DecodeListFile(file, *loaded));
    EXPECT_EQ(loaded->ListReceiverType, 0);
    EXPECT_EQ(loaded->SatelliteTable[0].Position.view(), "\xB0");
}

TEST(ListFileCodec, RoundTripsTypicalAndFullLists) {
    for (const auto shape :
         {fixtures::kTypicalList, fixtures::kFullList, fixtures::ListShape{40, 600, 300, 90, 1}}) {
        auto db = NewDatabase();
        fixtures::FillSampleList(*db, shape);
        const Bytes file = Encode(*db);
        auto loaded = NewDatabase();
        ASSERT_TRUE(DecodeListFile(file, *loaded)) << shape.satellites;
        EXPECT_EQ(loaded->ListReceiverType, shape.receiverType);
        EXPECT_EQ(loaded->TransponderTable, db->TransponderTable);
        EXPECT_EQ(loaded->TvTable, db->TvTable);
        EXPECT_EQ(loaded->RadioTable, db->RadioTable);
        for (int i = 0; i < db->SatelliteTable.count(); ++i) {
            SatelliteRecord expected = db->SatelliteTable[i];
            // Every position gains the degree sign on load except the terrestrial entry of a
            // type-1 list.
            if (!(i == 0 && shape.receiverType == 1))
                expected.Position.assign(expected.Position.str() + "\xB0");
            EXPECT_EQ(loaded->SatelliteTable[i], expected) << i;
        }
        EXPECT_EQ(Encode(*loaded), file);
    }
}

TEST(ListFileCodec, NumbersAtTheEdgesComeBackAsTheyWere) {
    // Each length of digits from one to ten, both ends of 32 bits, and with
    // their complements (~v, so that the lowest needs no negation) the
    // negative side.
    const std::int32_t values[] = {0,         9,          10, 99999999,   100000000,
                                   999999999, 1000000000, -1, 2147483647, -2147483647 - 1};
    auto db = NewDatabase();
    SatelliteRecord satellite;
    satellite.Position.assign("019.2\xB0");
    for (const std::int32_t value : values) {
        satellite.LNB1 = value;
        satellite.LNB2 = ~value;
        db->SatelliteTable.append(satellite);
        TransponderRecord transponder;
        transponder.Freq = value;
        // SR is kept above 2 because lower values read back in the terrestrial form, which clears
        // FEC and Polarity.
        transponder.SR = value > 2 ? value : 3; // in the satellite form
        db->TransponderTable.append(transponder);
        ChannelRecord channel;
        channel.APID = channel.TXT = value;
        // Dividing by 7 gives yet more digit lengths and signs.
        channel.VPID = channel.ChID = value / 7;
        channel.PRC = ~value;
        db->TvTable.append(channel);
    }
    const Bytes file = Encode(*db);
    auto loaded = NewDatabase();
    ASSERT_TRUE(DecodeListFile(file, *loaded));
    EXPECT_EQ(loaded->SatelliteTable, db->SatelliteTable);
    EXPECT_EQ(loaded->TransponderTable, db->TransponderTable);
    EXPECT_EQ(loaded->TvTable, db->TvTable);
}

TEST(ListFileCodec, FullListOutgrowsTheStandardBufferWithoutLoss) {
    auto db = NewDatabase();
    fixtures::FillSampleList(*db, fixtures::kFullList);
    const Bytes file = Encode(*db);
    // The full list needs more than a standard work buffer but stays within kMaxListFileSize.
    EXPECT_GT(file.size(), WorkBuffer::kSize);
    EXPECT_LE(file.size(), kMaxListFileSize);
    auto loaded = NewDatabase();
    ASSERT_TRUE(DecodeListFile(file, *loaded));
    EXPECT_EQ(loaded->RadioTable.count(), 4000);
    EXPECT_EQ(loaded->RadioTable[3999], db->RadioTable[3999]);
}

// A list with one record of each kind, and where its parts start.
struct SmallList {
    Bytes file;
    // Byte offsets of each record's start, and of the satellite's code fields, which follow its
    // position and name strings.
    std::size_t satellite, satelliteCodes, transponder, tv, radio;
};

// Strings are a length byte followed by that many bytes: a length of 5 at offset 100 returns 106.
std::size_t SkipString(const Bytes& f, std::size_t at) {
    return at + 1 + f[at];
}

std::size_t SkipChannel(const Bytes& f, std::size_t at) {
    // A channel opens with twelve 32-bit fields (48 bytes), then its strings interleaved with
    // fixed gaps as annotated.
    at = SkipString(f, at + 48) + 1;           // flags, indices, APID, gap
    at = SkipString(f, SkipString(f, at)) + 8; // name, letter, gap
    at = SkipString(f, at) + 4;                // PRC, gap
    at = SkipString(f, at) + 3;                // TXT, gap
    return SkipString(f, SkipString(f, at));   // VPID, ChID
}

SmallList MakeSmallList() {
    auto db = NewDatabase();
    fixtures::FillSampleList(*db, {1, 1, 1, 1});
    // The satellite record starts after the 4-byte satellite count.
    SmallList list{Encode(*db), kHeaderSize + 4, 0, 0, 0, 0};
    const Bytes& f = list.file;
    // Skips the 4-byte West field, then the position and name strings.
    list.satelliteCodes = SkipString(f, SkipString(f, list.satellite + 4));
    // The codes take five 32-bit fields (20 bytes), then come two LNB strings and the 4-byte
    // transponder count.
    list.transponder = SkipString(f, SkipString(f, list.satelliteCodes + 20)) + 4;
    // A transponder opens with its 4-byte satellite index and then four strings, followed by the
    // 4-byte TV count.
    std::size_t at = list.transponder + 4;
    for (int i = 0; i < 4; ++i)
        at = SkipString(f, at);
    list.tv = at + 4;
    list.radio = SkipChannel(f, list.tv) + 4;
    // The radio record must end exactly at the end of the file, which confirms every offset above.
    EXPECT_EQ(SkipChannel(f, list.radio), f.size());
    return list;
}

TEST(ListFileCodec, ReaderTakesLowBytesExactFlagsAndIgnoresPadding) {
    SmallList list = MakeSmallList();
    Bytes& f = list.file;
    WriteInt32LE(&f[list.satellite], 0x101);    // West: low byte 1
    WriteInt32LE(&f[list.satelliteCodes], 256); // Volt_0_12: low byte 0
    WriteInt32LE(&f[list.tv], 2);               // a flag of 2 reads as 0
    WriteInt32LE(&f[list.tv + 4], -1);          // and of -1 as well
    WriteInt32LE(&f[list.tv + 40], 77);         // informative satellite index: skipped
    // Reserved gaps hold junk; section letter of the radio record says "T".
    std::size_t apid = list.tv + 48;
    std::size_t gap = apid + 1 + f[apid];
    f[gap] = 0xEE;
    // Skips the APID string and its gap, then the name, to reach the section letter's length byte.
    std::size_t letter = list.radio + 48;
    letter += 1 + f[letter] + 1;
    letter += 1 + f[letter];
    ASSERT_EQ(f[letter], 1);
    f[letter + 1] = 'T';
    f[letter + 2] = 0xEE; // first of the 8 reserved bytes

    auto loaded = NewDatabase();
    ASSERT_TRUE(DecodeListFile(f, *loaded));
    const auto& satellite = loaded->SatelliteTable[0];
    EXPECT_EQ(satellite.West, 1);
    EXPECT_EQ(satellite.Volt_0_12, 0);
    EXPECT_EQ(loaded->TvTable[0].Fashion, 0);
    EXPECT_EQ(loaded->TvTable[0].FAV, 0);
    EXPECT_EQ(loaded->TvTable[0].Nazwa.view(), "TV 0 Extra");
    EXPECT_EQ(loaded->RadioTable.count(), 1);
    EXPECT_EQ(loaded->RadioTable[0].Nazwa.view(), "Radio 0 Extr");
}

TEST(ListFileCodec, LongNamesInAFileAreCutToTwelve) {
    SmallList list = MakeSmallList();
    // Rebuild the TV record's name as 14 characters.
    Bytes& f = list.file;
    // The name follows the APID string and its gap byte.
    std::size_t name = list.tv + 48;
    name += 1 + f[name] + 1;
    const std::uint8_t oldLength = f[name];
    const std::string longName = "ABCDEFGHIJKLMN";
    // The old name is cut out and the 14-character one is inserted in its place, so every later
    // field shifts with it.
    f.erase(f.begin() + static_cast<long>(name),
            f.begin() + static_cast<long>(name + 1 + oldLength));
    Bytes item{static_cast<std::uint8_t>(longName.size())};
    item.insert(item.end(), longName.begin(), longName.end());
    f.insert(f.begin() + static_cast<long>(name), item.begin(), item.end());

    auto loaded = NewDatabase();
    ASSERT_TRUE(DecodeListFile(f, *loaded));
    EXPECT_EQ(loaded->TvTable[0].Nazwa.view(), "ABCDEFGHIJKL");
}

TEST(ListFileCodec, EveryTruncationIsRefused) {
    const SmallList list = MakeSmallList();
    // Every prefix is refused, from the empty one up to one byte short of the whole file.
    for (std::size_t size = 0; size < list.file.size(); ++size) {
        auto loaded = NewDatabase();
        const Status status = DecodeListFile(std::span(list.file.data(), size), *loaded);
        ASSERT_FALSE(status) << "accepted a file cut to " << size << " bytes";
        EXPECT_NE(status.message().find("ends too early"), std::string::npos) << status.message();
    }
}

TEST(ListFileCodec, AFileCutAmongAChannelsIntegersNamesTheFirstItDoesNotHold) {
    const SmallList list = MakeSmallList();
    for (std::size_t cut = 0; cut < 12 * 4; ++cut) {
        auto loaded = NewDatabase();
        const Status status = DecodeListFile(std::span(list.file.data(), list.tv + cut), *loaded);
        // cut / 4 * 4 rounds down to the first integer that is incomplete: a cut of 6 names byte
        // tv + 4.
        const std::string at = "at byte " + std::to_string(list.tv + cut / 4 * 4) + ".";
        EXPECT_NE(status.message().find(at), std::string::npos) << cut << ": " << status.message();
    }
}

// Records far from the end of a file are read without a check per field. A
// small list damaged at every byte must read the same with 6000 bytes after
// it as without, wherever the plain file did not simply end too early.
TEST(ListFileCodec, RecordsFarFromTheEndReadAsRecordsNearIt) {
    const SmallList list = MakeSmallList();
    const Bytes padding(6000, 0);
    for (std::size_t at = 0; at < list.file.size(); ++at)
        for (const int value : {0, 1, 8, 12, 200, 255, int{'0'}, int{'9'}, int{'-'}, int{'x'}}) {
            Bytes file = list.file;
            file[at] = static_cast<std::uint8_t>(value);
            Bytes padded = file;
            padded.insert(padded.end(), padding.begin(), padding.end());
            auto plain = NewDatabase();
            auto far = NewDatabase();
            // The third argument receives how many bytes were left unread, so the padded file must
            // leave exactly 6000 more.
            std::size_t plainLeft = 0, farLeft = 0;
            const Status plainStatus = DecodeListFile(file, *plain, plainLeft);
            const Status farStatus = DecodeListFile(padded, *far, farLeft);
            const std::string where = std::to_string(at) + " = " + std::to_string(value);
            if (plainStatus) {
                ASSERT_TRUE(farStatus) << where << ": " << farStatus.message();
                EXPECT_EQ(farLeft, plainLeft + padding.size()) << where;
                EXPECT_EQ(Encode(*far), Encode(*plain)) << where;
            } else if (plainStatus.message().find("ends too early") == std::string::npos) {
                EXPECT_EQ(farStatus.message(), plainStatus.message()) << where;
            }
        }
}

TEST(ListFileCodec, DamagedFilesAreRefusedWithAMessageNamingTheProblem) {
    const SmallList list = MakeSmallList();
    const struct {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* message;
    } cases[] = {
        {"256 satellites", [](Bytes& f) { WriteInt32LE(&f[kHeaderSize], 256); },
         "declares 256 satellites"},
        {"negative count", [](Bytes& f) { WriteInt32LE(&f[kHeaderSize], -1); },
         "declares -1 satellites"},
        {"4001 transponders", [&](Bytes& f) { WriteInt32LE(&f[list.transponder - 4], 4001); },
         "declares 4001 transponders"},
        {"4001 TV channels", [&](Bytes& f) { WriteInt32LE(&f[list.tv - 4], 4001); },
         "declares 4001 TV channels"},
        {"string past the end", [](Bytes& f) { f[f.size() - 5] = 200; }, "ends too early"},
        {"non-decimal number", [&](Bytes& f) { f[list.transponder + 4 + 1] = 'x'; },
         "is not a valid integer value"},
        {"dangling transponder", [&](Bytes& f) { WriteInt32LE(&f[list.tv + 44], 1); },
         "refers to transponder 2"},
        {"dangling satellite", [&](Bytes& f) { WriteInt32LE(&f[list.transponder], 3); },
         "refers to satellite 4"},
    };
    for (const auto& c : cases) {
        Bytes file = list.file;
        c.damage(file);
        auto loaded = NewDatabase();
        const Status status = DecodeListFile(file, *loaded);
        ASSERT_FALSE(status) << c.name;
        EXPECT_NE(status.message().find(c.message), std::string::npos)
            << c.name << ": " << status.message();
    }
}

} // namespace
} // namespace kavrelix
