#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kavrelix {

// Every command to the receiver is this header and four command bytes.
inline constexpr std::string_view CommandHeader = "MoonRake";
// Every reply of a list write, and every upload stage header, starts with this.
inline constexpr std::string_view ReplyTag = "shenzhou";

using CommandPacket = std::array<std::uint8_t, 12>;

constexpr CommandPacket MakeCommandPacket(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2,
                                          std::uint8_t b3) {
    CommandPacket packet{};
    for (std::size_t i = 0; i < CommandHeader.size(); ++i)
        packet[i] = static_cast<std::uint8_t>(CommandHeader[i]);
    packet[8] = b0;
    packet[9] = b1;
    packet[10] = b2;
    packet[11] = b3;
    return packet;
}

} // namespace kavrelix
