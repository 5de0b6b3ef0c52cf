#pragma once

#include "model/tables/LittleEndian.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kavrelix {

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

    // As assign, from `text` followed by at least Room bytes that may be read:
    // a copy of Room bytes and a mask instead of a copy of `size` bytes and a fill.
    void assignFromLonger(const char* text, std::size_t size) requires(Room < 16) {
        std::array<std::uint8_t, 16> bytes{};
        std::memcpy(bytes.data(), text, Room);
        length = static_cast<std::uint8_t>(std::min(size, Room));
        const unsigned bits = 8 * length;
        const std::uint64_t low = ReadUInt64LE(bytes.data()) &
                                  (bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1);
        const std::uint64_t high = ReadUInt64LE(bytes.data() + 8) &
                                   (bits <= 64 ? 0 : (std::uint64_t{1} << (bits - 64)) - 1);
        WriteUInt64LE(bytes.data(), low);
        WriteUInt64LE(bytes.data() + 8, high);
        std::memcpy(chars.data(), bytes.data(), Room);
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
