/*
 * Drives ListTransfer against a fake serial port, a manually stepped timer and an event recorder,
 * and checks the packets it writes, the events it reports and the counters it exposes. Each test
 * starts a read or a write, then alternates arrive, which queues bytes and notifies the transfer,
 * with tick, which advances the timer, to act out bursts, replies and silence. Reads send one
 * block request per burst and fill the transfer's work buffer. Writes step through five stages
 * whose data comes from the fixture's stage source and advance on coded replies. Further cases
 * cover give-up timeouts, settling after an exchange that ended early, port failures and
 * CheckTransferLimits.
 */
#include "model/link/ListTransfer.h"

#include "FakeSerialPort.h"
#include "model/link/CommandPacket.h"
#include "model/texts/TextKey.h"

#include <gtest/gtest.h>
#include <memory>

namespace kavrelix {
namespace {

using namespace testing;

// The tail is taken as a string_view with an explicit length so that its embedded zero bytes are
// kept rather than ending the string.
Bytes Packet(std::string_view tail) {
    return ToBytes("MoonRake" + std::string(tail));
}

// Expected packets: the opening of a read, the request sent for each further block, and the
// opening of a write.
const Bytes kReadStart = Packet(std::string_view("\x00\x90\x00\x00", 4));
const Bytes kBlockRequest = Packet(std::string_view("\x00\x00\x00\x00", 4));
const Bytes kWriteStart = Packet(std::string_view("99\x00\x00", 4));

// A receiver reply in write mode is the "shenzhou" tag and a four-character code, 12 bytes in all,
// which is why a split reply is handled only once its twelfth byte arrives.
Bytes Reply(std::string_view code) {
    return ToBytes("shenzhou" + std::string(code));
}

// port, timer and events are declared before transfer because members are constructed in
// declaration order and transfer is built from them.
class ListTransferTest : public ::testing::Test {
protected:
    FakeSerialPort port;
    ManualTimer timer;
    RecordingEvents events;
    ListTransfer transfer{port, timer, events};
    // Read through this reference after an exchange to inspect what a read stored.
    const WorkBuffer& buffer = transfer.received();

    ListTransferTest() {
        // Each stage sends a header and one record, reporting progress after each.
        transfer.setStageSource([](int stage, const StageChunkSink& sink) {
            const Bytes header = ToBytes("stage" + std::to_string(stage) + "-header");
            const Bytes record = ToBytes("stage" + std::to_string(stage) + "-record");
            // The && skips the record when the sink returns false for the header. Progress values
            // are 128 * stage - 64 and 128 * stage, so stage 5 ends on 640, the last progress
            // value the tests expect.
            sink(header, 128 * stage - 64) && sink(record, 128 * stage);
        });
    }

    void tick() {
        // An ASSERT in a helper returns only from the helper, so the failure is recorded but the
        // calling test carries on.
        ASSERT_TRUE(timer.active) << "tick while the timer is stopped";
        transfer.tick();
    }
    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            tick();
    }
    // feed only queues the bytes in the fake port, and bytesArrived then lets the transfer read
    // them, as the port's ready signal would.
    void arrive(const Bytes& bytes) {
        port.feed(bytes);
        transfer.bytesArrived();
    }
};

TEST_F(ListTransferTest, ReadRequestsSixtyFourBlocksAfterPauses) {
    ASSERT_TRUE(transfer.start(ListTransfer::Mode::Read, "COM1"));
    // At once, before any tick: nothing ended early on this line.
    EXPECT_EQ(port.written, std::vector<Bytes>{kReadStart});
    // Reads run on a 100 ms tick with a 1024-byte port queue, and writes on 200 ms.
    EXPECT_EQ(timer.interval, 100);
    EXPECT_EQ(port.lastQueueSize, 1024u);

    // Sixty-five bursts: burst 0 answers kReadStart, and each later one answers one of the 64
    // block requests. The request goes out on the tick after a burst, not on its arrival.
    for (int burst = 0; burst <= 64; ++burst) {
        // Each burst comes in two pieces closer together than a tick: one request follows.
        arrive(Bytes(100, static_cast<std::uint8_t>(burst)));
        arrive(Bytes(28, static_cast<std::uint8_t>(burst)));
        // Any arrival resets the silence count, even a partial burst.
        ASSERT_EQ(transfer.IdleTicks, 0);
        tick();
        if (burst < 64) {
            // After burst b the port holds the opening plus b + 1 requests. Burst 64 sends none,
            // because the transfer finishes instead.
            ASSERT_EQ(port.written.size(), static_cast<std::size_t>(burst) + 2) << burst;
        }
    }
    EXPECT_EQ(transfer.BlocksRequested, 64);
    EXPECT_EQ(std::count(port.written.begin(), port.written.end(), kBlockRequest), 64);
    EXPECT_EQ(events.results, std::vector<bool>{true});
    EXPECT_TRUE(transfer.TransferSucceeded);
    EXPECT_FALSE(port.opened);
    EXPECT_EQ(events.progressValues.back(), 640);
    // BufferPos counts from 1, so 65 bursts of 128 bytes leave it at 1 + 8320 = 8321.
    EXPECT_EQ(buffer.BufferPos, 1u + 65 * 128);
    EXPECT_EQ(buffer.bytes[0], 0);
    // The bytes are indexed from 0, so burst 64 starts at 128 * 64 = 8192.
    EXPECT_EQ(buffer.bytes[128 * 64], 64);
    EXPECT_TRUE(events.messages.empty());
    EXPECT_FALSE(port.lateBytes) << "a read that ended well leaves the line quiet";
}

// Ended early, an exchange may leave the receiver sending: the next start on
// that line waits for a quiet tick, and only that one.
TEST_F(ListTransferTest, OnlyAnExchangeThatEndedEarlyMakesTheNextWaitForQuiet) {
    // Each mode is checked on its own: abandon marks the port as possibly still receiving, and
    // only the start right after that waits.
    for (const ListTransfer::Mode mode : {ListTransfer::Mode::Read, ListTransfer::Mode::Write}) {
        const Bytes first = mode == ListTransfer::Mode::Read ? kReadStart : kWriteStart;
        port.written.clear();
        ASSERT_TRUE(transfer.start(mode, "COM1"));
        transfer.abandon();
        EXPECT_TRUE(port.lateBytes);

        port.written.clear();
        ASSERT_TRUE(transfer.start(mode, "COM1"));
        EXPECT_TRUE(transfer.settling());
        EXPECT_TRUE(port.written.empty());
        tick();
        EXPECT_EQ(port.written, std::vector<Bytes>{first});
        transfer.abandon();
    }
}

// With no bursts all 21 silent ticks come after the start. With three, the tick after the last
// burst counts as the first, so 19 more leave the read running and the next ends it.
TEST_F(ListTransferTest, ReadGivesUpOnTheTwentyFirstSilentTick) {
    for (const int blocksFirst : {0, 3}) {
        // The fixture outlives the loop, so each pass resets the fake port and the recorder while
        // reusing the same transfer.
        port = FakeSerialPort();
        events = RecordingEvents();
        ASSERT_TRUE(transfer.start(ListTransfer::Mode::Read, "COM1"));
        for (int i = 0; i < blocksFirst; ++i) {
            arrive(Bytes(10, 1));
            tick();
        }
        ticks(19); // the pause after the last burst already counted one
        if (blocksFirst == 0)
            tick();
        EXPECT_TRUE(transfer.running()) << blocksFirst;
        tick();
        EXPECT_FALSE(transfer.running()) << blocksFirst;
        EXPECT_EQ(events.messages, (std::vector<LinkMessage>{{{TextKey::NoAnswerFromReceiver}}}));
        EXPECT_EQ(events.results, std::vector<bool>{false});
        EXPECT_FALSE(transfer.TransferSucceeded);
        EXPECT_FALSE(port.opened);
    }
}

// Starting from 1, kSize - 1 bytes bring BufferPos to kSize. One more byte fills the last slot,
// giving kSize + 1, and the other 4 bytes are counted as dropped.
TEST_F(ListTransferTest, ReadDropsBytesPastTheBuffer) {
    ASSERT_TRUE(transfer.start(ListTransfer::Mode::Read, "COM1"));
    arrive(Bytes(WorkBuffer::kSize - 1, 7));
    arrive(Bytes(5, 9));
    EXPECT_EQ(buffer.BufferPos, WorkBuffer::kSize + 1);
    EXPECT_EQ(buffer.bytes.size(), WorkBuffer::kSize);
    EXPECT_EQ(buffer.bytes.back(), 9);
    EXPECT_EQ(transfer.DroppedBytes, 4u);
}

// The open error comes back verbatim in the status, and the timer is never started.
TEST_F(ListTransferTest, PortThatCannotBeOpenedSendsNothing) {
    port.openError = "Permission denied";
    const Status status = transfer.start(ListTransfer::Mode::Write, "COM2");
    EXPECT_EQ(status.message(), "Permission denied");
    EXPECT_TRUE(port.written.empty());
    EXPECT_FALSE(timer.active);
    EXPECT_FALSE(transfer.running());
}

// Stage n is requested by a reply of digit n repeated four times, and acknowledged by "1111",
// after which the packet for the next stage goes out. After stage 5, a "5555" reply sends nothing,
// while "4444" still sends the packet ending "6666". Both codes end the write successfully.
TEST_F(ListTransferTest, WriteRunsTheFiveStages) {
    for (const std::string lastCode : {"5555", "4444"}) {
        port = FakeSerialPort();
        events = RecordingEvents();
        ASSERT_TRUE(transfer.start(ListTransfer::Mode::Write, "COM1"));
        EXPECT_EQ(timer.interval, 200);
        std::vector<Bytes> expected{kWriteStart};
        for (int stage = 1; stage <= 5; ++stage) {
            arrive(Reply(std::string(4, static_cast<char>('0' + stage)))); // asks for the data
            expected.push_back(ToBytes("stage" + std::to_string(stage) + "-header"));
            expected.push_back(ToBytes("stage" + std::to_string(stage) + "-record"));
            EXPECT_TRUE(transfer.StageSent);
            tick(); // a tick while the acknowledgement is awaited sends nothing
            const std::string code = stage == 5 ? lastCode : "1111";
            arrive(Reply(code));
            if (code != "5555")
                expected.push_back(Packet(std::string(4, static_cast<char>('1' + stage))));
            EXPECT_EQ(transfer.WriteStage, stage + 1);
            EXPECT_FALSE(transfer.StageSent);
        }
        EXPECT_EQ(port.written, expected) << lastCode;
        EXPECT_TRUE(transfer.running());
        // Completion is reported on the tick after the last reply, not on the reply itself.
        tick();
        EXPECT_EQ(events.results, std::vector<bool>{true});
        EXPECT_EQ(events.progressValues.back(), 640);
        EXPECT_FALSE(port.opened);
        EXPECT_FALSE(transfer.partlyWritten());
        EXPECT_FALSE(transfer.endUnconfirmed());
    }
}

// Partial replies neither count as activity nor get handled. Each bytesArrived handles at most one
// complete reply and leaves any extra bytes queued until the next arrival.
TEST_F(ListTransferTest, WriteRepliesArriveSplitDoubledOrWithoutACode) {
    ASSERT_TRUE(transfer.start(ListTransfer::Mode::Write, "COM1"));
    ticks(5);
    // 7 bytes then 5: handled once, at the twelfth byte.
    const Bytes reply = Reply("1111");
    arrive(Bytes(reply.begin(), reply.begin() + 7));
    EXPECT_EQ(transfer.IdleTicks, 5);
    EXPECT_EQ(port.written.size(), 1u);
    arrive(Bytes(reply.begin() + 7, reply.end()));
    EXPECT_EQ(port.written.size(), 3u); // stage 1 header and record
    EXPECT_EQ(transfer.IdleTicks, 1);

    // Two replies at once: the first is handled, the second waits for more bytes.
    Bytes two = Reply("2222");
    const Bytes second = Reply("2222");
    two.insert(two.end(), second.begin(), second.end());
    arrive(two);
    EXPECT_EQ(transfer.WriteStage, 2);
    EXPECT_EQ(port.bytesWaiting(), 12u);
    EXPECT_EQ(port.written.size(), 4u); // StageAnnounce 2
    arrive(Bytes(ToBytes("shen")));     // further bytes let the waiting reply through
    EXPECT_EQ(port.written.size(), 6u); // stage 2 data
    EXPECT_EQ(port.bytesWaiting(), 4u);
    port.input.clear();

    // 9999, an untagged reply and a non-numeric code only reset the silence count.
    for (const Bytes& noCode : {Reply("9999"), ToBytes("SHENZHOU1111"), Reply("12a4")}) {
        ticks(4);
        arrive(noCode);
        EXPECT_EQ(transfer.IdleTicks, 0);
        EXPECT_EQ(transfer.WriteStage, 2);
        EXPECT_TRUE(transfer.StageSent);
        EXPECT_EQ(port.written.size(), 6u);
    }
}

// A write tolerates one more silent tick than a read: it ends on the 22nd.
TEST_F(ListTransferTest, WriteGivesUpOnTheTwentySecondSilentTick) {
    ASSERT_TRUE(transfer.start(ListTransfer::Mode::Write, "COM1"));
    ticks(21);
    EXPECT_TRUE(transfer.running());
    tick();
    EXPECT_FALSE(transfer.running());
    EXPECT_EQ(events.messages, (std::vector<LinkMessage>{{{TextKey::NoAnswerFromReceiver}}}));
    EXPECT_EQ(events.results, std::vector<bool>{false});
    EXPECT_EQ(port.written, std::vector<Bytes>{kWriteStart});
    EXPECT_FALSE(transfer.partlyWritten()); // nothing of the list went out
}

// Only the last reply missing: the whole list went out, and the receiver may
// hold it; a silence earlier leaves the list incomplete.
TEST_F(ListTransferTest, AWriteWithoutItsLastReplyMayHaveSucceeded) {
    // silentFrom 5 acknowledges stages 1 to 4 and withholds only the last reply. silentFrom 4
    // stops with stage 4's data sent but unacknowledged.
    for (const int silentFrom : {5, 4}) {
        port = FakeSerialPort();
        events = RecordingEvents();
        ASSERT_TRUE(transfer.start(ListTransfer::Mode::Write, "COM1"));
        for (int stage = 1; stage <= 5; ++stage) {
            arrive(Reply(std::string(4, static_cast<char>('0' + stage))));
            if (stage == silentFrom)
                break;
            arrive(Reply("1111"));
        }
        // Thirty ticks are more than the 22 a write needs to give up, and the loop stops as soon
        // as it does.
        for (int i = 0; i < 30 && transfer.running(); ++i)
            tick();
        EXPECT_FALSE(transfer.running());
        EXPECT_EQ(events.results, std::vector<bool>{false});
        EXPECT_TRUE(transfer.partlyWritten());
        EXPECT_EQ(transfer.endUnconfirmed(), silentFrom == 5) << silentFrom;
    }
}

// Reply "1111" requests stage 1. Its header write succeeds and its record write fails, which ends
// the transfer at once. The later portFailed and abandon add no second message and no second
// result.
TEST_F(ListTransferTest, VanishedDeviceEndsTheWriteWithOneMessage) {
    ASSERT_TRUE(transfer.start(ListTransfer::Mode::Write, "COM1"));
    port.writesBeforeFailure = 1; // the stage header goes out, the record does not
    arrive(Reply("1111"));
    EXPECT_FALSE(transfer.running());
    transfer.portFailed(Verbatim("The device is gone")); // the platform's own report comes too late
    transfer.abandon();
    EXPECT_EQ(events.messages, (std::vector<LinkMessage>{{Verbatim("The device is gone")}}));
    EXPECT_EQ(events.results, std::vector<bool>{false});
    EXPECT_FALSE(port.opened);
    EXPECT_FALSE(timer.active);
    EXPECT_TRUE(transfer.partlyWritten()); // the receiver had the stage header
}

// Abandoning stops the timer and closes the port without a message, and reports the exchange as
// failed.
TEST_F(ListTransferTest, ClosingTheWindowStopsTheExchange) {
    ASSERT_TRUE(transfer.start(ListTransfer::Mode::Read, "COM1"));
    arrive(Bytes(10, 1));
    transfer.abandon();
    EXPECT_FALSE(timer.active);
    EXPECT_FALSE(port.opened);
    EXPECT_TRUE(events.messages.empty());
    EXPECT_EQ(events.results, std::vector<bool>{false});
}

// A cancelled read leaves the rest of its burst in the port's queue and on
// the wire; none of it may reach the next exchange.
TEST_F(ListTransferTest, AnEarlierExchangesLateBytesAreDiscardedBeforeTheStart) {
    port.lateBytes = true;
    port.feed(Bytes(300, 0xEE));
    ASSERT_TRUE(transfer.start(ListTransfer::Mode::Read, "COM1"));
    EXPECT_EQ(port.clears, 1);
    EXPECT_TRUE(transfer.settling());
    for (int busy = 0; busy < 3; ++busy) {
        arrive(Bytes(200, 0xEE));
        tick();
        EXPECT_TRUE(port.written.empty()) << busy;
    }
    tick();
    EXPECT_FALSE(transfer.settling());
    EXPECT_EQ(port.written, std::vector<Bytes>{kReadStart});
    arrive(Bytes(128, 5));
    // None of the settling bytes entered the buffer: the first block lands at index 0, leaving
    // BufferPos at 1 + 128.
    EXPECT_EQ(buffer.BufferPos, 129u);
    EXPECT_EQ(buffer.bytes[0], 5);
    EXPECT_EQ(transfer.DroppedBytes, 0u);
}

// With bytes arriving before every tick, kSettleTickLimit ticks end the start with
// ConnectionWrong, and nothing is ever written.
TEST_F(ListTransferTest, ALineThatNeverFallsQuietEndsTheStart) {
    port.lateBytes = true;
    ASSERT_TRUE(transfer.start(ListTransfer::Mode::Write, "COM1"));
    for (int busy = 0; busy < PortExchange::kSettleTickLimit; ++busy) {
        ASSERT_TRUE(transfer.running()) << busy;
        arrive(Bytes(50, 0x55));
        tick();
    }
    EXPECT_FALSE(transfer.running());
    EXPECT_TRUE(port.written.empty());
    EXPECT_EQ(events.messages, (std::vector<LinkMessage>{{{TextKey::ConnectionWrong}}}));
    EXPECT_EQ(events.results, std::vector<bool>{false});
    EXPECT_FALSE(port.opened);
}

// Receiver type 0 allows 2813 channels (TV plus radio), 1850 transponders and 63 satellites, and
// type 1 allows 2781 channels and 1500 transponders. Channels are checked first, then
// transponders, then satellites. So the third row, over all three limits, reports channels, and
// the fourth, over the last two, reports transponders.
TEST(TransferLimitsCheck, RefusesTheFirstLimitExceeded) {
    const struct {
        std::uint8_t type;
        int tv, radio, transponders, satellites;
        std::optional<std::string> refusal;
    } cases[] = {
        {0, 2000, 813, 1850, 63, std::nullopt},
        {0, 2000, 814, 1850, 63, "Can't transfer more than 2813 channels"},
        {0, 2814, 0, 1851, 64, "Can't transfer more than 2813 channels"},
        {0, 10, 0, 1851, 64, "Can't transfer more than 1850 transponders"},
        {0, 10, 0, 10, 64, "Can't transfer more than 63 satellites"},
        {1, 2781, 0, 1500, 63, std::nullopt},
        {1, 2782, 0, 10, 1, "Can't transfer more than 2781 channels"},
        {1, 1, 0, 1501, 1, "Can't transfer more than 1500 transponders"},
    };
    for (const auto& c : cases) {
        // Built on the heap, as in the codec tests, because the database holds a large buffer.
        auto db = std::make_unique<ChannelDatabase>();
        for (int i = 0; i < c.satellites; ++i)
            db->SatelliteTable.append({});
        for (int i = 0; i < c.transponders; ++i)
            db->TransponderTable.append({});
        for (int i = 0; i < c.tv; ++i)
            db->TvTable.append({});
        for (int i = 0; i < c.radio; ++i)
            db->RadioTable.append({});
        EXPECT_EQ(CheckTransferLimits(*db, c.type), c.refusal)
            << int(c.type) << " " << c.tv << "+" << c.radio;
    }
}

} // namespace
} // namespace kavrelix
