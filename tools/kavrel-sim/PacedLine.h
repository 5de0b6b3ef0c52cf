#pragma once

#include "SimulatedReceiver.h"

#include <chrono>
#include <deque>
#include <optional>

namespace kavrelix::sim {

// One direction of a serial line: each byte arrives when a wire of the given
// byte time has carried it, one after the other, never all at once. A byte
// time of zero passes bytes straight through.
class PacedLine {
public:
    explicit PacedLine(Clock::duration byteTime) : byteTime_(byteTime) {}

    // Bytes that may start to travel at `earliest`, once the line is free.
    void put(Bytes bytes, Clock::time_point earliest) {
        if (bytes.empty())
            return;
        const Clock::time_point start = std::max(earliest, freeAt_);
        freeAt_ = start + byteTime_ * static_cast<long>(bytes.size());
        segments_.push_back({std::move(bytes), 0, start});
    }

    // The bytes that have arrived by `now`.
    Bytes take(Clock::time_point now) {
        Bytes arrived;
        while (!segments_.empty()) {
            Segment& s = segments_.front();
            const std::size_t done = arrivedBy(s, now);
            arrived.insert(arrived.end(), s.bytes.begin() + static_cast<std::ptrdiff_t>(s.taken),
                           s.bytes.begin() + static_cast<std::ptrdiff_t>(done));
            s.taken = done;
            if (done < s.bytes.size())
                break;
            segments_.pop_front();
        }
        return arrived;
    }

    // Bytes put on the line that have not arrived yet.
    std::size_t inFlight() const {
        std::size_t bytes = 0;
        for (const Segment& s : segments_)
            bytes += s.bytes.size() - s.taken;
        return bytes;
    }

    // When the next byte arrives; nothing while the line is empty.
    std::optional<Clock::time_point> nextArrival() const {
        if (segments_.empty())
            return std::nullopt;
        const Segment& s = segments_.front();
        return s.start + byteTime_ * static_cast<long>(s.taken + 1);
    }

private:
    struct Segment {
        Bytes bytes;
        std::size_t taken;
        Clock::time_point start;
    };

    std::size_t arrivedBy(const Segment& s, Clock::time_point now) const {
        if (now < s.start)
            return s.taken;
        if (byteTime_ == Clock::duration::zero())
            return s.bytes.size();
        const auto carried = static_cast<std::size_t>((now - s.start) / byteTime_);
        return std::min(s.bytes.size(), std::max(s.taken, carried));
    }

    Clock::duration byteTime_;
    Clock::time_point freeAt_{};
    std::deque<Segment> segments_;
};

} // namespace kavrelix::sim
