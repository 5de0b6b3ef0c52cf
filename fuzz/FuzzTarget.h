#pragma once

#include "model/tables/ChannelDatabase.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

// libFuzzer calls this for every input; so does the replay's main.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace kavrelix::fuzz {

// assert() is compiled out of release builds; a broken promise must stop the
// run there too, so that libFuzzer keeps the input and the replay fails.
inline void Require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "Broken promise: %s\n", promise);
        std::abort();
    }
}

inline bool SameTables(const ChannelDatabase& a, const ChannelDatabase& b) {
    return a.SatelliteTable == b.SatelliteTable && a.TransponderTable == b.TransponderTable &&
           a.TvTable == b.TvTable && a.RadioTable == b.RadioTable &&
           a.ListReceiverType == b.ListReceiverType;
}

// The choices a target makes are taken from the front of its input, the rest
// is what it reads. Past the end every choice is zero, so short inputs still
// reach the reader.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : rest_(data, size) {}

    std::uint8_t byte() {
        if (rest_.empty())
            return 0;
        const std::uint8_t value = rest_.front();
        rest_ = rest_.subspan(1);
        return value;
    }

    // A length byte and up to that many bytes.
    std::string_view text() {
        // Read first: the order of a call's arguments is unspecified.
        const std::size_t wanted = byte();
        const std::size_t length = std::min(wanted, rest_.size());
        const std::string_view taken(reinterpret_cast<const char*>(rest_.data()), length);
        rest_ = rest_.subspan(length);
        return taken;
    }

    std::span<const std::uint8_t> rest() const { return rest_; }
    std::string_view restText() const {
        return {reinterpret_cast<const char*>(rest_.data()), rest_.size()};
    }

private:
    std::span<const std::uint8_t> rest_;
};

} // namespace kavrelix::fuzz
