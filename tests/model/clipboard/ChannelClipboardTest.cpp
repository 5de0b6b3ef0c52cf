/*
 * Tests the channel clipboard: the block layout, strict decoding of the block, and copy, cut and
 * paste of channels between lists. Entries built by Entry are encoded with EncodeClipboardBlock
 * and read back with DecodeClipboardBlock. A block is a four-byte count followed by fixed 108-byte
 * entries, and each entry holds a satellite, a transponder and a channel record. Paste finds a
 * matching satellite and transponder in the target list, or appends them. It then rewrites the
 * channel's transponder reference and leaves the rest of the record as it arrived. A paste that
 * would overfill any table is refused and changes nothing.
 */
#include "model/clipboard/ChannelClipboard.h"

#include "SmallLists.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

using testing::Freqs;
using testing::MakeList;
using testing::Names;
using testing::SatelliteRefs;
using testing::TableBytes;
using testing::TransponderRefs;
using Strings = std::vector<std::string>;

// Builds an entry in which every field carries a set value, including the mark, the reserved bytes
// and a flag, so that byte-for-byte comparisons cover the whole record; the satellite is named
// "From " followed by the position.
ClipboardEntry Entry(const std::string& position, std::uint8_t west, int freq,
                     std::uint8_t polarity, const std::string& name) {
    ClipboardEntry e;
    e.satellite.Name.assign("From " + position);
    e.satellite.Position.assign(position);
    e.satellite.West = west;
    e.transponder.SatelliteIndex = 77; // the paste replaces it
    e.transponder.Freq = freq;
    e.transponder.Polarity = polarity;
    e.transponder.SR = 22000;
    e.transponder.FEC = 3;
    e.channel.Nazwa.assign(name);
    e.channel.TransponderIndex = 999; // the paste replaces it
    e.channel.APID = 4242;
    e.channel.Mark = 2;
    e.channel.Reserved23 = 9;
    e.channel.Reserved49 = {1, 2, 3};
    e.channel.Kids = 1;
    return e;
}

TEST(ChannelClipboardTest, TheBlockHasTheExactLayout) {
    const ClipboardEntry entries[] = {Entry("019.2", 0, 11778, 1, "First"),
                                      Entry("005.0", 1, 12000, 0, "Second")};
    const std::vector<std::uint8_t> block = EncodeClipboardBlock(entries);
    // The block is four count bytes followed by 108 bytes for each entry.
    ASSERT_EQ(block.size(), 4u + 108u * 2);
    // The count is stored low byte first, so two entries give 2, 0, 0, 0.
    EXPECT_EQ((std::vector<std::uint8_t>(block.begin(), block.begin() + 4)),
              (std::vector<std::uint8_t>{2, 0, 0, 0}));
    for (std::size_t k = 0; k < 2; ++k) {
        // Within an entry the satellite record starts at offset 0, the transponder at 40 and the
        // channel at 56.
        const std::uint8_t* entry = block.data() + 4 + 108 * k;
        const auto satellite = entries[k].satellite.toBytes();
        const auto transponder = entries[k].transponder.toBytes();
        const auto channel = entries[k].channel.toBytes();
        EXPECT_TRUE(std::equal(satellite.begin(), satellite.end(), entry));
        EXPECT_TRUE(std::equal(transponder.begin(), transponder.end(), entry + 40));
        EXPECT_TRUE(std::equal(channel.begin(), channel.end(), entry + 56));
    }
    EXPECT_EQ(block[4 + 108 + 13], 5); // second entry: Position length
    EXPECT_EQ(block[4 + 108 + 56], 6); // second entry: Nazwa length

    std::vector<ClipboardEntry> decoded;
    ASSERT_TRUE(DecodeClipboardBlock(block, decoded));
    ASSERT_EQ(decoded.size(), 2u);
    // Encoding the decoded entries must reproduce the block exactly, so a round trip loses
    // nothing.
    EXPECT_EQ(EncodeClipboardBlock(decoded), block);
    // Each list has its own clipboard format name, so TV and radio channels never share one
    // clipboard format.
    EXPECT_EQ(ClipboardFormatName(ChannelList::Tv), "KVE_Ch_TV");
    EXPECT_EQ(ClipboardFormatName(ChannelList::Radio), "KVE_Ch_R");
}

TEST(ChannelClipboardTest, ABlockThatDoesNotHoldItsCountIsRefused) {
    const ClipboardEntry one[] = {Entry("019.2", 0, 11778, 1, "One")};
    std::vector<std::uint8_t> block = EncodeClipboardBlock(one);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool accepted;
        std::size_t entries;
    };
    // Setting the highest count byte to 0xFF turns the count negative.
    std::vector<std::uint8_t> negative = block;
    negative[3] = 0xFF;
    // The count claims two entries, but only one entry's 108 bytes follow.
    std::vector<std::uint8_t> overstated = block;
    overstated[0] = 2;
    // Twelve spare bytes after the single entry are accepted and ignored, the way clipboard memory
    // can be rounded up.
    std::vector<std::uint8_t> rounded = block;
    rounded.resize(block.size() + 12, 0xEE);
    const Case cases[] = {
        {"empty", {}, false, 0},
        {"three bytes", {0, 0, 0}, false, 0},
        {"zero entries", {0, 0, 0, 0}, true, 0},
        {"negative count", negative, false, 0},
        {"count past the bytes", overstated, false, 0},
        {"one byte short", std::vector<std::uint8_t>(block.begin(), block.end() - 1), false, 0},
        {"memory rounded up", rounded, true, 1},
    };
    for (const Case& c : cases) {
        // The output starts with three entries. A refused block must leave it at three, and an
        // accepted block must leave exactly the decoded entries.
        std::vector<ClipboardEntry> entries(3);
        const Status status = DecodeClipboardBlock(c.bytes, entries);
        EXPECT_EQ(status.ok(), c.accepted) << c.what;
        EXPECT_EQ(entries.size(), c.accepted ? c.entries : 3u) << c.what;
        if (!c.accepted) {
            EXPECT_FALSE(status.message().empty());
        }
    }
}

TEST(ChannelClipboardTest, CopyTakesEachChannelWithItsSatelliteAndTransponder) {
    // Three satellites; transponders 0, 1 and 2 on satellites 2, 0 and 1; TV channels on
    // transponders 0, 1 and 2; one radio channel on transponder 1.
    auto db = MakeList(3, {2, 0, 1}, {0, 1, 2}, {1});
    const auto before = TableBytes(*db);
    std::vector<std::uint8_t> block;
    // The rows are given as 2 then 0, yet entry 0 is row 0 and entry 1 is row 2 (TV3, on
    // transponder 2 of Sat2). The block follows table order, not the order of the selection.
    ASSERT_TRUE(CopyChannels(*db, ChannelList::Tv, {2, 0}, block));
    std::vector<ClipboardEntry> entries;
    ASSERT_TRUE(DecodeClipboardBlock(block, entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].channel.toBytes(), db->TvTable[0].toBytes());
    EXPECT_EQ(entries[0].transponder.toBytes(), db->TransponderTable[0].toBytes());
    EXPECT_EQ(entries[0].satellite.toBytes(), db->SatelliteTable[2].toBytes());
    EXPECT_EQ(entries[1].channel.Nazwa.str(), "TV3");
    EXPECT_EQ(entries[1].satellite.Name.str(), "Sat2");
    // Copying must leave every table byte untouched.
    EXPECT_EQ(TableBytes(*db), before);
}

TEST(ChannelClipboardTest, CutCopiesThenDeletes) {
    // Cutting row 1 must produce the same block as copying it, then remove TV2 and empty the
    // selection.
    auto db = MakeList(1, {0}, {0, 0, 0});
    std::vector<std::uint8_t> copied;
    ASSERT_TRUE(CopyChannels(*db, ChannelList::Tv, {1}, copied));
    ListSelection selection{1};
    std::vector<std::uint8_t> cut;
    ASSERT_TRUE(CutChannels(*db, ChannelList::Tv, selection, cut));
    EXPECT_EQ(cut, copied);
    EXPECT_EQ(Names(db->TvTable), (Strings{"TV1", "TV3"}));
    EXPECT_TRUE(selection.empty());
}

TEST(ChannelClipboardTest, PasteInsertsAtTheFirstSelectedChannelAndSelectsThePasted) {
    // Two satellites, transponders 0 and 1 on satellites 0 and 1, and four TV channels alternating
    // between the two transponders.
    auto db = MakeList(2, {0, 1}, {0, 1, 0, 1}, {1});
    const ClipboardEntry entries[] = {Entry("020.0", 0, 11010, 0, "P1"),
                                      Entry("020.0", 0, 11010, 0, "P2")};
    // The selected rows are 3 and 1. The paste goes before row 1, the lowest selected row, and the
    // selection then becomes the two pasted rows.
    ListSelection selection{3, 1};
    ASSERT_TRUE(PasteChannels(*db, ChannelList::Tv, selection, EncodeClipboardBlock(entries)));
    EXPECT_EQ(Names(db->TvTable), (Strings{"TV1", "P1", "P2", "TV2", "TV3", "TV4"}));
    EXPECT_EQ(selection, (ListSelection{1, 2}));
    // Satellite 2 ("020.0", east) and its transponder at 11010 V are found.
    EXPECT_EQ(TransponderRefs(db->TvTable), (std::vector<int>{0, 1, 1, 1, 0, 1}));
    EXPECT_EQ(db->SatelliteTable.count(), 2);
    EXPECT_EQ(db->TransponderTable.count(), 2);
    // The whole record arrives, flags, PIDs, mark and reserved bytes included.
    ChannelRecord expected = entries[0].channel;
    // Only the transponder reference is rewritten: the entry's 999 becomes 1, the row of the
    // matching transponder.
    expected.TransponderIndex = 1;
    EXPECT_EQ(db->TvTable[1].toBytes(), expected.toBytes());
    EXPECT_TRUE(db->referencesAreValid());
}

TEST(ChannelClipboardTest, PasteMatchesSatellitesByExactPositionAndTranspondersWithinOneMegahertz) {
    struct Case {
        const char* what;
        ClipboardEntry entry;
        int satellites;   // after the paste
        int transponders; // after the paste
        int transponder;  // of the pasted channel
    };
    // The list has satellite 1 at "019.2" east with a transponder at 11778 H.
    const Case cases[] = {
        {"same transponder", Entry("019.2", 0, 11778, 1, "A"), 1, 1, 0},
        {"one below", Entry("019.2", 0, 11777, 1, "A"), 1, 1, 0},
        {"one above", Entry("019.2", 0, 11779, 1, "A"), 1, 1, 0},
        {"two above", Entry("019.2", 0, 11780, 1, "A"), 1, 2, 1},
        {"other polarity", Entry("019.2", 0, 11778, 0, "A"), 1, 2, 1},
        {"degree sign", Entry("019.2\xB0", 0, 11778, 1, "A"), 2, 2, 1},
        {"west", Entry("019.2", 1, 11778, 1, "A"), 2, 2, 1},
    };
    // A satellite matches only on identical position text and the same West flag. On that
    // satellite, a transponder matches only with equal polarity and a frequency within 1 MHz:
    // 11777 and 11779 reuse row 0, while 11780 appends row 1.
    for (const Case& c : cases) {
        // One satellite, one transponder and one TV channel; the satellite's position and the
        // transponder's frequency and polarity are set to the values the cases test against.
        auto db = MakeList(1, {0}, {0});
        db->SatelliteTable[0].Position.assign("019.2");
        db->TransponderTable[0].Freq = 11778;
        db->TransponderTable[0].Polarity = 1;
        ListSelection selection{0};
        const ClipboardEntry entries[] = {c.entry};
        ASSERT_TRUE(PasteChannels(*db, ChannelList::Tv, selection, EncodeClipboardBlock(entries)))
            << c.what;
        EXPECT_EQ(db->SatelliteTable.count(), c.satellites) << c.what;
        EXPECT_EQ(db->TransponderTable.count(), c.transponders) << c.what;
        EXPECT_EQ(db->TvTable[0].TransponderIndex, c.transponder) << c.what;
        EXPECT_TRUE(db->referencesAreValid()) << c.what;
        if (c.transponders == 2) {
            // An appended transponder is the entry's record on the satellite found.
            TransponderRecord expected = c.entry.transponder;
            // The appended transponder points at the satellite that was found: 0 when the existing
            // satellite matched, 1 when a satellite was appended as well.
            expected.SatelliteIndex = static_cast<std::uint8_t>(c.satellites - 1);
            EXPECT_EQ(db->TransponderTable[1].toBytes(), expected.toBytes()) << c.what;
        }
    }
}

TEST(ChannelClipboardTest, ChannelsCopiedFromOneListFindWhatTheyNeedInAnother) {
    // Source: three satellites; transponders 0 to 3 on satellites 0, 1, 2 and 2; five TV channels
    // on transponders 3, 0, 3, 1 and 2.
    auto source = MakeList(3, {0, 1, 2, 2}, {3, 0, 3, 1, 2});
    std::vector<std::uint8_t> block;
    ASSERT_TRUE(CopyChannels(*source, ChannelList::Tv, {0, 1, 2, 3, 4}, block));

    // The other list has satellite 2 of the source first, and nothing else.
    auto target = MakeList(1, {0}, {}, {0, 0});
    target->SatelliteTable[0].Position = source->SatelliteTable[1].Position;
    // One MHz above source transponder 1, so channels from that transponder still match this one.
    target->TransponderTable[0].Freq = source->TransponderTable[1].Freq + 1;
    ListSelection selection{1};
    // TV entries are pasted into the radio table, before row 1.
    ASSERT_TRUE(PasteChannels(*target, ChannelList::Radio, selection, block));

    EXPECT_EQ(Names(target->RadioTable), (Strings{"R1", "TV1", "TV2", "TV3", "TV4", "TV5", "R2"}));
    // Trace: TV1 needs source satellite 2 and transponder 3, so Sat3 and 11030 are appended. TV2
    // appends satellite 0 (named Sat1) and 11000. TV3 reuses 11030. TV4 matches the target's own
    // 11011. TV5 appends 11020 on Sat3. The first Sat1 is the target's own satellite, matched by
    // position and not by name.
    EXPECT_EQ(Names(target->SatelliteTable), (Strings{"Sat1", "Sat3", "Sat1"}));
    EXPECT_EQ(SatelliteRefs(*target), (std::vector<int>{0, 1, 2, 1}));
    EXPECT_EQ(Freqs(*target), (std::vector<int>{11011, 11030, 11000, 11020}));
    EXPECT_EQ(TransponderRefs(target->RadioTable), (std::vector<int>{0, 1, 2, 1, 0, 3, 0}));
    EXPECT_TRUE(target->referencesAreValid());
}

TEST(ChannelClipboardTest, APasteThatDoesNotFitChangesNothing) {
    const ClipboardEntry newSatellite[] = {Entry("099.9", 0, 11000, 0, "New")};
    const ClipboardEntry newTransponder[] = {Entry("010.0", 0, 99000, 0, "New")};
    struct Case {
        const char* what;
        std::unique_ptr<ChannelDatabase> db;
        std::span<const ClipboardEntry> entries;
        const char* message;
    };
    std::vector<Case> cases;
    // Each case fills one table to its limit: 255 satellites, 4000 transponders or 4000 TV
    // channels. The refusal must name that limit and leave both the tables and the selection
    // unchanged.
    cases.push_back({"satellites full", MakeList(255, {0}, {0}), newSatellite, "255"});
    cases.push_back(
        {"transponders full", MakeList(1, std::vector<int>(4000, 0), {0}), newTransponder, "4000"});
    cases.push_back(
        {"channels full", MakeList(1, {0}, std::vector<int>(4000, 0)), newTransponder, "4000"});
    for (Case& c : cases) {
        const auto before = TableBytes(*c.db);
        ListSelection selection{0};
        const Status status =
            PasteChannels(*c.db, ChannelList::Tv, selection, EncodeClipboardBlock(c.entries));
        EXPECT_FALSE(status) << c.what;
        EXPECT_NE(status.message().find(c.message), std::string::npos) << status.message();
        EXPECT_EQ(TableBytes(*c.db), before) << c.what;
        EXPECT_EQ(selection, ListSelection{0});
    }
}

TEST(ChannelClipboardTest, PasteWithoutSelectionOrEntriesDoesNothing) {
    auto db = MakeList(1, {0}, {0});
    const auto before = TableBytes(*db);
    const ClipboardEntry one[] = {Entry("010.0", 0, 11000, 0, "New")};
    ListSelection none;
    // With nothing selected, the paste succeeds and inserts nothing.
    EXPECT_TRUE(PasteChannels(*db, ChannelList::Tv, none, EncodeClipboardBlock(one)));
    ListSelection first{0};
    // An empty block encodes a count of zero: the paste is accepted and inserts nothing.
    EXPECT_TRUE(PasteChannels(*db, ChannelList::Tv, first, EncodeClipboardBlock({})));
    // Two bytes cannot hold the four-byte count, so decoding fails and the paste is refused.
    EXPECT_FALSE(PasteChannels(*db, ChannelList::Tv, first, std::vector<std::uint8_t>{1, 0}));
    EXPECT_EQ(TableBytes(*db), before);
}

} // namespace
} // namespace kavrelix
