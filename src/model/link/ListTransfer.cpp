/*
 * Runs the receiver's list read and list write over the serial port, moved on only by bytesArrived
 * and tick once PortExchange's quiet start has called begin. A read sends its start packet, then
 * one block request per burst of bytes, and ends after 64 requests. A write sends its start
 * packet, then for each stage waits for a coded reply asking for the stage, sends the stage's
 * chunks from the StageSource, and waits for a reply confirming it. TransferOverruns and
 * CheckTransferLimits compare a database with a receiver type's limits.
 */
#include "model/link/ListTransfer.h"

#include "model/link/CommandPacket.h"
#include "model/receiver/TransferLimits.h"
#include "model/texts/TextKey.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace kavrelix {
namespace {

constexpr CommandPacket ReadStart = MakeCommandPacket(0x00, 0x90, 0x00, 0x00);
constexpr CommandPacket BlockRequest = MakeCommandPacket(0x00, 0x00, 0x00, 0x00);
constexpr CommandPacket WriteStart = MakeCommandPacket('9', '9', 0x00, 0x00);

// Four copies of the stage's digit, so stage 2 gives "2222", the same form as the codes ReplyCode
// accepts.
CommandPacket StageAnnounce(int stage) {
    const auto digit = static_cast<std::uint8_t>('0' + stage);
    return MakeCommandPacket(digit, digit, digit, digit);
}

// The code of a 12-byte reply, when it is tagged and one of 1111 to 5555.
std::optional<int> ReplyCode(const std::vector<std::uint8_t>& reply) {
    // The tag must open the reply and the four bytes from offset 8 must all be decimal digits;
    // "22x2", or any number other than the five codes, gives nothing.
    if (!std::equal(ReplyTag.begin(), ReplyTag.end(), reply.begin()))
        return std::nullopt;
    const char* digits = reinterpret_cast<const char*>(reply.data() + 8);
    int code = 0;
    const auto [end, error] = std::from_chars(digits, digits + 4, code);
    if (error != std::errc() || end != digits + 4)
        return std::nullopt;
    if (code != 1111 && code != 2222 && code != 3333 && code != 4444 && code != 5555)
        return std::nullopt;
    return code;
}

const LinkMessage kNoAnswer{{TextKey::NoAnswerFromReceiver}};

} // namespace

std::string TransferOverrun::refusal() const {
    // Indexed by the Table enumerator, so these names must stay in the enum's order.
    constexpr std::array<const char*, 3> kTableNames = {"channels", "transponders", "satellites"};
    return "Can't transfer more than " + std::to_string(limit) + " " +
           kTableNames[static_cast<std::size_t>(table)];
}

std::vector<TransferOverrun> TransferOverruns(const ChannelDatabase& db,
                                              std::uint8_t receiverType) {
    const TransferLimits limits = TransferLimits::For(receiverType);
    std::vector<TransferOverrun> overruns;
    // A table exactly at its limit passes; TV and radio share one channel limit, so 2000 TV and
    // 900 radio channels against a limit of 2813 give a channel overrun.
    if (limits.Channels < db.TvTable.count() + db.RadioTable.count())
        overruns.push_back({TransferOverrun::Table::Channels, limits.Channels});
    if (limits.Transponders < db.TransponderTable.count())
        overruns.push_back({TransferOverrun::Table::Transponders, limits.Transponders});
    if (limits.Satellites < db.SatelliteTable.count())
        overruns.push_back({TransferOverrun::Table::Satellites, limits.Satellites});
    return overruns;
}

std::optional<std::string> CheckTransferLimits(const ChannelDatabase& db,
                                               std::uint8_t receiverType) {
    const std::vector<TransferOverrun> overruns = TransferOverruns(db, receiverType);
    if (overruns.empty())
        return std::nullopt;
    // Only the first overrun is reported, so channels are named before transponders and
    // satellites.
    return overruns.front().refusal();
}

ListTransfer::ListTransfer(SerialPort& port, TickTimer& timer, ExchangeEvents& events)
    : PortExchange(port, timer, events) {}

Status ListTransfer::start(Mode mode, const std::string& portName) {
    TransferMode = mode;
    TransferSucceeded = false;
    // Nothing of an earlier read stays behind.
    buffer_.reset();
    DroppedBytes = 0;
    listSent_ = false;
    lastStageSent_ = false;
    events_.progress(0);
    // The mode's tick length is also the settling tick; begin runs either at once or after one
    // quiet tick.
    return openQuietly(portName, 1024, mode == Mode::Read ? kReadTickMs : kWriteTickMs,
                       [this] { begin(); });
}

void ListTransfer::begin() {
    IdleTicks = 0;
    if (TransferMode == Mode::Read) {
        BlocksRequested = 0;
        DataArrived = false;
        if (send(ReadStart))
            timer_.start(kReadTickMs);
    } else {
        WriteStage = 1;
        StageSent = false;
        StageRequested = false;
        if (send(WriteStart))
            timer_.start(kWriteTickMs);
    }
}

void ListTransfer::bytesArrived() {
    if (!running() || settleBytesArrived())
        return;
    TransferMode == Mode::Read ? readArrived() : writeArrived();
}

void ListTransfer::tick() {
    if (!running() || settleTick())
        return;
    TransferMode == Mode::Read ? readTick() : writeTick();
}

void ListTransfer::readArrived() {
    timer_.stop();
    const std::vector<std::uint8_t> bytes = port_.read(port_.bytesWaiting());
    // A receiver never sends more than the buffer holds; anything past it is dropped.
    const std::size_t at = buffer_.BufferPos - 1;
    const std::size_t room = buffer_.bytes.size() - std::min(at, buffer_.bytes.size());
    const std::size_t kept = std::min(room, bytes.size());
    std::copy_n(bytes.begin(), kept, buffer_.bytes.begin() + static_cast<std::ptrdiff_t>(at));
    buffer_.BufferPos += kept;
    DroppedBytes += bytes.size() - kept;
    DataArrived = true;
    IdleTicks = 0;
    // Restarting the timer on every arrival means a tick fires only after a whole tick without
    // bytes, which readTick takes as the end of a burst.
    timer_.start(kReadTickMs);
}

void ListTransfer::readTick() {
    timer_.stop();
    ++IdleTicks;
    if (IdleTicks >= kReadSilentTicks) {
        finish(false, kNoAnswer);
        return;
    }
    // Tested before DataArrived, so the first tick after the 64th request ends the read without
    // sending another request.
    if (BlocksRequested == kBlockRequests) {
        finish(true, std::nullopt);
        return;
    }
    // Cleared here, so each burst triggers one block request; progress climbs by 10 per request,
    // to 640 at the 64th.
    if (DataArrived) {
        DataArrived = false;
        ++BlocksRequested;
        if (!send(BlockRequest))
            return;
        events_.progress(10 * BlocksRequested);
    }
    timer_.start(kReadTickMs);
}

void ListTransfer::writeArrived() {
    if (port_.bytesWaiting() < 12)
        return; // the rest of the reply is still on its way
    timer_.stop();
    const std::optional<int> code = ReplyCode(port_.read(12));
    if (code) {
        // A coded reply after a stage went out confirms it, and the next stage is announced unless
        // the code is 5555. A coded reply with no stage outstanding asks for the current stage's
        // data. Uncoded replies still reset IdleTicks.
        if (StageSent) {
            ++WriteStage;
            StageSent = false;
            if (*code != 5555 && !send(StageAnnounce(WriteStage)))
                return;
        } else {
            StageRequested = true;
        }
    }
    IdleTicks = 0;
    timer_.start(kWriteTickMs);
    if (StageRequested)
        writeTick();
}

void ListTransfer::writeTick() {
    timer_.stop();
    if (IdleTicks > kWriteIdleLimit) {
        finish(false, kNoAnswer);
        return;
    }
    if (WriteStage == 6) {
        finish(true, std::nullopt);
        return;
    }
    if (StageRequested) {
        sendStage();
        // sendStage ends the exchange when a chunk cannot be written, and the timer must then stay
        // stopped.
        if (!running())
            return;
        IdleTicks = 0;
    }
    ++IdleTicks;
    timer_.start(kWriteTickMs);
}

void ListTransfer::sendStage() {
    bool whole = true;
    // Returning false on a failed write stops the source. The first chunk written sets listSent_,
    // which makes partlyWritten() true for any later failure.
    stageSource_(WriteStage, [this, &whole](std::span<const std::uint8_t> bytes, int progress) {
        if (!send(bytes)) {
            whole = false;
            return false;
        }
        listSent_ = true;
        events_.progress(progress);
        return true;
    });
    // Only a stage 5 whose every chunk was written counts as the whole list sent.
    lastStageSent_ = whole && WriteStage == 5;
    StageSent = true;
    StageRequested = false;
}

} // namespace kavrelix
