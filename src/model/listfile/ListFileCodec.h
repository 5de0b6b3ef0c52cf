#pragma once

#include "model/tables/ChannelDatabase.h"
#include "model/texts/Status.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kavrelix {

inline constexpr std::string_view kListFileFormatName = "QZL_CHANNEL_SET";
inline constexpr std::string_view kListFileFormatVersion = "version 1.0";
inline constexpr std::string_view kListFileNotice = "Kavrelix channel list.."; // 23 characters

// The largest well-formed list file: every table full and every string item at
// its longest (255 characters). Anything larger cannot be a list.
inline constexpr std::size_t kMaxListFileSize = [] {
    constexpr std::size_t string = 256, integer = 4;
    constexpr std::size_t satellite = 6 * integer + 4 * string;
    constexpr std::size_t transponder = integer + 4 * string;
    // APID, name, section letter, PRC, TXT, VPID and ChID.
    constexpr std::size_t channel = 12 * integer + 7 * string + 1 + 8 + 4 + 3;
    return 3 * string + 4 * integer + 255 * satellite + 4000 * transponder + 8000 * channel;
}();

// The bytes of the list file that holds the four tables.
std::vector<std::uint8_t> EncodeListFile(const ChannelDatabase& db);

// Reads a list file held in `file` into `into`'s four tables and
// ListReceiverType. On failure `into` may hold a partial list and the message
// names the problem; callers load into a scratch database for that reason.
// Bytes after the last record the file declares (a count damaged by a flipped
// bit, something appended) are not read; `leftOver` says how many there are.
Status DecodeListFile(std::span<const std::uint8_t> file, ChannelDatabase& into,
                      std::size_t& leftOver);
// The same for a file that must end with its last record.
Status DecodeListFile(std::span<const std::uint8_t> file, ChannelDatabase& into);

// Why a file with bytes left over is damaged.
Message LeftOverText(std::size_t leftOver);

// True when `file` begins with the format name every list file starts with.
bool StartsLikeListFile(std::span<const std::uint8_t> file);

} // namespace kavrelix
