#pragma once

#include <cstdint>

namespace kavrelix {

// The largest counts that may be written to a receiver of each type
// (0 = "KAVREL KR 410/411", 1 = "KAVREL KR 411 ST").
struct TransferLimits {
    int Channels; // TV and radio together
    int Transponders;
    int Satellites;

    static constexpr TransferLimits For(std::uint8_t receiverType) {
        return receiverType == 1 ? TransferLimits{2781, 1500, 63} : TransferLimits{2813, 1850, 63};
    }
};

} // namespace kavrelix
