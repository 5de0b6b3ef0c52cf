/*
 * Drives FirmwareRead and FirmwareWrite through the fake port, the manual timer and the recording
 * events. Each test calls start, feeds replies with arrive, fires ticks by hand, then checks what
 * was written, the messages and results, and whether the port was closed. FirmwareTest owns the
 * fakes and the shared FirmwareTransferState, and the read and write fixtures bind the transfer
 * under test to them. A test that replaces port or events by assignment therefore keeps the
 * transfer pointing at the same objects.
 */
#include "model/link/FirmwareTransfer.h"

#include "FakeSerialPort.h"
#include "TempDir.h"
#include "model/texts/TextKey.h"
#include "platform/DiskFileStore.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace kavrelix {
namespace {

using namespace testing;

Bytes AsBytes(const CommandPacket& packet) {
    return Bytes(packet.begin(), packet.end());
}

// Each byte depends on its offset and, through i / 4096, on its 4096-byte block, so a block sent
// or stored at the wrong place fails the comparison; the signature then overwrites the first
// bytes.
Bytes FirmwareFile(std::string_view signature, std::size_t size = kFirmwareFileSize) {
    Bytes file(size);
    for (std::size_t i = 0; i < size; ++i)
        file[i] = static_cast<std::uint8_t>(i * 7 + i / 4096);
    std::copy(signature.begin(), signature.end(), file.begin());
    return file;
}

class FirmwareTest : public ::testing::Test {
protected:
    FakeSerialPort port;
    ManualTimer timer;
    std::unique_ptr<FirmwareTransferState> state = std::make_unique<FirmwareTransferState>();
    RecordingEvents events;
    TempDir dir;
};

class FirmwareReadTest : public FirmwareTest {
protected:
    DiskFileStore disk;
    // Declared after port, timer, state, events and disk, so all of them are built before read
    // takes references to them.
    FirmwareRead read{port, timer, *state, events, disk};
    std::string target = dir.file("rom.bin");

    void arrive(const Bytes& bytes) {
        port.feed(bytes);
        read.bytesArrived();
    }
    void tick() {
        ASSERT_TRUE(timer.active) << "tick while the timer is stopped";
        read.tick();
    }
};

TEST_F(FirmwareReadTest, ReadsAllBlocksAndWritesTheFileLast) {
    // The second argument comes back as the parameter of ConnectionProblemOnCom when the port
    // stays silent.
    ASSERT_TRUE(read.start("COM3", "3", target));
    EXPECT_EQ(port.written, std::vector<Bytes>{AsBytes(FirmwareReadStart)});
    EXPECT_EQ(timer.interval, 500);
    const Bytes whole = FirmwareFile("");
    // The receiver sends the image without the signature; the file written at the end carries the
    // signature that matches the identity received.
    const Bytes image(whole.begin() + kFirmwareSignatureSize, whole.end());

    // The identity comes with the first 100 bytes of block 1.
    Bytes first = AsBytes(IdentitySST);
    first.insert(first.end(), image.begin(), image.begin() + 100);
    arrive(first);
    // at counts the image bytes delivered so far; the first 100 came with the identity.
    std::size_t at = 100;
    for (int block = 1; block <= kFirmwareBlocks; ++block) {
        const std::size_t end = static_cast<std::size_t>(block) * kFirmwareBlockSize;
        // In pieces of 1000 bytes; the acknowledgement follows the 4096th byte only.
        while (at < end) {
            const std::size_t piece = std::min<std::size_t>(1000, end - at);
            // Until a block's last byte arrives, written holds the start command plus one
            // acknowledgement per finished block.
            ASSERT_EQ(port.written.size(), static_cast<std::size_t>(block)) << block;
            arrive(Bytes(image.begin() + static_cast<long>(at),
                         image.begin() + static_cast<long>(at + piece)));
            at += piece;
        }
        if (block < kFirmwareBlocks)
            tick(); // a tick between blocks is not silence enough
    }
    // The start command, 256 acknowledgements, each the identity packet sent back, and the end
    // command.
    EXPECT_EQ(port.written.size(), 1u + 256 + 1);
    EXPECT_EQ(port.written[1], AsBytes(IdentitySST));
    EXPECT_EQ(port.written.back(), AsBytes(FirmwareReadEnd));
    EXPECT_EQ(events.counters.back(), "256/256");
    EXPECT_FALSE(std::filesystem::exists(target)); // not before the closing tick
    EXPECT_TRUE(state->FirmwareDone);

    // The closing tick writes the file, stops the transfer and clears the block counter.
    tick();
    EXPECT_FALSE(read.running());
    EXPECT_EQ(events.messages, (std::vector<LinkMessage>{{{TextKey::TransferSucceeded}, true}}));
    EXPECT_EQ(events.counters.back(), "");
    Bytes file;
    ASSERT_TRUE(DiskFileStore().read(target, kFirmwareFileSize, file));
    // The saved file equals the test image with the SST signature put back in front.
    EXPECT_EQ(file, FirmwareFile(kSignatureSST));
}

TEST_F(FirmwareReadTest, FailuresNameTheirCause) {
    const struct {
        const char* name;
        Bytes reply;
        int blocks;
        int ticks;
        LinkMessage message;
    } cases[] = {
        {"not an identity", ToBytes("MoonRake\x10\x02XX"), 0, 0, {{TextKey::ConnectionWrong}}},
        {"silent from the start", {}, 0, 6, {{TextKey::ConnectionProblemOnCom, {Plain("3")}}}},
        {"silent after a block", AsBytes(IdentityAMD), 1, 6, {{TextKey::TransferInterrupted}}},
    };
    for (const auto& c : cases) {
        // Replacing port and events by assignment keeps the references read holds, while each case
        // starts with an unopened port and no events.
        port = FakeSerialPort();
        events = RecordingEvents();
        ASSERT_TRUE(read.start("COM3", "3", target));
        arrive(c.reply);
        for (int b = 0; b < c.blocks; ++b)
            arrive(Bytes(kFirmwareBlockSize, 1));
        // Six ticks of silence end a read, before any block or after one; only the message tells
        // the two apart.
        for (int t = 0; t < c.ticks; ++t) {
            EXPECT_TRUE(read.running()) << c.name << " tick " << t;
            tick();
        }
        EXPECT_FALSE(read.running()) << c.name;
        EXPECT_EQ(events.messages, std::vector<LinkMessage>{c.message}) << c.name;
        EXPECT_EQ(events.results, std::vector<bool>{false}) << c.name;
        // Every failure closes the port and writes no file.
        EXPECT_FALSE(port.opened) << c.name;
        EXPECT_FALSE(std::filesystem::exists(target)) << c.name;
    }
}

class FirmwareWriteTest : public FirmwareTest {
protected:
    FirmwareWrite write{port, timer, *state, events};

    void arrive(const Bytes& bytes) {
        port.feed(bytes);
        write.bytesArrived();
    }
    void tick() {
        ASSERT_TRUE(timer.active) << "tick while the timer is stopped";
        write.tick();
    }
};

TEST_F(FirmwareWriteTest, FileIsCheckedBeforeAnythingIsSent) {
    const struct {
        Bytes file;
        std::uint8_t type;
        std::optional<TextKey> refusal;
    } cases[] = {
        {FirmwareFile(kSignatureSST, kFirmwareFileSize - 1), 0, TextKey::WrongFileSize},
        {FirmwareFile(kSignatureSST, kFirmwareFileSize + 1), 0, TextKey::WrongFileSize},
        {FirmwareFile(kSignatureAMD), 0, TextKey::WrongFileFormat},
        {FirmwareFile(kSignatureSST), 1, TextKey::WrongFileFormat},
        {FirmwareFile(kSignatureAMD), 1, std::nullopt},
        {FirmwareFile(kSignatureSST), 0, std::nullopt},
    };
    // A std::nullopt result means the file is accepted: type 0 takes the SST signature and type 1
    // the AMD one, and a wrong size is refused either way.
    for (const auto& c : cases)
        EXPECT_EQ(write.load(c.file, c.type), c.refusal) << c.file.size() << " " << int(c.type);
    // Refusals come before any port is opened.
    EXPECT_EQ(port.opens, 0);
}

TEST_F(FirmwareWriteTest, SendsEveryBlockOnItsAcknowledgement) {
    const Bytes file = FirmwareFile(kSignatureAMD);
    ASSERT_FALSE(write.load(file, 1));
    ASSERT_TRUE(write.start("COM1", "1"));
    // The port is opened with a 4096-byte driver queue.
    EXPECT_EQ(port.lastQueueSize, 4096u);
    EXPECT_EQ(port.written, std::vector<Bytes>{AsBytes(FirmwareWriteStart)});
    const Bytes identity = AsBytes(IdentityAMD);
    // Each identity acknowledges the last packet sent, so 256 blocks plus the end command need 257
    // identities.
    for (int block = 1; block <= kFirmwareBlocks + 1; ++block) {
        // The identity in two pieces: the first piece alone sends nothing.
        arrive(Bytes(identity.begin(), identity.begin() + 5));
        ASSERT_EQ(port.written.size(), static_cast<std::size_t>(block));
        arrive(Bytes(identity.begin() + 5, identity.end()));
    }
    ASSERT_EQ(port.written.size(), 1u + 256 + 1);
    // Blocks skip the first 13 bytes of the file, so block 1 is bytes 13 to 4108 and block 256
    // ends at the file's end.
    EXPECT_EQ(port.written[1], Bytes(file.begin() + 13, file.begin() + 13 + 4096));
    EXPECT_EQ(port.written[256], Bytes(file.end() - 4096, file.end()));
    EXPECT_EQ(port.written.back(), AsBytes(FirmwareWriteEnd));
    // After the end command the write keeps running until one more tick.
    EXPECT_TRUE(write.running());
    tick();
    EXPECT_FALSE(write.running());
    EXPECT_EQ(events.messages, (std::vector<LinkMessage>{{{TextKey::FirmwareTransferred}, true}}));
    EXPECT_EQ(events.results, std::vector<bool>{true});
}

TEST_F(FirmwareWriteTest, WrongRepliesAndSilenceEndTheWrite) {
    const struct {
        const char* name;
        std::vector<Bytes> replies;
        int ticks;
        LinkMessage message;
        std::size_t blocksSent;
        int clears;
    } cases[] = {
        {"other receiver", {AsBytes(IdentityAMD)}, 0, {{TextKey::FirmwareNotForReceiver}}, 0, 1},
        {"not an identity",
         {ToBytes("shenzhou1111")},
         0,
         {{TextKey::NotFirmwareOrConnection}},
         0,
         0},
        {"wrong later reply",
         {AsBytes(IdentitySST), AsBytes(IdentityAMD)},
         0,
         {{TextKey::WrongAnswer}},
         1,
         0},
        {"silent from the start", {}, 11, {{TextKey::ConnectionProblemOnCom, {Plain("2")}}}, 0, 0},
        {"silent after a block",
         {AsBytes(IdentitySST)},
         11,
         {{TextKey::TransferInterrupted}},
         1,
         0},
    };
    for (const auto& c : cases) {
        port = FakeSerialPort();
        events = RecordingEvents();
        ASSERT_FALSE(write.load(FirmwareFile(kSignatureSST), 0));
        ASSERT_TRUE(write.start("COM2", "2"));
        for (const Bytes& reply : c.replies)
            arrive(reply);
        // Eleven ticks of silence end a write, before any block or after one.
        for (int t = 0; t < c.ticks; ++t) {
            EXPECT_TRUE(write.running()) << c.name << " tick " << t;
            tick();
        }
        EXPECT_FALSE(write.running()) << c.name;
        EXPECT_EQ(events.messages, std::vector<LinkMessage>{c.message}) << c.name;
        // written holds the start command plus each block sent before the failure.
        EXPECT_EQ(port.written.size(), 1 + c.blocksSent) << c.name;
        // One clear opens every exchange; the other receiver's identity clears again.
        EXPECT_EQ(port.clears, 1 + c.clears) << c.name;
        EXPECT_FALSE(port.opened) << c.name;
    }
}

TEST_F(FirmwareReadTest, PortThatCannotBeOpenedGivesOneMessage) {
    port.openError = "No such file or directory";
    // The port's own error text is returned as the message of start.
    EXPECT_EQ(read.start("COM4", "4", target).message(), "No such file or directory");
    // After a failed open no timer is started and nothing is written.
    EXPECT_FALSE(timer.active);
    EXPECT_FALSE(read.running());
    EXPECT_TRUE(port.written.empty());
}

} // namespace
} // namespace kavrelix
