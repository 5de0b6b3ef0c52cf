#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kavrelix {

// The buffer a list read from the receiver fills, with its 1-based cursor:
// 0x80000 bytes, the size of a receiver image.
struct WorkBuffer {
    static constexpr std::size_t kSize = 0x80000;

    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kSize);
    std::size_t BufferPos = 1;

    // Zero every byte and rewind.
    void reset() {
        bytes.assign(kSize, 0);
        BufferPos = 1;
    }
};

} // namespace kavrelix
