#pragma once

#include "model/link/PortExchange.h"
#include "model/receiver/WorkBuffer.h"
#include "model/tables/ChannelDatabase.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kavrelix {

// Sends the data of one upload stage: it hands each header and record to the
// sink with the progress value after it, and stops when the sink returns false.
using StageChunkSink = std::function<bool(std::span<const std::uint8_t> bytes, int progress)>;
using StageSource = std::function<void(int stage, const StageChunkSink& sink)>;

// A table holding more records than a receiver type takes (TransferLimits).
struct TransferOverrun {
    enum class Table { Channels, Transponders, Satellites };
    Table table;
    int limit;

    // The untranslated refusal of a write: "Can't transfer more than 2813 channels".
    std::string refusal() const;
};

// Every table past the limits of the receiver type, in the order channels
// (TV and radio together), transponders, satellites.
std::vector<TransferOverrun> TransferOverruns(const ChannelDatabase& db, std::uint8_t receiverType);

// The refusal of the first table past the limits, or nothing when the list fits.
std::optional<std::string> CheckTransferLimits(const ChannelDatabase& db,
                                               std::uint8_t receiverType);

// The list read and write with the receiver, driven by the port's receive
// notifications and the timer's ticks.
class ListTransfer : public PortExchange {
public:
    enum class Mode { Read, Write };

    static constexpr int kReadTickMs = 100;
    static constexpr int kWriteTickMs = 200;
    static constexpr int kBlockRequests = 64;
    // A read gives up on its 21st silent tick, a write on its 22nd (IdleTicks past 20).
    static constexpr int kReadSilentTicks = 21;
    static constexpr int kWriteIdleLimit = 20;
    static constexpr int kProgressMax = 640;

    ListTransfer(SerialPort& port, TickTimer& timer, ExchangeEvents& events);

    void setStageSource(StageSource source) { stageSource_ = std::move(source); }

    // "Tak": opens the port and, once the line is quiet, sends the start
    // packet. A port that cannot be opened returns the platform's message and
    // nothing is sent.
    Status start(Mode mode, const std::string& portName);
    // What a read received: the receiver image from byte 1 to BufferPos - 1.
    const WorkBuffer& received() const { return buffer_; }
    // A write that did not succeed after some of the list had gone out: the
    // receiver's list may now be incomplete.
    bool partlyWritten() const {
        return TransferMode == Mode::Write && !TransferSucceeded && listSent_;
    }
    // A write that sent the whole list but heard no reply to its last stage:
    // the receiver may well hold the new list already.
    bool endUnconfirmed() const {
        return TransferMode == Mode::Write && !TransferSucceeded && lastStageSent_;
    }
    // Of a write that stopped part way: how far it got, for the user to
    // know what the receiver may hold.
    Message stagesReached() const {
        const int acknowledged = WriteStage - 1;
        const int sent = StageSent ? WriteStage : acknowledged;
        return {TextKey::WriteStoppedStages, {Plain(sent), Plain(acknowledged)}};
    }
    void bytesArrived();
    void tick();

    Mode TransferMode = Mode::Read;
    bool TransferSucceeded = false;
    int IdleTicks = 0;
    int BlocksRequested = 0;
    bool DataArrived = false;
    int WriteStage = 1;
    bool StageSent = false;
    bool StageRequested = false;
    // Bytes of a read that did not fit in the buffer; they are dropped.
    std::size_t DroppedBytes = 0;

private:
    void begin();
    void readArrived();
    void writeArrived();
    void readTick();
    void writeTick();
    void sendStage();
    void onFinished(bool succeeded) override { TransferSucceeded = succeeded; }

    WorkBuffer buffer_;
    StageSource stageSource_;
    bool listSent_ = false;
    bool lastStageSent_ = false;
};

} // namespace kavrelix
