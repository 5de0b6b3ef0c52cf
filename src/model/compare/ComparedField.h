#pragma once

#include "model/texts/TextKeyFwd.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

namespace kavrelix {

// The tables of a list, as a comparison walks them.
enum class ComparedTable : std::uint8_t { Satellites, Transponders, Tv, Radio };
inline constexpr std::array kComparedTables = {ComparedTable::Satellites,
                                               ComparedTable::Transponders, ComparedTable::Tv,
                                               ComparedTable::Radio};

// What may differ between two records that are the same record of two lists.
// A channel also reports its transponder's tuning, and Place when it moved
// besides.
enum class ComparedField : std::uint8_t {
    Name,
    VideoPid,
    AudioPid,
    PcrPid,
    TeletextPid,
    Flags,
    Frequency, // the exact frequency, within the tolerance that pairs them
    SymbolRate,
    Fec,
    Lnb1,
    Lnb2,
    LnbType,
    Tone22kHz,
    DiSEqC,
    Band,
    Volt012,
    Place, // another place in its list
};
inline constexpr std::size_t kComparedFieldCount = 17;
using ChangedFields = std::bitset<kComparedFieldCount>;

inline bool Has(const ChangedFields& fields, ComparedField field) {
    return fields.test(static_cast<std::size_t>(field));
}

// The field's name in data written for programs ("videoPid").
std::string_view FieldKeyword(ComparedField field);
// The field's label in the program's texts; a name is the channel's or the satellite's.
TextKey FieldLabel(ComparedTable table, ComparedField field);

} // namespace kavrelix
