#include "ListFixtures.h"
#include "ReceiverTestSupport.h"
#include "model/receiver/ReceiverMemory.h"

#include <gtest/gtest.h>
#include <random>

namespace kavrelix {
namespace {

// Damaged images, made deterministically from a valid one: the decoder must
// stay inside the image and its tables, keep every reference valid, and
// account for every header entry it did not take.
TEST(ImageMutation, DamagedImagesDecodeToValidListsAndReportWhatTheyDropped) {
    std::mt19937 random(20240611);
    for (std::uint8_t type : {0, 1}) {
        auto list = std::make_unique<ChannelDatabase>();
        fixtures::FillSampleList(*list, {12, 300, 200, 100, type});
        ReceiverMemory memory(type);
        ASSERT_TRUE(memory.LoadList(*list).ok());
        const testing::Bytes valid(memory.image().begin(), memory.image().end());
        auto db = std::make_unique<ChannelDatabase>();

        for (int round = 0; round < 300; ++round) {
            testing::Bytes image = valid;
            // Header counts, then bytes anywhere in the used areas.
            if (round % 3 == 0)
                image[24 + random() % 10] = static_cast<std::uint8_t>(random());
            const int flips = 1 + static_cast<int>(random() % 64);
            for (int f = 0; f < flips; ++f)
                image[random() % (24544 + 32 * 400)] = static_cast<std::uint8_t>(random());
            const std::size_t length = round % 5 == 0 ? random() % image.size() : image.size();

            const ImageDecodeReport report =
                DecodeReceiverImage(std::span(image.data(), length), type, *db);
            ASSERT_TRUE(db->referencesAreValid()) << "round " << round;
            const bool hasHeader = length >= 34;
            const int satellites = hasHeader ? image[24] : 0;
            const int transponders = hasHeader ? image[28] | image[29] << 8 : 0;
            const int channels = hasHeader ? image[32] | image[33] << 8 : 0;
            // Placeholder names shorten the satellite list without being dropped.
            EXPECT_LE(db->SatelliteTable.count() - type + report.satellitesBeyondArea, satellites);
            EXPECT_EQ(db->TransponderTable.count() + report.transpondersBeyondArea +
                          report.transpondersWithoutSatellite,
                      transponders)
                << "round " << round;
            EXPECT_EQ(db->TvTable.count() + db->RadioTable.count() + report.channelsBeyondArea +
                          report.channelsWithoutTransponder + report.channelsBeyondTable,
                      channels)
                << "round " << round;
            if (report.dropped() > 0) {
                const std::string left = std::to_string(report.dropped()) +
                                         (report.dropped() == 1 ? " entry was" : " entries were") +
                                         " left out";
                EXPECT_NE(report.message().builtIn().find(left), std::string::npos);
            }
        }
    }
}

} // namespace
} // namespace kavrelix
