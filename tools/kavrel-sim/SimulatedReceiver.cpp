/*
 * Simulates the receiver end of the serial link. receive() collects incoming bytes and, depending
 * on the current mode, treats them as raw list-write stage data, raw firmware blocks, or 12-byte
 * command packets that start with CommandHeader; command() then dispatches each packet. List reads
 * send the memory image in 65 bursts, list writes pass stages to ReceiverMemory, and firmware
 * reads and writes move fixed-size blocks in and out of flash_. Every answer goes through step(),
 * which applies the silence and vanish faults. Answers then go through send() into output_, each
 * with the earliest time it may leave. Finished writes are saved to the memory and flash files.
 */
#include "SimulatedReceiver.h"

#include "model/link/CommandPacket.h"
#include "model/link/FirmwareImage.h"
#include "model/link/RemoteKeys.h"
#include "model/listfile/ListFileCodec.h"
#include "model/receiver/ReceiverImageDecoder.h"
#include "model/receiver/ReceiverImageLayout.h"
#include "model/receiver/WorkBuffer.h"
#include "model/tables/LittleEndian.h"
#include "platform/DiskFileStore.h"

#include <algorithm>
#include <memory>

namespace kavrelix::sim {
namespace {

// A read is answered with a burst for its start and for each of its 64 block
// requests; together they are the whole image.
constexpr int kReadBursts = 65;

// Where burst `n` of a read starts in the image; burst n ends where n + 1 starts.
std::size_t BurstStart(int n) {
    // The multiplication comes before the division, so BurstStart(0) is 0 and BurstStart(65) is
    // exactly WorkBuffer::kSize. Burst lengths differ by at most one byte.
    return WorkBuffer::kSize * static_cast<std::size_t>(n) / kReadBursts;
}
// The delay between the two halves of a split send.
constexpr auto kSplitGap = std::chrono::milliseconds(30);

Bytes AsBytes(const CommandPacket& packet) {
    return Bytes(packet.begin(), packet.end());
}

// False for any input shorter than the header.
bool StartsWithCommandHeader(const Bytes& bytes) {
    return bytes.size() >= CommandHeader.size() &&
           std::equal(CommandHeader.begin(), CommandHeader.end(), bytes.begin());
}

// Compares bytes 8 to 11. command() is only given 12-byte packets, so these indexes are in range.
bool Is(const Bytes& packet, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
    return packet[8] == b0 && packet[9] == b1 && packet[10] == b2 && packet[11] == b3;
}

} // namespace

SimulatedReceiver::SimulatedReceiver(std::uint8_t receiverType, FaultOptions faults,
                                     std::filesystem::path memoryFile,
                                     std::filesystem::path flashFile)
    : receiverType_(receiverType), faults_(faults), memoryFile_(std::move(memoryFile)),
      flashFile_(std::move(flashFile)), memory_(receiverType), flash_(kFirmwareImageSize) {
    // A recognisable flash until a firmware write replaces it.
    for (std::size_t i = 0; i < flash_.size(); ++i)
        flash_[i] = static_cast<std::uint8_t>(i * 31 + i / kFirmwareBlockSize);
    // The flash file replaces the pattern only if it exists, reads successfully and has exactly
    // kFirmwareImageSize bytes.
    Bytes stored;
    if (!flashFile_.empty() && std::filesystem::exists(flashFile_) &&
        DiskFileStore().read(flashFile_.string(), kFirmwareImageSize, stored) &&
        stored.size() == kFirmwareImageSize)
        flash_ = std::move(stored);
}

// A given list file comes first, then an existing memory file, then an empty list. For type 1,
// that empty list holds a single terrestrial entry. A read or decode error is returned before
// memory_ is touched.
Status SimulatedReceiver::loadMemory(const std::optional<std::filesystem::path>& listFile) {
    auto list = std::make_unique<ChannelDatabase>();
    list->ListReceiverType = receiverType_;
    if (listFile) {
        Bytes file;
        if (Status read = DiskFileStore().read(listFile->string(), kMaxListFileSize, file); !read)
            return read;
        if (Status decoded = DecodeListFile(file, *list); !decoded)
            return decoded;
    } else if (!memoryFile_.empty() && std::filesystem::exists(memoryFile_)) {
        Bytes image;
        if (Status read = DiskFileStore().read(memoryFile_.string(), WorkBuffer::kSize, image);
            !read)
            return read;
        DecodeReceiverImage(image, receiverType_, *list);
    } else if (receiverType_ == 1) {
        SatelliteRecord terrestrial;
        terrestrial.Name.assign("DVB_T");
        list->SatelliteTable.append(terrestrial);
    }
    // Whichever list was built goes into memory_, the source of every later read burst.
    return memory_.LoadList(*list);
}

void SimulatedReceiver::receive(std::span<const std::uint8_t> bytes, Clock::time_point now) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    for (;;) {
        if (vanished_)
            return;
        if (mode_ == Mode::ListWriteData && StartsWithCommandHeader(pending_)) {
            // The program gave up on the write and starts afresh: stage data
            // never begins with the command header.
            note("list write abandoned");
            mode_ = Mode::Idle;
        }
        if (mode_ == Mode::ListWriteData) {
            // If takeStageBytes used nothing, the stage is not complete yet, so the loop waits for
            // more bytes.
            const std::size_t before = pending_.size();
            takeStageBytes(now);
            if (pending_.size() == before)
                return;
            continue;
        }
        // Once all kFirmwareBlocks blocks have been taken, bytes are parsed as packets again, so
        // FirmwareWriteEnd can be recognised.
        if (mode_ == Mode::FirmwareWrite && blocks_ < kFirmwareBlocks) {
            if (pending_.size() < kFirmwareBlockSize)
                return;
            takeFirmwareBlock(now);
            continue;
        }
        if (pending_.size() < 12)
            return;
        // Resynchronise on the header: anything before it is line noise.
        if (!StartsWithCommandHeader(pending_)) {
            // One byte at a time is dropped until the header lines up.
            pending_.erase(pending_.begin());
            continue;
        }
        const Bytes packet(pending_.begin(), pending_.begin() + 12);
        pending_.erase(pending_.begin(), pending_.begin() + 12);
        command(packet, now);
    }
}

void SimulatedReceiver::command(const Bytes& packet, Clock::time_point now) {
    const std::uint8_t c = packet[8];
    // Order matters here: the all-zero packet counts as a burst request only during a list read.
    if (Is(packet, 0x00, 0x90, 0x00, 0x00)) {
        note("list read started");
        mode_ = Mode::ListRead;
        bursts_ = 0;
        steps_ = 0;
        sendBurst(now);
    } else if (mode_ == Mode::ListRead && Is(packet, 0, 0, 0, 0)) {
        sendBurst(now);
    } else if (Is(packet, '9', '9', 0, 0)) {
        // The program starts a list write: ReceiverMemory begins an upload, and the reply "1111"
        // asks for the first stage's data.
        note("list write started");
        memory_.StartUpload();
        steps_ = 0;
        mode_ = Mode::ListWriteData;
        reply("1111", now);
    } else if (c >= '2' && c <= '6' && Is(packet, c, c, c, c)) {
        if (c == '6') {
            note("list write ended after stage announcement 6");
            mode_ = Mode::Idle;
        } else if (mode_ == Mode::ListWriteReply && memory_.nextStage() == c - '0') {
            mode_ = Mode::ListWriteData;
            reply(std::string(4, static_cast<char>(c)), now);
        } else {
            note("unexpected stage announcement " + std::string(1, static_cast<char>(c)));
        }
    } else if (packet == AsBytes(FirmwareReadStart)) {
        note("firmware read started");
        mode_ = Mode::FirmwareRead;
        blocks_ = 0;
        steps_ = 0;
        if (step()) {
            // otherIdentity sends type 0's identity for any nonzero type, and type 1's for type 0.
            send(AsBytes(faults_.otherIdentity ? IdentityFor(receiverType_ ? 0 : 1)
                                               : IdentityFor(receiverType_)),
                 now);
            sendFirmwareBlock(now);
        }
    } else if (mode_ == Mode::FirmwareRead &&
               (packet == AsBytes(IdentitySST) || packet == AsBytes(IdentityAMD))) {
        // Each identity packet from the program acknowledges one block. The next block goes out
        // until kFirmwareBlocks have been counted.
        ++blocks_;
        if (blocks_ < kFirmwareBlocks && step())
            sendFirmwareBlock(now);
    } else if (packet == AsBytes(FirmwareReadEnd)) {
        note("firmware read ended after " + std::to_string(blocks_) + " blocks");
        mode_ = Mode::Idle;
    } else if (packet == AsBytes(FirmwareWriteStart)) {
        note("firmware write started");
        mode_ = Mode::FirmwareWrite;
        blocks_ = 0;
        steps_ = 0;
        if (step())
            send(AsBytes(faults_.otherIdentity ? IdentityFor(receiverType_ ? 0 : 1)
                                               : IdentityFor(receiverType_)),
                 now);
    } else if (mode_ == Mode::FirmwareWrite && packet == AsBytes(FirmwareWriteEnd)) {
        saveFlash();
        note("firmware write ended; flash saved");
        mode_ = Mode::Idle;
    } else if (c == 'G' && packet[10] == 'A' && packet[11] == 'N') {
        const auto key = std::find_if(kRemoteKeys.begin(), kRemoteKeys.end(),
                                      [&](const RemoteKey& k) { return k.code() == packet[9]; });
        note("key " + (key != kRemoteKeys.end() ? std::string(key->hint)
                                                : "code " + std::to_string(packet[9])));
    } else {
        note("unknown command");
    }
}

void SimulatedReceiver::takeStageBytes(Clock::time_point now) {
    const std::size_t size = memory_.StageSize(pending_);
    // A size of 0 means the stage size cannot be known from the bytes so far.
    if (size == 0 || pending_.size() < size)
        return;
    const Bytes stage(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(size));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(size));
    // The number is read before the stage is handed over, so the log and the reply carry the stage
    // just received.
    const int number = memory_.nextStage();
    if (Status taken = memory_.ReceiveStage(stage); !taken) {
        note("stage " + std::to_string(number) + " refused: " + taken.message());
        mode_ = Mode::Idle;
        return;
    }
    note("stage " + std::to_string(number) + " taken (" + std::to_string(size) + " bytes)");
    // Stage 5 is the last one. The memory is saved and the mode goes back to idle even if step()
    // then withholds the reply.
    if (number == 5) {
        if (faults_.dropsChannel)
            dropLastTvChannel();
        saveMemory();
        mode_ = Mode::Idle;
    } else {
        mode_ = Mode::ListWriteReply;
    }
    if (step())
        reply(number == 5 ? "5555" : std::string(4, static_cast<char>('0' + number)), now);
}

void SimulatedReceiver::takeFirmwareBlock(Clock::time_point now) {
    // receive() only calls this while blocks_ < kFirmwareBlocks, so the copy stays inside flash_.
    std::copy_n(pending_.begin(), kFirmwareBlockSize,
                flash_.begin() + static_cast<std::ptrdiff_t>(blocks_) * kFirmwareBlockSize);
    pending_.erase(pending_.begin(), pending_.begin() + kFirmwareBlockSize);
    ++blocks_;
    if (!step())
        return;
    // badAckAt is compared with the count after the increment, so badAckAt = 1 spoils the
    // acknowledgement of the first block.
    if (faults_.badAckAt && *faults_.badAckAt == blocks_) {
        send(AsBytes(MakeCommandPacket(0x10, 0x07, 0x00, 0x00)), now);
        return;
    }
    send(AsBytes(IdentityFor(receiverType_)), now);
}

void SimulatedReceiver::sendBurst(Clock::time_point now) {
    // After the 65th burst, further requests get nothing.
    if (bursts_ >= kReadBursts || !step())
        return;
    const auto image = memory_.image();
    const std::size_t at = BurstStart(bursts_);
    const std::size_t end = BurstStart(bursts_ + 1);
    Bytes burst(image.begin() + static_cast<std::ptrdiff_t>(at),
                image.begin() + static_cast<std::ptrdiff_t>(end));
    // The first channel refers to a transponder the image does not have.
    const std::size_t reference = image::kChannelArea.start + 8;
    // The damage is applied only if both bytes of the reference lie in this burst.
    if (faults_.damagedImage && reference >= at && reference + 2 <= end)
        WriteUInt16LE(&burst[reference - at], 0x7FFE);
    ++bursts_;
    send(std::move(burst), now);
}

void SimulatedReceiver::sendFirmwareBlock(Clock::time_point now) {
    const auto from = flash_.begin() + static_cast<std::ptrdiff_t>(blocks_) * kFirmwareBlockSize;
    send(Bytes(from, from + kFirmwareBlockSize), now);
}

void SimulatedReceiver::reply(std::string_view code, Clock::time_point now) {
    // wrongCode replaces the code. garbageReplies replaces the whole text with untagged text that
    // keeps the code's first two characters, so it overrides wrongCode.
    std::string text = std::string(ReplyTag) + std::string(faults_.wrongCode ? "9999" : code);
    if (faults_.garbageReplies)
        text = "x#garbage!" + std::string(code.substr(0, 2));
    if (faults_.doubleReplies)
        text += std::string(ReplyTag) + "9999";
    send(Bytes(text.begin(), text.end()), now);
}

void SimulatedReceiver::send(Bytes bytes, Clock::time_point now) {
    if (!faults_.splitReplies || bytes.size() < 2) {
        output_.push_back({std::move(bytes), now});
        return;
    }
    // Five bytes split as 3 now and 2 after kSplitGap. Anything shorter than 2 bytes goes whole.
    const auto half = bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2 + 1);
    output_.push_back({Bytes(bytes.begin(), half), now});
    output_.push_back({Bytes(half, bytes.end()), now + kSplitGap});
}

bool SimulatedReceiver::step() {
    ++steps_;
    // With vanishAfter = N, step N + 1 vanishes. From then on, receive() ignores every byte.
    // Vanishing is checked before silence.
    if (faults_.vanishAfter && steps_ > *faults_.vanishAfter) {
        note("vanishing");
        vanished_ = true;
        return false;
    }
    if (faults_.silent || (faults_.silentAfter && steps_ > *faults_.silentAfter)) {
        note("staying silent");
        return false;
    }
    return true;
}

void SimulatedReceiver::dropLastTvChannel() {
    auto list = std::make_unique<ChannelDatabase>();
    list->ListReceiverType = receiverType_;
    // The current image is decoded, the last TV channel removed, and the list loaded back. A
    // failed load is only logged.
    DecodeReceiverImage(memory_.image(), receiverType_, *list);
    list->TvTable.truncate(list->TvTable.count() - 1);
    if (Status kept = memory_.LoadList(*list); !kept)
        note("channel not dropped: " + kept.message());
    else
        note("last TV channel dropped");
}

void SimulatedReceiver::saveMemory() {
    // Without a memory file, written lists last only as long as this object.
    if (memoryFile_.empty())
        return;
    if (Status saved = DiskFileStore().write(memoryFile_.string(), memory_.image()); !saved)
        note("memory not saved: " + saved.message());
}

void SimulatedReceiver::saveFlash() {
    if (flashFile_.empty())
        return;
    if (Status saved = DiskFileStore().write(flashFile_.string(), flash_); !saved)
        note("flash not saved: " + saved.message());
}

} // namespace kavrelix::sim
