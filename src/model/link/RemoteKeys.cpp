/*
 * Holds the 32 keys of the on-screen remote, finds a key by its hint and builds the packet that
 * presses a key by its code.
 */
#include "model/link/RemoteKeys.h"

#include <algorithm>
#include <charconv>

namespace kavrelix {

// Kept in code order from Im00 to Im1F, so an entry's index equals the code its area name gives;
// every place lies within the 142 by 499 picture.
const std::array<RemoteKey, 32> kRemoteKeys = {{
    {"Im00", "MUTE", {102, 127, 17, 16}},  {"Im01", "TEXT", {60, 61, 21, 14}},
    {"Im02", "CH (+)", {46, 146, 53, 23}}, {"Im03", "EXIT", {104, 243, 17, 15}},
    {"Im04", "SAT/TV", {94, 92, 21, 14}},  {"Im05", "VOL (+)", {97, 171, 24, 42}},
    {"Im06", "OK", {60, 179, 24, 26}},     {"Im07", "VOL (-)", {25, 170, 24, 45}},
    {"Im08", "RECALL", {28, 280, 23, 21}}, {"Im09", "PAUSE", {28, 66, 21, 14}},
    {"Im0A", "CH (-)", {44, 214, 53, 25}}, {"Im0B", "UHF", {94, 65, 21, 14}},
    {"Im0C", "FAV (-)", {61, 89, 21, 14}}, {"Im0D", "FAV (+)", {28, 94, 21, 14}},
    {"Im0E", "0", {60, 421, 25, 22}},      {"Im0F", "9", {92, 385, 25, 21}},
    {"Im10", "8", {60, 387, 24, 22}},      {"Im11", "7", {28, 384, 24, 23}},
    {"Im12", "6", {92, 352, 26, 20}},      {"Im13", "5", {60, 352, 26, 24}},
    {"Im14", "4", {28, 352, 25, 20}},      {"Im15", "3", {92, 317, 25, 20}},
    {"Im16", "2", {60, 320, 25, 21}},      {"Im17", "1", {28, 318, 26, 21}},
    {"Im18", "POWER", {28, 32, 21, 17}},   {"Im19", "TV/RADIO", {61, 283, 23, 22}},
    {"Im1A", "AUDIO", {25, 128, 16, 16}},  {"Im1B", "INFO", {93, 37, 21, 13}},
    {"Im1C", "FAV", {92, 280, 26, 22}},    {"Im1D", "MENU", {24, 243, 18, 15}},
    {"Im1E", "EPG", {92, 419, 26, 20}},    {"Im1F", "P/N/S", {28, 418, 25, 21}},
}};

std::uint8_t RemoteKey::code() const {
    unsigned value = 0;
    // Reads the two characters after "Im" in base 16, so "Im1A" gives 26; if they are not
    // hexadecimal the value stays 0.
    std::from_chars(area.data() + 2, area.data() + 4, value, 16);
    return static_cast<std::uint8_t>(value);
}

std::optional<RemoteKey> FindRemoteKey(std::string_view hint) {
    // An exact, case-sensitive match on the hint; the first key found is returned by value, and an
    // unknown hint gives nothing.
    const auto found = std::find_if(kRemoteKeys.begin(), kRemoteKeys.end(),
                                    [hint](const RemoteKey& key) { return key.hint == hint; });
    if (found == kRemoteKeys.end())
        return std::nullopt;
    return *found;
}

CommandPacket RemoteKeyPacket(std::uint8_t code) {
    return MakeCommandPacket('G', code, 'A', 'N');
}

} // namespace kavrelix
