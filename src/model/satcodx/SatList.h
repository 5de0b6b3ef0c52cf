#pragma once

#include "model/tables/ChannelRecords.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kavrelix {

// One satellite the import offers: its position ("19.2\xB0E"), its name and
// the address of its listing, as SatList.sat holds them.
struct SatListEntry {
    std::string position; // up to 10 characters
    std::string name;     // up to 100
    std::string address;  // up to 40

    friend bool operator==(const SatListEntry&, const SatListEntry&) = default;
};

inline constexpr std::size_t kSatListRecordSize = 153;
inline constexpr std::size_t kSatListCapacity = 300;
// Each field is a length byte and room for this many characters.
inline constexpr std::size_t kSatListPositionRoom = 10;
inline constexpr std::size_t kSatListNameRoom = 100;
inline constexpr std::size_t kSatListAddressRoom = 40;

struct SatListTable {
    std::vector<SatListEntry> entries;
    bool beyondCapacity = false;     // entries past kSatListCapacity were left out
    std::size_t incompleteBytes = 0; // a final piece shorter than a record
};

// SatList.sat: records of 153 bytes, three length-prefixed texts each. A
// length past its field's room is read as the room.
SatListTable ReadSatList(std::span<const std::uint8_t> bytes);

// The file's bytes; each text is cut to its field's room (see the rooms above).
std::vector<std::uint8_t> EncodeSatList(const std::vector<SatListEntry>& entries);

// The dialog's line for an entry: the position lined up, two blanks, the name.
std::string SatListLine(const SatListEntry& entry);

// The satellite the import adds for an entry: its name and position, a
// universal LNB.
SatelliteRecord SatelliteValueOf(const SatListEntry& entry);

} // namespace kavrelix
