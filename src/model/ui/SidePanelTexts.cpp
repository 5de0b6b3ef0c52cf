/*
 * Turns satellite, transponder and channel records into the value texts of the side panel. Numeric
 * codes are looked up in fixed name tables, and a code outside its table gives an empty text.
 * Terrestrial transponders get a shorter set of values, with FEC and polarity left empty.
 * WidestSidePanelValues returns the same name tables plus the longest numeric forms, so the panel
 * can size its value column to fit any of them.
 */
#include "model/ui/SidePanelTexts.h"

#include "model/tables/SatellitePlace.h"
#include "model/ui/RowTexts.h"

#include <array>
#include <limits>
#include <span>
#include <string_view>

namespace kavrelix {
namespace {

template <std::size_t N>
std::string CodeName(const std::array<std::string_view, N>& names, std::uint8_t code) {
    // A code at or past N gives an empty string; for example, code 3 in kLnbTypes.
    return code < N ? std::string(names[code]) : std::string();
}

constexpr std::array<std::string_view, 3> kLnbTypes = {"Normal", "Univ.", "LNBF"};
constexpr std::array<std::string_view, 3> kTones = {"None", "0 kHz", "22 kHz"};
constexpr std::array<std::string_view, 5> kDiseqcPorts = {"None", "A", "B", "C", "D"};
constexpr std::array<std::string_view, 3> kBands = {"None", "0/12 Volt", "0/22 kHz"};
constexpr std::array<std::string_view, 3> kVolts = {"None", "0 Volt", "12 Volt"};

// "19.2\xB0" after a list-file load, "19.2" after a receiver read or an
// edit: the degree sign in the sixth character is shown, as the satellite
// row reads the same characters 1 to 5 for the number.
std::string SatelPosition(std::string_view position) {
    // An empty position is shown as zero degrees instead of being parsed.
    if (position.empty())
        return "0.0\xB0";
    std::string text = PositionDegrees(position, 0);
    // The sign is added only when the stored text has it at index 5, so each of the two forms
    // keeps its own look.
    if (position.size() >= 6 && position[5] == kDegreeSign)
        text += kDegreeSign;
    return text;
}

} // namespace

SatelliteDetails SatelliteDetailsOf(const SatelliteRecord& satellite) {
    SatelliteDetails details;
    // For example, name "Sat", position "019.2", West false gives "Sat  (19.2E)"; there is no sign
    // because the text is only five characters long.
    details.Satel = std::string(satellite.Name.shown()) + "  (" +
                    SatelPosition(satellite.Position.view()) + (satellite.West ? "W" : "E") + ")";
    details.LNB1 = std::to_string(satellite.LNB1);
    details.LNB2 = std::to_string(satellite.LNB2);
    details.LNBType = CodeName(kLnbTypes, satellite.LNBType);
    details.kHz22Tone = CodeName(kTones, satellite.kHz22Tone);
    details.DiSEqC = CodeName(kDiseqcPorts, satellite.DiSEqC);
    details.C_Ku_Band = CodeName(kBands, satellite.C_Ku_Band);
    details.Volt_0_12 = CodeName(kVolts, satellite.Volt_0_12);
    return details;
}

TransponderDetails TransponderDetailsOf(const TransponderRecord& transponder) {
    TransponderDetails details;
    // SR below 3 is a bandwidth code, as in the row texts; these return early with NrSat "DVB-T"
    // and leave FEC and Polarity empty.
    details.terrestrial = transponder.SR < 3;
    details.Freq = std::to_string(transponder.Freq);
    if (details.terrestrial) {
        details.NrSat = "DVB-T";
        details.SR = std::to_string(static_cast<std::int64_t>(transponder.SR) + 6) + "MHz";
        return details;
    }
    // The satellite index is shown counted from 1.
    details.NrSat = std::to_string(transponder.SatelliteIndex + 1);
    // FEC n is shown as n/(n+1), so 3 gives "3/4", and 0 gives "Auto".
    details.FEC = transponder.FEC == 0
                      ? std::string("Auto")
                      : std::to_string(transponder.FEC) + "/" + std::to_string(transponder.FEC + 1);
    // Any polarity value other than 1 reads "VER".
    details.Polarity = transponder.Polarity == 1 ? "HOR" : "VER";
    details.SR = std::to_string(transponder.SR);
    return details;
}

std::vector<std::string> WidestSidePanelValues() {
    // The minimum int32 is the longest decimal text of a 32-bit value, because it includes the
    // minus sign.
    std::vector<std::string> widest = {std::to_string(std::numeric_limits<std::int32_t>::min()),
                                       "255/256",
                                       "Auto",
                                       "HOR",
                                       "VER",
                                       "DVB-T",
                                       "8MHz"};
    // The spans let the five arrays of different sizes be walked in one loop.
    for (const auto& names :
         {std::span<const std::string_view>(kLnbTypes), std::span<const std::string_view>(kTones),
          std::span<const std::string_view>(kDiseqcPorts),
          std::span<const std::string_view>(kBands), std::span<const std::string_view>(kVolts)})
        widest.insert(widest.end(), names.begin(), names.end());
    return widest;
}

ChannelDetails ChannelDetailsOf(const ChannelRecord& channel) {
    // The transponder index is widened before 1 is added, so the sum cannot overflow, and it is
    // shown counted from 1.
    return {std::to_string(static_cast<std::int64_t>(channel.TransponderIndex) + 1),
            std::to_string(channel.ChID),
            std::to_string(channel.VPID),
            std::to_string(channel.APID),
            std::to_string(channel.PRC),
            std::to_string(channel.TXT)};
}

} // namespace kavrelix
