#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kavrelix {

// Whole words are loaded and stored at once: the compiler does not always merge
// the stores of single bytes into one.
inline std::int32_t ReadInt32LE(const std::uint8_t* p) {
    std::uint32_t value;
    std::memcpy(&value, p, sizeof value);
    if constexpr (std::endian::native == std::endian::big)
        value = __builtin_bswap32(value);
    return static_cast<std::int32_t>(value);
}

inline void WriteInt32LE(std::uint8_t* p, std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    if constexpr (std::endian::native == std::endian::big)
        bits = __builtin_bswap32(bits);
    std::memcpy(p, &bits, sizeof bits);
}

// Eight bytes as one little-endian word, read and written whole.
inline std::uint64_t ReadUInt64LE(const std::uint8_t* p) {
    std::uint64_t value;
    std::memcpy(&value, p, sizeof value);
    if constexpr (std::endian::native == std::endian::big)
        value = __builtin_bswap64(value);
    return value;
}

inline void WriteUInt64LE(std::uint8_t* p, std::uint64_t value) {
    if constexpr (std::endian::native == std::endian::big)
        value = __builtin_bswap64(value);
    std::memcpy(p, &value, sizeof value);
}

inline std::uint16_t ReadUInt16LE(const std::uint8_t* p) {
    std::uint16_t value;
    std::memcpy(&value, p, sizeof value);
    if constexpr (std::endian::native == std::endian::big)
        value = __builtin_bswap16(value);
    return value;
}

inline void WriteUInt16LE(std::uint8_t* p, std::uint16_t value) {
    if constexpr (std::endian::native == std::endian::big)
        value = __builtin_bswap16(value);
    std::memcpy(p, &value, sizeof value);
}

// The bytes of `text`, at most `room` of them. One copy: a copy from char to
// uint8_t element by element goes byte by byte.
inline void WriteText(std::uint8_t* p, std::string_view text, std::size_t room) {
    std::memcpy(p, text.data(), std::min(text.size(), room));
}

} // namespace kavrelix
