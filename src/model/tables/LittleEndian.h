#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kavrelix {

// `value` with its bytes reversed on a big-endian machine: the order of a
// little-endian word in memory, either way.
template <class Word> Word ToOrFromLittleEndian(Word value) {
    if constexpr (std::endian::native == std::endian::little || sizeof value == 1)
        return value;
    else if constexpr (sizeof value == 2)
        return __builtin_bswap16(value);
    else if constexpr (sizeof value == 4)
        return __builtin_bswap32(value);
    else
        return __builtin_bswap64(value);
}

// An unsigned word of `Word`'s size at `p`, little-endian, loaded and stored
// whole: the compiler does not always merge the stores of single bytes into one.
template <class Word> Word ReadLE(const std::uint8_t* p) {
    Word value;
    std::memcpy(&value, p, sizeof value);
    return ToOrFromLittleEndian(value);
}

template <class Word> void WriteLE(std::uint8_t* p, Word value) {
    value = ToOrFromLittleEndian(value);
    std::memcpy(p, &value, sizeof value);
}

inline std::int32_t ReadInt32LE(const std::uint8_t* p) {
    return static_cast<std::int32_t>(ReadLE<std::uint32_t>(p));
}

inline void WriteInt32LE(std::uint8_t* p, std::int32_t value) {
    WriteLE(p, static_cast<std::uint32_t>(value));
}

inline std::uint64_t ReadUInt64LE(const std::uint8_t* p) {
    return ReadLE<std::uint64_t>(p);
}

inline void WriteUInt64LE(std::uint8_t* p, std::uint64_t value) {
    WriteLE(p, value);
}

inline std::uint16_t ReadUInt16LE(const std::uint8_t* p) {
    return ReadLE<std::uint16_t>(p);
}

inline void WriteUInt16LE(std::uint8_t* p, std::uint16_t value) {
    WriteLE(p, value);
}

// The bytes of `text`, at most `room` of them. One copy: a copy from char to
// uint8_t element by element goes byte by byte.
inline void WriteText(std::uint8_t* p, std::string_view text, std::size_t room) {
    std::memcpy(p, text.data(), std::min(text.size(), room));
}

} // namespace kavrelix
