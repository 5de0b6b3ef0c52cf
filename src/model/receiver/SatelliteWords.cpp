/*
 * Packs a satellite's position and LNB settings into the two 16-bit words that the image and the
 * upload stages use, and unpacks them. The LNB word is built from a table of code groups: each
 * field's small code selects one bit pattern under its group's mask. Reading compares the masked
 * word with those patterns.
 */
#include "model/receiver/SatelliteWords.h"

#include "model/texts/IntegerText.h"

#include <array>
#include <string>

namespace kavrelix {
namespace {

// A field whose codes 0 to values.size() - 1 are the given values of `mask`.
struct CodeGroup {
    std::uint8_t SatelliteRecord::*field;
    std::uint16_t mask;
    std::array<std::uint16_t, 5> values;
    std::uint8_t codeCount;
};

// Example: DiSEqC code 2 writes 0x6 and tone code 1 writes 0x40; with LNBType 1 the word is 0x47.
constexpr std::array<CodeGroup, 4> kCodeGroups{{
    {&SatelliteRecord::DiSEqC, 0x000E, {0x0, 0x2, 0x6, 0xA, 0xE}, 5},
    {&SatelliteRecord::kHz22Tone, 0x00C0, {0x00, 0x40, 0xC0}, 3},
    {&SatelliteRecord::Volt_0_12, 0x0300, {0x000, 0x100, 0x300}, 3},
    {&SatelliteRecord::C_Ku_Band, 0x6000, {0x0000, 0x2000, 0x4000}, 3},
}};

constexpr std::uint8_t kLnbTypeCodes = 3;
constexpr std::uint16_t kWestBit = 0x8000;
constexpr std::uint16_t kTenthsMask = 0x7FFF;

} // namespace

std::uint16_t LnbFlagsWord(const SatelliteRecord& satellite) {
    std::uint16_t word = satellite.LNBType < kLnbTypeCodes ? satellite.LNBType : 0;
    for (const CodeGroup& group : kCodeGroups) {
        const std::uint8_t code = satellite.*group.field;
        if (code < group.codeCount)
            word |= group.values[code];
    }
    return word;
}

void SetLnbCodes(SatelliteRecord& satellite, std::uint16_t word) {
    // Only bit 0 is read back, so an LNBType of 2, written as bit 1, returns as 0.
    satellite.LNBType = word & 0x0001;
    for (const CodeGroup& group : kCodeGroups) {
        satellite.*group.field = 0;
        for (std::uint8_t code = 1; code < group.codeCount; ++code)
            if ((word & group.mask) == group.values[code])
                satellite.*group.field = code;
    }
}

std::uint16_t PositionWord(const SatelliteRecord& satellite) {
    const std::string_view text = satellite.Position.view();
    const std::int32_t degrees = ParseInteger(text.substr(0, 3)).value_or(0);
    const int tenth = text.size() > 4 && text[4] >= '0' && text[4] <= '9' ? text[4] - '0' : 0;
    // Example: "019.2" gives 19 × 10 + 2 = 192 (0x00C0), and West makes it 0x80C0.
    auto word = static_cast<std::uint16_t>((10 * degrees + tenth) & kTenthsMask);
    if (satellite.West == 1)
        word |= kWestBit;
    return word;
}

void SetPositionFromWord(SatelliteRecord& satellite, std::uint16_t word) {
    satellite.West = (word & kWestBit) ? 1 : 0;
    const int tenths = word & kTenthsMask;
    // 192 gives "019.2" and 1800 gives "180.0".
    std::string degrees = std::to_string(tenths / 10);
    if (degrees.size() < 3)
        degrees.insert(0, 3 - degrees.size(), '0');
    satellite.Position.assign(degrees + "." + std::to_string(tenths % 10));
}

} // namespace kavrelix
