/*
 * Tests the simulated receiver memory against the list formats. A list goes into a ReceiverMemory
 * either at once through LoadList, or stage by stage through UploadStages and ReceiveStage. It
 * then comes back through Decode and must equal the source as reduced by AsCarriedByReceiver.
 * Stages must arrive in order from stage 1, and an unfinished upload leaves the image as it was. A
 * refused stage or list leaves both the image and the expected stage number untouched.
 */
#include "model/receiver/ReceiverMemory.h"

#include "ListFixtures.h"
#include "ReceiverTestSupport.h"
#include "model/tables/LittleEndian.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

using testing::AsCarriedByReceiver;
using testing::Bytes;
using testing::Decode;

// Counts and type are compared first, so a mismatch shows the sizes before the whole-table
// comparisons.
void ExpectSameList(const ChannelDatabase& got, const ChannelDatabase& expected) {
    EXPECT_EQ(got.ListReceiverType, expected.ListReceiverType);
    EXPECT_EQ(got.SatelliteTable.count(), expected.SatelliteTable.count());
    EXPECT_EQ(got.TransponderTable.count(), expected.TransponderTable.count());
    EXPECT_EQ(got.TvTable.count(), expected.TvTable.count());
    EXPECT_EQ(got.RadioTable.count(), expected.RadioTable.count());
    EXPECT_TRUE(got.SatelliteTable == expected.SatelliteTable);
    EXPECT_TRUE(got.TransponderTable == expected.TransponderTable);
    EXPECT_TRUE(got.TvTable == expected.TvTable);
    EXPECT_TRUE(got.RadioTable == expected.RadioTable);
}

// Lists of both types, small and at the transfer limits.
const fixtures::ListShape kRoundTripShapes[] = {
    {0, 0, 0, 0, 0}, {9, 40, 30, 20, 0}, {63, 1850, 2000, 813, 0},
    {1, 0, 0, 0, 1}, {9, 40, 30, 20, 1}, {63, 1500, 1900, 881, 1},
};

TEST(ReceiverMemory, ListToImageToListKeepsEveryFieldTheImageCarries) {
    // The shapes cover both receiver types, empty lists and lists with 63 satellites and up to
    // 1850 transponders.
    for (const auto& shape : kRoundTripShapes) {
        SCOPED_TRACE(::testing::Message()
                     << shape.satellites << " satellites, type " << int(shape.receiverType));
        auto list = std::make_unique<ChannelDatabase>();
        fixtures::FillSampleList(*list, shape);
        ReceiverMemory memory(shape.receiverType);
        ASSERT_TRUE(memory.LoadList(*list).ok());
        ImageDecodeReport report;
        const auto decoded = Decode(memory.image(), shape.receiverType, &report);
        EXPECT_EQ(report.dropped(), 0) << report.message().builtIn();
        // The comparison is with the source reduced to what the image holds, since fields outside
        // the image cannot survive.
        ExpectSameList(*decoded, *AsCarriedByReceiver(*list));
    }
}

TEST(ReceiverMemory, ListToStagesToMemoryToImageToListKeepsEveryFieldTheFormatsCarry) {
    for (const auto& shape : kRoundTripShapes) {
        SCOPED_TRACE(::testing::Message()
                     << shape.satellites << " satellites, type " << int(shape.receiverType));
        // The sample lists spread their terrestrial transponders among the
        // satellite ones; a receiver keeps them first.
        for (const bool terrestrialFirst : {false, true}) {
            auto list = std::make_unique<ChannelDatabase>();
            fixtures::FillSampleList(*list, shape);
            if (terrestrialFirst)
                testing::MoveTerrestrialTranspondersFirst(*list);
            // The stages are built only after CheckUpload accepts the list.
            ASSERT_TRUE(CheckUpload(*list, shape.receiverType).ok());
            ReceiverMemory memory(shape.receiverType);
            for (const Bytes& stage : UploadStages(*list, shape.receiverType)) {
                // The memory derives each stage's expected size from its bytes, and that size must
                // match what UploadStages produced.
                EXPECT_EQ(memory.StageSize(stage), stage.size());
                ASSERT_TRUE(memory.ReceiveStage(stage).ok());
            }
            // After the last stage the memory waits for a new upload from stage 1.
            EXPECT_EQ(memory.nextStage(), 1);
            ExpectSameList(*Decode(memory.image(), shape.receiverType),
                           *AsCarriedByReceiver(*list));
        }
    }
}

// What a check around a write compares the receiver's list with.
TEST(ReceiverMemory, TheListAsWrittenIsWhatTheStagesLeaveInTheReceiver) {
    for (const auto& shape : kRoundTripShapes) {
        SCOPED_TRACE(::testing::Message()
                     << shape.satellites << " satellites, type " << int(shape.receiverType));
        auto list = std::make_unique<ChannelDatabase>();
        fixtures::FillSampleList(*list, shape);
        testing::MoveTerrestrialTranspondersFirst(*list);
        std::unique_ptr<ChannelDatabase> asWritten;
        // ListAsWritten reports success and hands the resulting list back through asWritten.
        ASSERT_TRUE(ListAsWritten(*list, shape.receiverType, asWritten));
        ExpectSameList(*asWritten, *AsCarriedByReceiver(*list));
    }
}

TEST(ReceiverMemory, RadioReferenceWithoutMarkerFollowsTheSatelliteOfItsRecord) {
    // Three terrestrial transponders, then satellite transponders: a radio
    // reference 1 is terrestrial transponder 1 on satellite 0, and satellite
    // transponder 1 + 3 on any other satellite.
    auto list = std::make_unique<ChannelDatabase>();
    // Type 1 with two satellites: the terrestrial entry and one real satellite.
    fixtures::FillSampleList(*list, {2, 6, 0, 0, 1});
    testing::MoveTerrestrialTranspondersFirst(*list);
    ASSERT_EQ(list->TransponderTable[3].SatelliteIndex, 1);
    ChannelRecord radio;
    radio.TransponderIndex = 1;
    list->RadioTable.append(radio);
    radio.TransponderIndex = 4;
    list->RadioTable.append(radio);
    const auto stages = UploadStages(*list, 1);
    // Both radio records carry 1 in the stage. Reference 1 stays 1 on satellite 0, and reference 4
    // becomes 4 - 3 on satellite 1.
    EXPECT_EQ(ReadUInt16LE(&stages[4][12 + 6]), 1);
    EXPECT_EQ(ReadUInt16LE(&stages[4][12 + 30 + 6]), 1);

    ReceiverMemory memory(1);
    for (const Bytes& stage : stages)
        ASSERT_TRUE(memory.ReceiveStage(stage).ok());
    const auto decoded = Decode(memory.image(), 1);
    ASSERT_EQ(decoded->RadioTable.count(), 2);
    // Decoding adds the three terrestrial transponders back for the record on satellite 1.
    EXPECT_EQ(decoded->RadioTable[0].TransponderIndex, 1);
    EXPECT_EQ(decoded->RadioTable[1].TransponderIndex, 4);
}

TEST(ReceiverMemory, PlaceholderSlotsReadBackAsTheNameTheDecoderSkips) {
    auto list = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*list, {3, 3, 0, 0, 0});
    ReceiverMemory memory(0);
    for (const Bytes& stage : UploadStages(*list, 0))
        ASSERT_TRUE(memory.ReceiveStage(stage).ok());
    const auto image = memory.image();
    // The header announces 64 satellites, although the list has 3, because the unused slots are
    // filled.
    EXPECT_EQ(image[24], 64);
    // The fourth slot starts at 40 + 24 * 3, and its name lies at offset 10 within it.
    EXPECT_EQ(std::string(image.begin() + 40 + 24 * 3 + 10, image.begin() + 40 + 24 * 3 + 22),
              std::string("New Sat\0no a", 12));
    // Decode skips the placeholder slots and returns only the three real satellites.
    EXPECT_EQ(Decode(image, 0)->SatelliteTable.count(), 3);
}

TEST(ReceiverMemory, BadStagesAndListsAreRefusedAndChangeNothing) {
    auto list = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*list, {4, 10, 5, 5, 0});
    ReceiverMemory memory(0);
    ASSERT_TRUE(memory.LoadList(*list).ok());
    const Bytes before(memory.image().begin(), memory.image().end());
    auto stages = UploadStages(*list, 0);

    // A wrong-sized first stage is refused, and the upload stays at stage 1.
    EXPECT_FALSE(memory.ReceiveStage(Bytes(639)).ok());
    EXPECT_EQ(memory.nextStage(), 1);
    ASSERT_TRUE(memory.ReceiveStage(stages[0]).ok());
    ASSERT_TRUE(memory.ReceiveStage(stages[1]).ok());

    const struct {
        const char* what;
        Bytes stage;
        const char* message;
    } bad[] = {
        {"short", Bytes(stages[2].begin(), stages[2].end() - 1), "should be 122 bytes"},
        {"no tag",
         [&] {
             Bytes b = stages[2];
             b[0] = 'S';
             return b;
         }(),
         "does not start"},
        {"too many",
         [&] {
             Bytes b = stages[2];
             // The count at offset 8 exceeds the 1850-transponder area by one.
             WriteInt32LE(&b[8], 1851);
             return b;
         }(),
         "at most 1850"},
        {"negative",
         [&] {
             Bytes b = stages[2];
             WriteInt32LE(&b[8], -1);
             return b;
         }(),
         "announces -1"},
        {"header only", Bytes(5), "does not start"},
    };
    // Each bad third stage is refused with its own message and the upload keeps waiting for stage
    // 3, so the valid stage 3 is still accepted afterwards.
    for (const auto& c : bad) {
        const Status status = memory.ReceiveStage(c.stage);
        EXPECT_FALSE(status.ok()) << c.what;
        EXPECT_NE(status.message().find(c.message), std::string::npos) << status.message();
        EXPECT_EQ(memory.nextStage(), 3) << c.what;
    }
    ASSERT_TRUE(memory.ReceiveStage(stages[2]).ok());
    // An unfinished write leaves the memory as it was.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), memory.image().begin()));
    // StartUpload abandons the partial upload and expects stage 1 again.
    memory.StartUpload();
    EXPECT_EQ(memory.nextStage(), 1);

    ReceiverMemory st(1);
    // A type 1 memory refuses a type 0 list, naming the kind of list it got.
    EXPECT_NE(st.LoadList(*list).message().find("KAVREL KR 410/411 list"), std::string::npos);
    fixtures::FillSampleList(*list, {66, 10, 5, 5, 0});
    // 66 satellites exceed what the memory holds, so LoadList refuses and the image keeps its
    // earlier content.
    EXPECT_NE(memory.LoadList(*list).message().find("66 satellites"), std::string::npos);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), memory.image().begin()));
}

} // namespace
} // namespace kavrelix
