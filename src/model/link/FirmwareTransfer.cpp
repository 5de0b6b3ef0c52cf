/*
 * Drives the two firmware exchanges over a serial port. Each is advanced by bytesArrived for port
 * data and by tick for a 500 ms timer, and both keep their progress in a shared
 * FirmwareTransferState that start resets. A read sends the read command, takes a 12-byte
 * identity, then collects 4096-byte blocks, echoing the identity after each, and writes the signed
 * file once 256 blocks are in. A write loads a checked file, sends the write command, and answers
 * each identity echo with the next block, then with the end command. Both fail after a run of
 * silent ticks.
 */
#include "model/link/FirmwareTransfer.h"

#include "model/texts/TextKey.h"

#include <algorithm>

namespace kavrelix {
namespace {

std::string BlockCounterText(int blocks) {
    return std::to_string(blocks) + "/" + std::to_string(kFirmwareBlocks);
}

// True only when the bytes equal the 12 packet bytes exactly; a shorter or longer read gives
// false.
bool Equals(const std::vector<std::uint8_t>& bytes, const CommandPacket& packet) {
    return std::equal(packet.begin(), packet.end(), bytes.begin(), bytes.end());
}

// FirmwarePos counts from 1: a read starts at 1, a write at 14, past the 13-byte signature of the
// loaded file.
void ResetState(FirmwareTransferState& s, std::size_t firstPos) {
    s.IdentityAccepted = false;
    s.FirmwarePos = firstPos;
    s.BlockCount = 0;
    s.BlockFill = 0;
    s.IdleTicks = 0;
    s.FirmwareDone = false;
}

} // namespace

FirmwareRead::FirmwareRead(SerialPort& port, TickTimer& timer, FirmwareTransferState& state,
                           ExchangeEvents& events, FileStore& files)
    : PortExchange(port, timer, events), s_(state), files_(files) {}

Status FirmwareRead::start(const std::string& portName, const std::string& portNumber,
                           const std::string& targetPath) {
    // The read buffer takes the image from position 1; the signature is added only when the file
    // is written.
    ResetState(s_, 1);
    portNumber_ = portNumber;
    targetPath_ = targetPath;
    // The callback starts the tick timer before sending the read command.
    return openQuietly(portName, 1024, kTickMs, [this] {
        timer_.start(kTickMs);
        send(FirmwareReadStart);
    });
}

void FirmwareRead::bytesArrived() {
    if (!running() || settleBytesArrived())
        return;
    if (!s_.IdentityAccepted) {
        // The identity is taken only as a whole 12-byte packet; fewer bytes wait for a later
        // notification.
        if (port_.bytesWaiting() < 12)
            return;
        takeIdentity();
    }
    // Block bytes that came with the identity are taken at once: the receiver
    // may send nothing more until this block is acknowledged.
    if (running() && s_.IdentityAccepted && port_.bytesWaiting() > 0)
        takeBlockBytes();
}

void FirmwareRead::takeIdentity() {
    const std::vector<std::uint8_t> reply = port_.read(12);
    if (Equals(reply, IdentitySST) || Equals(reply, IdentityAMD)) {
        s_.IdentityAccepted = true;
        std::copy(reply.begin(), reply.end(), s_.ReceiverIdentity.begin());
        return;
    }
    finish(false, LinkMessage{{TextKey::ConnectionWrong}});
}

void FirmwareRead::takeBlockBytes() {
    const std::vector<std::uint8_t> bytes = port_.read(port_.bytesWaiting());
    // Nothing past the buffer is stored; a receiver sends exactly 256 blocks.
    const std::size_t at = std::min(s_.FirmwarePos - 1, s_.FirmwareBuffer.size());
    const std::size_t kept = std::min(bytes.size(), s_.FirmwareBuffer.size() - at);
    std::copy_n(bytes.begin(), kept, s_.FirmwareBuffer.begin() + static_cast<std::ptrdiff_t>(at));
    // Both counters advance by every byte read, stored or not; a block counts when BlockFill
    // equals kFirmwareBlockSize.
    s_.FirmwarePos += bytes.size();
    s_.BlockFill += bytes.size();
    s_.IdleTicks = 0;
    if (s_.BlockFill != kFirmwareBlockSize)
        return;
    ++s_.BlockCount;
    events_.progress(s_.BlockCount);
    s_.BlockFill = 0;
    events_.blockCounter(BlockCounterText(s_.BlockCount));
    // Echoing the identity acknowledges the block; if that send fails, nothing more is done here.
    if (!send(s_.ReceiverIdentity))
        return;
    // FirmwareDone is set only when the end command after block 256 is sent; the file is written
    // on the next tick.
    if (s_.BlockCount == kFirmwareBlocks && send(FirmwareReadEnd))
        s_.FirmwareDone = true;
}

void FirmwareRead::tick() {
    if (!running() || settleTick())
        return;
    if (s_.FirmwareDone) {
        std::vector<std::uint8_t> file(kFirmwareFileSize);
        // The signature follows the identity the receiver sent, not the configured receiver type.
        const std::string_view signature =
            s_.ReceiverIdentity == IdentitySST ? kSignatureSST : kSignatureAMD;
        std::copy(signature.begin(), signature.end(), file.begin());
        std::copy_n(s_.FirmwareBuffer.begin(), kFirmwareImageSize,
                    file.begin() + kFirmwareSignatureSize);
        // A failed save ends the exchange with the store's own failure message.
        if (Status written = files_.write(targetPath_, file); !written) {
            finish(false, LinkMessage{written.failure()});
            return;
        }
        events_.blockCounter("");
        finish(true, LinkMessage{{TextKey::TransferSucceeded}});
        return;
    }
    // IdleTicks is raised first and must exceed 5, so the sixth silent tick fails; arriving block
    // bytes reset it. With no block yet, the message names the port.
    if (++s_.IdleTicks > kIdleLimit) {
        finish(false, s_.BlockCount > 0
                          ? LinkMessage{{TextKey::TransferInterrupted}}
                          : LinkMessage{{TextKey::ConnectionProblemOnCom, {Plain(portNumber_)}}});
        return;
    }
    timer_.start(kTickMs);
}

FirmwareWrite::FirmwareWrite(SerialPort& port, TickTimer& timer, FirmwareTransferState& state,
                             ExchangeEvents& events)
    : PortExchange(port, timer, events), s_(state) {}

std::optional<TextKey> FirmwareWrite::load(std::span<const std::uint8_t> file,
                                           std::uint8_t receiverType) {
    if (auto refusal = CheckFirmwareFile(file, receiverType))
        return refusal;
    // The whole file is copied, signature included, which is why a write starts at position 14.
    std::copy(file.begin(), file.end(), s_.FirmwareBuffer.begin());
    receiverType_ = receiverType;
    return std::nullopt;
}

Status FirmwareWrite::start(const std::string& portName, const std::string& portNumber) {
    ResetState(s_, kFirmwareSignatureSize + 1);
    portNumber_ = portNumber;
    // The timer starts only if the start command was sent.
    return openQuietly(portName, kFirmwareBlockSize, kTickMs, [this] {
        if (send(FirmwareWriteStart))
            timer_.start(kTickMs);
    });
}

void FirmwareWrite::bytesArrived() {
    if (!running() || settleBytesArrived())
        return;
    // Any arriving bytes stop the timer and clear the silence count, so only silence since the
    // last bytes counts.
    timer_.stop();
    s_.IdleTicks = 0;
    if (port_.bytesWaiting() < 12) {
        timer_.start(kTickMs);
        return;
    }
    const std::vector<std::uint8_t> reply = port_.read(12);
    if (!s_.IdentityAccepted) {
        const CommandPacket& expected = IdentityFor(receiverType_);
        if (Equals(reply, expected)) {
            s_.IdentityAccepted = true;
            s_.ReceiverIdentity = expected;
        } else if (Equals(reply, IdentityFor(receiverType_ == 1 ? 0 : 1))) {
            port_.clearQueues();
            finish(false, LinkMessage{{TextKey::FirmwareNotForReceiver}});
            return;
        } else {
            finish(false, LinkMessage{{TextKey::NotFirmwareOrConnection}});
            return;
        }
    }
    // Every 12-byte reply must repeat the accepted identity, the first one included, and each such
    // reply draws the next block.
    if (!Equals(reply, s_.ReceiverIdentity)) {
        finish(false, LinkMessage{{TextKey::WrongAnswer}});
        return;
    }
    // After 256 blocks, the next echo is answered with the end command, and success is reported on
    // the following tick.
    if (s_.BlockCount == kFirmwareBlocks) {
        if (!send(FirmwareWriteEnd))
            return;
        s_.FirmwareDone = true;
    } else {
        // e.g. the first block starts at index 13, just past the signature, and block 256 ends at
        // the file's last byte.
        const auto block =
            std::span(s_.FirmwareBuffer).subspan(s_.FirmwarePos - 1, kFirmwareBlockSize);
        if (!send(block))
            return;
        s_.FirmwarePos += kFirmwareBlockSize;
        ++s_.BlockCount;
        events_.progress(s_.BlockCount);
        events_.blockCounter(BlockCounterText(s_.BlockCount));
    }
    timer_.start(kTickMs);
}

void FirmwareWrite::tick() {
    if (!running() || settleTick())
        return;
    timer_.stop();
    if (s_.FirmwareDone) {
        events_.blockCounter("");
        finish(true, LinkMessage{{TextKey::FirmwareTransferred}});
        return;
    }
    // The test here is <, so with kIdleLimit 11 the eleventh silent tick fails.
    if (++s_.IdleTicks < kIdleLimit) {
        timer_.start(kTickMs);
        return;
    }
    finish(false, s_.BlockCount == 0
                      ? LinkMessage{{TextKey::ConnectionProblemOnCom, {Plain(portNumber_)}}}
                      : LinkMessage{{TextKey::TransferInterrupted}});
}

} // namespace kavrelix
