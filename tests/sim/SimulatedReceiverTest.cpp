// The simulated receiver answers a list read as the receiver does: a burst for
// the start and for each of the 64 block requests, the whole image in all.
#include "SimulatedReceiver.h"

#include "model/link/CommandPacket.h"
#include "model/receiver/ReceiverMemory.h"
#include "model/receiver/WorkBuffer.h"

#include <gtest/gtest.h>

using namespace kavrelix;
using namespace kavrelix::sim;

TEST(SimulatedReceiver, AnswersTheReadStartAndEveryBlockRequestWithPartOfTheImage) {
    // loadMemory(std::nullopt) must succeed before the receiver can answer any packet.
    SimulatedReceiver receiver(1, {}, {}, {});
    ASSERT_TRUE(receiver.loadMemory(std::nullopt));
    ChannelDatabase list;
    list.ListReceiverType = 1;
    SatelliteRecord terrestrial;
    terrestrial.Name.assign("DVB_T");
    list.SatelliteTable.append(terrestrial);
    // The expected image comes from ReceiverMemory loading the same one-satellite list, so the
    // received bytes must match it byte for byte.
    ReceiverMemory expected(1);
    ASSERT_TRUE(expected.LoadList(list));

    Bytes received;
    // Feeds one packet, appends every output burst to `received` in order, and clears the output
    // so each call counts only its own bursts.
    const auto send = [&](const CommandPacket& packet) {
        receiver.receive(packet, Clock::now());
        int bursts = 0;
        for (const Output& output : receiver.output()) {
            received.insert(received.end(), output.bytes.begin(), output.bytes.end());
            ++bursts;
        }
        receiver.output().clear();
        return bursts;
    };
    // The 0x90 packet starts the read; after it, exactly 64 all-zero requests are answered and the
    // 65th is ignored.
    EXPECT_EQ(send(MakeCommandPacket(0x00, 0x90, 0x00, 0x00)), 1);
    for (int request = 1; request <= 64; ++request)
        EXPECT_EQ(send(MakeCommandPacket(0, 0, 0, 0)), 1) << "request " << request;
    EXPECT_EQ(send(MakeCommandPacket(0, 0, 0, 0)), 0) << "no 65th request";

    // The assert stops the test on a wrong size, so std::equal compares exactly WorkBuffer::kSize
    // bytes.
    ASSERT_EQ(received.size(), WorkBuffer::kSize);
    EXPECT_TRUE(std::equal(received.begin(), received.end(), expected.image().begin()));
}
