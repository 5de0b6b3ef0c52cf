#pragma once

#include "model/tables/ChannelDatabase.h"
#include "model/texts/Status.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavrelix {

// The five code lists of the satellite editor, with how many entries each
// has; an entry's position is the stored code.
struct SatelliteCodeList {
    std::uint8_t SatelliteRecord::*field;
    int entries;
};
inline constexpr std::array<SatelliteCodeList, 5> kSatelliteCodeLists = {{
    {&SatelliteRecord::LNBType, 3},   // "Normal", "Universal", "LNBF"
    {&SatelliteRecord::kHz22Tone, 3}, // "None", "0 kHz", "22 kHz"
    {&SatelliteRecord::DiSEqC, 5},    // "None", "A" .. "D"
    {&SatelliteRecord::C_Ku_Band, 3}, // "None", "0/12 Volt", "0/22 kHz"
    {&SatelliteRecord::Volt_0_12, 3}, // "None", "0 Volt", "12 Volt"
}};

enum class SatelliteBox { Lnb1, Lnb2 };

// The satellite editor's boxes and rules, on one satellite.
class SatelliteEditor {
public:
    // True for a satellite of the list other than the terrestrial entry of a
    // KR 411 ST list, which is never edited.
    static bool Edits(const ChannelDatabase& tables, int item);
    // Why the satellite is not edited, when Edits() is false.
    static Status Refusal(const ChannelDatabase& tables, int item);

    // `item` counts from 0 and is one that Edits().
    SatelliteEditor(const ChannelDatabase& tables, int item);

    int item() const { return item_; }

    // The boxes as the user sees them; texts are single-byte text.
    std::string name;
    std::string position; // as stored until the box is left
    bool west = false;
    std::string lnb1, lnb2;
    // The chosen entry of each code list, in the order of kSatelliteCodeLists.
    std::array<std::optional<int>, 5> codes{};

    // The position box was left: its number as DDD.D, or, when it holds no
    // number or one past 180.0, the text as it was and the reason.
    Status leavePosition();
    // Why the position cannot be stored: a number past 180.0, which no
    // receiver holds and a record cannot show.
    std::optional<Message> positionRefusal() const;
    // A number box was left: empty means "0".
    static void LeaveNumberBox(std::string& box);

    // True for a name the receiver takes for the end of its satellite list:
    // worth a warning, though the name may still be stored.
    static bool IsPlaceholderName(std::string_view name);

    // The first LNB box that cannot be converted, if any.
    std::optional<SatelliteBox> unconvertible() const;
    // Writes the boxes over the satellite (the name cut to 12 characters,
    // the position to 6); with a box that cannot be converted or a position
    // that cannot be stored nothing changes.
    Status apply(ChannelDatabase& tables) const;

private:
    int item_;
};

} // namespace kavrelix
