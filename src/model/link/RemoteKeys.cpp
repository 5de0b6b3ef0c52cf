#include "RemoteKeys.h"

#include <algorithm>
#include <charconv>

namespace kavrelix {

const std::array<RemoteKey, 32> kRemoteKeys = {{
    {"Im00", "MUTE"},    {"Im01", "TEXT"},     {"Im02", "CH (+)"}, {"Im03", "EXIT"},
    {"Im04", "SAT/TV"},  {"Im05", "VOL (+)"},  {"Im06", "OK"},     {"Im07", "VOL (-)"},
    {"Im08", "RECALL"},  {"Im09", "PAUSE"},    {"Im0A", "CH (-)"}, {"Im0B", "UHF"},
    {"Im0C", "FAV (-)"}, {"Im0D", "FAV (+)"},  {"Im0E", "0"},      {"Im0F", "9"},
    {"Im10", "8"},       {"Im11", "7"},        {"Im12", "6"},      {"Im13", "5"},
    {"Im14", "4"},       {"Im15", "3"},        {"Im16", "2"},      {"Im17", "1"},
    {"Im18", "POWER"},   {"Im19", "TV/RADIO"}, {"Im1A", "AUDIO"},  {"Im1B", "INFO"},
    {"Im1C", "FAV"},     {"Im1D", "MENU"},     {"Im1E", "EPG"},    {"Im1F", "P/N/S"},
}};

std::uint8_t RemoteKey::code() const {
    unsigned value = 0;
    std::from_chars(area.data() + 2, area.data() + 4, value, 16);
    return static_cast<std::uint8_t>(value);
}

std::optional<RemoteKey> FindRemoteKey(std::string_view hint) {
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
