#pragma once

#include <cstdint>
#include <string_view>

namespace kavrelix {

// "KAVREL KR 410/411" for type 0, "KAVREL KR 411 ST" for every other type.
constexpr std::string_view ReceiverName(std::uint8_t receiverType) {
    return receiverType == 0 ? "KAVREL KR 410/411" : "KAVREL KR 411 ST";
}

} // namespace kavrelix
