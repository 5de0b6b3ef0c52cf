#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kavrelix {

inline std::int32_t ReadInt32LE(const std::uint8_t* p) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
        static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

inline void WriteInt32LE(std::uint8_t* p, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

inline std::uint16_t ReadUInt16LE(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

inline void WriteUInt16LE(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

// The bytes of `text`, at most `room` of them. One copy: a copy from char to
// uint8_t element by element goes byte by byte.
inline void WriteText(std::uint8_t* p, std::string_view text, std::size_t room) {
    std::memcpy(p, text.data(), std::min(text.size(), room));
}

} // namespace kavrelix
