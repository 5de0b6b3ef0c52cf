#pragma once

#include "model/receiver/WorkBuffer.h"

#include <algorithm>
#include <cstddef>

namespace kavrelix {

// Where the receiver keeps its channel memory in the image it sends on a
// read. Offsets are 0-based into the image.
namespace image {

inline constexpr std::size_t kSatelliteCountOffset = 24;   // N, one byte
inline constexpr std::size_t kTransponderCountOffset = 28; // T, 16 bits
inline constexpr std::size_t kChannelCountOffset = 32;     // C, 16 bits, TV and radio together
inline constexpr std::size_t kHeaderSize = 34;

struct Area {
    std::size_t start;
    std::size_t entrySize;
    int room;

    // How many entries of this area lie inside an image of `imageSize` bytes.
    int entriesWithin(std::size_t imageSize) const {
        if (imageSize <= start)
            return 0;
        return static_cast<int>(std::min<std::size_t>(room, (imageSize - start) / entrySize));
    }
    std::size_t entryOffset(int k) const { return start + static_cast<std::size_t>(k) * entrySize; }
};

inline constexpr Area kSatelliteNameArea{40, 24, 64};
inline constexpr Area kTransponderArea{1576, 12, 1850};
inline constexpr Area kLnbArea{23776, 12, 64};
inline constexpr Area kChannelArea{24544, 32, (WorkBuffer::kSize - 24544) / 32};

// Satellite name entry.
inline constexpr std::size_t kPositionWordOffset = 4;
inline constexpr std::size_t kSatelliteNameOffset = 10;
inline constexpr std::size_t kNameSize = 12;

// A transponder whose word at offset 2 is at most this is terrestrial: the
// word is then the high half of its 32-bit frequency.
inline constexpr unsigned kTerrestrialWordLimit = 800;

// Channel entry: bit 15 of the reference word marks a radio channel.
inline constexpr unsigned kRadioBit = 0x8000;
inline constexpr unsigned kTransponderIndexMask = 0x7FFF;

} // namespace image
} // namespace kavrelix
