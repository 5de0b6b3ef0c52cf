#pragma once

#include "model/receiver/ReceiverMemory.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kavrelix::sim {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

// How the simulated receiver misbehaves, for tests and for trying the program.
struct FaultOptions {
    bool silent = false;            // never answers
    std::optional<int> silentAfter; // stops answering after N bursts, stages or blocks
    bool garbageReplies = false;    // list write replies carry no tag
    bool splitReplies = false;      // every reply and burst in two pieces, 30 ms apart
    bool doubleReplies = false;     // every list write reply followed by a second one
    bool wrongCode = false;         // list write replies say 9999
    bool otherIdentity = false;     // firmware identity of the other receiver type
    std::optional<int> badAckAt;    // firmware write: a wrong acknowledgement for block N
    std::optional<int> vanishAfter; // the device disappears after N bursts, stages or blocks
    bool paced = false;             // bytes leave at 115200 bit/s (11520 bytes per second)
    bool damagedImage = false;      // a list read sends a first channel of no transponder
    bool dropsChannel = false;      // a list write keeps all but its last TV channel
};

// One piece of output and the earliest moment it may leave.
struct Output {
    Bytes bytes;
    Clock::time_point notBefore;
};

// A Kavrel receiver as seen from its serial port: it answers list reads and
// writes, firmware reads and writes, and takes remote keys. Its list lives in
// a memory file and its flash in a flash file, so later runs see earlier writes.
class SimulatedReceiver {
public:
    SimulatedReceiver(std::uint8_t receiverType, FaultOptions faults,
                      std::filesystem::path memoryFile, std::filesystem::path flashFile);

    // Fills the memory from a list file, or from the memory file when there is one.
    Status loadMemory(const std::optional<std::filesystem::path>& listFile);

    // Takes bytes from the port; what to send goes to the output queue.
    void receive(std::span<const std::uint8_t> bytes, Clock::time_point now);

    std::deque<Output>& output() { return output_; }
    bool vanished() const { return vanished_; }
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    enum class Mode { Idle, ListRead, ListWriteReply, ListWriteData, FirmwareRead, FirmwareWrite };

    void command(const Bytes& packet, Clock::time_point now);
    void takeStageBytes(Clock::time_point now);
    void takeFirmwareBlock(Clock::time_point now);
    void sendBurst(Clock::time_point now);
    void sendFirmwareBlock(Clock::time_point now);
    void reply(std::string_view code, Clock::time_point now);
    void send(Bytes bytes, Clock::time_point now);
    // Counts one step of an exchange; false when a fault stops the answer.
    bool step();
    void dropLastTvChannel();
    void saveMemory();
    void saveFlash();
    void note(std::string line) { log_.push_back(std::move(line)); }

    std::uint8_t receiverType_;
    FaultOptions faults_;
    std::filesystem::path memoryFile_;
    std::filesystem::path flashFile_;
    ReceiverMemory memory_;
    Bytes flash_;

    Mode mode_ = Mode::Idle;
    Bytes pending_;
    int bursts_ = 0;
    int blocks_ = 0;
    int steps_ = 0;
    bool silenced_ = false;
    bool vanished_ = false;
    std::deque<Output> output_;
    std::vector<std::string> log_;
};

} // namespace kavrelix::sim
