#pragma once

#include "model/tables/LittleEndian.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kavrelix {

// Masks that keep the first n of 16 bytes read as two little-endian words,
// for n from 0 to 16.
inline constexpr auto kFirstBytesMasks = [] {
    std::array<std::array<std::uint64_t, 2>, 17> masks{};
    for (unsigned n = 0; n <= 16; ++n)
        masks[n] = {n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << 8 * n) - 1,
                    n >= 16  ? ~std::uint64_t{0}
                    : n <= 8 ? 0
                             : (std::uint64_t{1} << 8 * (n - 8)) - 1};
    return masks;
}();

// Copies Room bytes from `from` to `to` with those past the first `keep`
// zeroed: one copy of a known size and a mask, where a copy of `keep` bytes
// would branch on a length no processor foresees.
template <std::size_t Room>
void CopyFirstBytes(const void* from, std::size_t keep, void* to) requires(Room <= 16) {
    // Each word has a buffer of its own: a buffer filled by two stores and
    // read back by one load waits until both stores are done.
    constexpr std::size_t kLow = std::min<std::size_t>(Room, 8);
    const auto& mask = kFirstBytesMasks[std::min(keep, Room)];
    const auto* const source = static_cast<const std::uint8_t*>(from);
    auto* const target = static_cast<std::uint8_t*>(to);
    std::array<std::uint8_t, 8> low{};
    std::memcpy(low.data(), source, kLow);
    WriteUInt64LE(low.data(), ReadUInt64LE(low.data()) & mask[0]);
    std::memcpy(target, low.data(), kLow);
    if constexpr (Room > 8) {
        std::array<std::uint8_t, 8> high{};
        std::memcpy(high.data(), source + 8, Room - 8);
        WriteUInt64LE(high.data(), ReadUInt64LE(high.data()) & mask[1]);
        std::memcpy(target + 8, high.data(), Room - 8);
    }
}

// A length byte followed by room for Room single-byte characters, as records
// store their names and positions. Bytes past the length are not significant.
template <std::size_t Room> struct ShortString {
    static_assert(Room < 256);
    static constexpr std::size_t kRoom = Room;

    std::uint8_t length = 0;
    std::array<char, Room> chars{};

    ShortString() = default;
    ShortString(std::string_view text) { assign(text); }

    // Keeps the first Room characters of a longer text and zeroes the rest.
    void assign(std::string_view text) {
        length = static_cast<std::uint8_t>(std::min(text.size(), Room));
        chars.fill(0);
        std::copy_n(text.data(), length, chars.data());
    }

    // As assign, from `text` followed by at least Room bytes that may be read.
    void assignFromLonger(const char* text, std::size_t size) requires(Room <= 16) {
        length = static_cast<std::uint8_t>(std::min(size, Room));
        CopyFirstBytes<Room>(text, length, chars.data());
    }

    // Room bytes at `to`: the text and zeros after it.
    void copyTo(std::uint8_t* to) const requires(Room <= 16) {
        CopyFirstBytes<Room>(chars.data(), length, to);
    }

    std::string_view view() const { return {chars.data(), std::min<std::size_t>(length, Room)}; }
    // The text as the program shows, searches, compares and edits it: up to
    // the first zero byte. A receiver pads its names with zeros; the bytes
    // themselves stay as they came, for files and receivers.
    std::string_view shown() const { return view().substr(0, view().find('\0')); }
    std::string str() const { return std::string(view()); }
    // True when the text as shown holds nothing but spaces, if anything.
    bool blank() const { return shown().find_first_not_of(' ') == std::string_view::npos; }
    bool empty() const { return view().empty(); }

    friend bool operator==(const ShortString& a, const ShortString& b) {
        return a.view() == b.view();
    }
};

} // namespace kavrelix
