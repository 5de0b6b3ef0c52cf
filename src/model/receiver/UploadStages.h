#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kavrelix::upload {

// The five stages of a list write and the size of their records.
inline constexpr int kStageCount = 5;
inline constexpr int kSatelliteSlots = 64;
inline constexpr std::size_t kHeaderSize = 12;
inline constexpr std::size_t kLnbRecordSize = 10;         // stage 1, no header
inline constexpr std::size_t kSatelliteRecordSize = 282;  // stage 2
inline constexpr std::size_t kTransponderRecordSize = 11; // stage 3
inline constexpr std::size_t kChannelRecordSize = 30;     // stages 4 (TV) and 5 (radio)

// Stage 2 record: name at 0, position word at 17.
inline constexpr std::size_t kNameSize = 12;
inline constexpr std::size_t kPositionWordOffset = 17;

// The name of a satellite slot beyond the list's count: "New Sat", a zero byte, "no an".
inline constexpr std::string_view kPlaceholderName{"New Sat\0no an", 13};

// Stage 4 and 5 record fields.
inline constexpr std::uint16_t kSatelliteTransponderMark =
    0x0800; // TV reference to a satellite transponder
inline constexpr std::uint16_t kSatelliteIndexMask = 0x003F; // below the flags of word 12
inline constexpr std::uint8_t kRadioKind = 0x40;             // byte 14
inline constexpr std::size_t kChannelNameOffset = 17;

// Progress runs over 0..640, 128 per stage.
inline constexpr int kProgressPerStage = 128;

} // namespace kavrelix::upload
