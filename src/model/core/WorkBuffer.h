#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kavrelix {

// The shared byte buffer in which a list file or a receiver image is built or
// read, with its 1-based cursor. It starts at 0x80000 bytes; the list-file
// codec may grow it, because a full set of tables does not fit in 512 KiB.
struct WorkBuffer {
    static constexpr std::size_t kSize = 0x80000;

    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kSize);
    std::size_t BufferPos = 1;

    // Zero every byte, shrink back to the standard size and rewind.
    void reset() {
        bytes.assign(kSize, 0);
        BufferPos = 1;
    }
};

} // namespace kavrelix
