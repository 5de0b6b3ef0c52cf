/*
 * Test doubles for the link layer. FakeSerialPort keeps its input in a queue that the test fills
 * with feed, and records each write as a separate byte vector; ManualTimer only notes whether it
 * runs and at what interval, so the test calls tick itself. RecordingEvents appends each event it
 * receives. Counters and failure switches on the port let a test make open or a later write fail,
 * then check how often the code under test opened, closed and cleared it.
 */
#pragma once

#include "model/link/LinkMessage.h"
#include "model/link/SerialPort.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace kavrelix::testing {

using Bytes = std::vector<std::uint8_t>;

// Copies each char of the text as one byte, for replies written as strings.
inline Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// A port whose input the test feeds and whose output it reads back.
class FakeSerialPort : public SerialPort {
public:
    std::deque<std::uint8_t> input;
    std::vector<Bytes> written;
    bool opened = false;
    int opens = 0;
    int closes = 0;
    int clears = 0;
    std::size_t lastQueueSize = 0;
    std::string openError;        // non-empty: open fails with it
    int writesBeforeFailure = -1; // 0: the next write fails
    bool lateBytes = false;

    bool lateBytesPossible() const override { return lateBytes; }
    void setLateBytesPossible(bool possible) override { lateBytes = possible; }

    // Counts the attempt and records the queue size even when openError makes it fail; a failed
    // open leaves isOpen false.
    Status open(const std::string&, std::size_t driverQueueBytes) override {
        ++opens;
        lastQueueSize = driverQueueBytes;
        if (!openError.empty())
            return Status::Failure(openError);
        opened = true;
        return Status::Ok();
    }
    // closes counts only the closing of an open port, so a second close or a close after a failed
    // open adds nothing.
    void close() override {
        if (opened)
            ++closes;
        opened = false;
    }
    bool isOpen() const override { return opened; }
    // At -1 writes never fail; a positive count lets that many through, then writesBeforeFailure
    // stays at 0 and every later write fails without being recorded. With 2, the third and later
    // writes fail.
    Status write(std::span<const std::uint8_t> bytes) override {
        if (writesBeforeFailure == 0)
            return Status::Failure("The device is gone");
        if (writesBeforeFailure > 0)
            --writesBeforeFailure;
        written.emplace_back(bytes.begin(), bytes.end());
        return Status::Ok();
    }
    std::size_t bytesWaiting() const override { return input.size(); }
    // Asking for more than is queued returns only what is there; an empty queue gives an empty
    // vector.
    std::vector<std::uint8_t> read(std::size_t count) override {
        count = std::min(count, input.size());
        Bytes taken(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(count));
        input.erase(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(count));
        return taken;
    }
    // Drops pending input only; written keeps everything already sent.
    void clearQueues() override {
        ++clears;
        input.clear();
    }

    void feed(const Bytes& bytes) { input.insert(input.end(), bytes.begin(), bytes.end()); }
};

// A timer the test fires by hand.
class ManualTimer : public TickTimer {
public:
    bool active = false;
    int interval = 0;
    void start(int intervalMs) override {
        active = true;
        interval = intervalMs;
    }
    void stop() override { active = false; }
};

class RecordingEvents : public ExchangeEvents {
public:
    std::vector<int> progressValues;
    std::vector<std::string> counters;
    std::vector<LinkMessage> messages;
    std::vector<bool> results;

    void progress(int value) override { progressValues.push_back(value); }
    void blockCounter(const std::string& text) override { counters.push_back(text); }
    void message(const LinkMessage& message) override { messages.push_back(message); }
    void finished(bool succeeded) override { results.push_back(succeeded); }
};

} // namespace kavrelix::testing
