#pragma once

#include "model/link/CommandPacket.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kavrelix {

// The remote's picture fills the window's client area.
constexpr int kRemotePictureWidth = 142;
constexpr int kRemotePictureHeight = 499;

// Where a key's click area lies on the remote's picture, in pixels.
struct RemoteKeyPlace {
    int left;
    int top;
    int width;
    int height;
};

// One key of the on-screen remote: its click area's name ("Im" and the key
// code in two hexadecimal digits), its hint and where it lies on the picture.
struct RemoteKey {
    std::string_view area;
    std::string_view hint;
    RemoteKeyPlace place;

    // The code is the area name's 3rd and 4th characters read as hexadecimal.
    std::uint8_t code() const;
};

extern const std::array<RemoteKey, 32> kRemoteKeys;

// The key whose hint is `hint` ("POWER", "OK", "1", ...).
std::optional<RemoteKey> FindRemoteKey(std::string_view hint);

// Header, "G", the key code, "AN".
CommandPacket RemoteKeyPacket(std::uint8_t code);

} // namespace kavrelix
