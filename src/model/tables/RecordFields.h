/*
 * Lists the named fields of each record kind as member pointers held in a variant of the four
 * member types records use, so a name-keyed reader or writer can loop over one table and dispatch
 * on the variant's alternative. Reserved bytes are not listed, so such formats neither read nor
 * write them. Names equal the member names, and the channel flags appear in the same order as
 * kChannelFlagMembers.
 */
#pragma once

#include "model/tables/ChannelRecords.h"

#include <array>
#include <string_view>
#include <variant>

namespace kavrelix {

// Every field of a record with its name, so that readers and writers of
// name-keyed formats walk one list instead of spelling the fields out again.
template <class Record>
using FieldMember = std::variant<std::uint8_t Record::*, std::int32_t Record::*,
                                 ShortString<12> Record::*, ShortString<6> Record::*>;

// Pairs a field's name with a pointer to the member that holds it; the variant alternative tells
// how wide the member is.
template <class Record> struct RecordField {
    std::string_view name;
    FieldMember<Record> member;
};

// The array size is spelled out: a size larger than the entries would leave trailing entries with
// an empty name and a null member pointer.
inline const std::array<RecordField<SatelliteRecord>, 10> kSatelliteFields = {{
    {"Name", &SatelliteRecord::Name},
    {"Position", &SatelliteRecord::Position},
    {"West", &SatelliteRecord::West},
    {"LNB1", &SatelliteRecord::LNB1},
    {"LNB2", &SatelliteRecord::LNB2},
    {"LNBType", &SatelliteRecord::LNBType},
    {"kHz22Tone", &SatelliteRecord::kHz22Tone},
    {"DiSEqC", &SatelliteRecord::DiSEqC},
    {"C_Ku_Band", &SatelliteRecord::C_Ku_Band},
    {"Volt_0_12", &SatelliteRecord::Volt_0_12},
}};

// Five of the transponder's seven members; Reserved2 and Reserved9 are left out.
inline const std::array<RecordField<TransponderRecord>, 5> kTransponderFields = {{
    {"SatelliteIndex", &TransponderRecord::SatelliteIndex},
    {"FEC", &TransponderRecord::FEC},
    {"Freq", &TransponderRecord::Freq},
    {"Polarity", &TransponderRecord::Polarity},
    {"SR", &TransponderRecord::SR},
}};

// Eighteen entries: every channel member except Reserved23 and Reserved49.
inline const std::array<RecordField<ChannelRecord>, 18> kChannelFields = {{
    {"Nazwa", &ChannelRecord::Nazwa},
    {"Fashion", &ChannelRecord::Fashion},
    {"FAV", &ChannelRecord::FAV},
    {"Kids", &ChannelRecord::Kids},
    {"Locked", &ChannelRecord::Locked},
    {"Movies", &ChannelRecord::Movies},
    {"Music", &ChannelRecord::Music},
    {"News", &ChannelRecord::News},
    {"Science", &ChannelRecord::Science},
    {"Scrambled", &ChannelRecord::Scrambled},
    {"Sports", &ChannelRecord::Sports},
    {"TransponderIndex", &ChannelRecord::TransponderIndex},
    {"VPID", &ChannelRecord::VPID},
    {"APID", &ChannelRecord::APID},
    {"PRC", &ChannelRecord::PRC},
    {"TXT", &ChannelRecord::TXT},
    {"ChID", &ChannelRecord::ChID},
    {"Mark", &ChannelRecord::Mark},
}};

} // namespace kavrelix
