/*
 * Maps each compared field to its keyword for data written for programs and to its label in the
 * program's texts, through one table indexed by the enum's value, with one exception for a
 * satellite's name.
 */
#include "model/compare/ComparedField.h"

#include "model/texts/TextKey.h"

namespace kavrelix {
namespace {

struct FieldWords {
    std::string_view keyword;
    TextKey label;
};

// Entries follow the order of ComparedField, because both lookups index this array by the enum's
// value; reordering either one shifts every keyword and label after the change.
constexpr std::array<FieldWords, kComparedFieldCount> kFieldWords = {{
    {"name", TextKey::ChannelName},
    {"videoPid", TextKey::VideoPid},
    {"audioPid", TextKey::AudioPid},
    {"pcrPid", TextKey::PcrPid},
    {"teletextPid", TextKey::TxtPid},
    {"flags", TextKey::DiffFieldFlags},
    {"frequency", TextKey::Frequency},
    {"symbolRate", TextKey::SymbolRate},
    {"fec", TextKey::Fec},
    {"lnb1", TextKey::Lnb1},
    {"lnb2", TextKey::Lnb2},
    {"lnbType", TextKey::LnbType},
    {"tone22kHz", TextKey::Tone22kHz},
    {"diseqc", TextKey::DiSEqC},
    {"band", TextKey::Band},
    {"volt012", TextKey::Volt012},
    {"place", TextKey::DiffFieldPlace},
}};

} // namespace

std::string_view FieldKeyword(ComparedField field) {
    return kFieldWords[static_cast<std::size_t>(field)].keyword;
}

// Name is the only field whose label depends on the table: satellites get their own name label,
// and every other table the channel-name label from the array.
TextKey FieldLabel(ComparedTable table, ComparedField field) {
    if (field == ComparedField::Name && table == ComparedTable::Satellites)
        return TextKey::SatelliteName;
    return kFieldWords[static_cast<std::size_t>(field)].label;
}

} // namespace kavrelix
