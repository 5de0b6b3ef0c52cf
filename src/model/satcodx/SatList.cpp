/*
 * Reads and writes SatList.sat as fixed 153-byte records of three length-prefixed fields. It also
 * derives from an entry its dialog line and the satellite record the import adds. The field
 * offsets follow from the rooms, and a static check ties their sum to the record size.
 */
#include "model/satcodx/SatList.h"

#include "model/satcodx/PositionText.h"

#include <algorithm>

namespace kavrelix {
namespace {

constexpr std::size_t kPositionAt = 0;
// Offsets: position at 0, name at 11, address at 112, and the address field ends at byte 153.
constexpr std::size_t kNameAt = kPositionAt + 1 + kSatListPositionRoom;
constexpr std::size_t kAddressAt = kNameAt + 1 + kSatListNameRoom;
static_assert(kAddressAt + 1 + kSatListAddressRoom == kSatListRecordSize);

std::string FieldAt(std::span<const std::uint8_t> record, std::size_t at, std::size_t room) {
    // Clamping a damaged length byte to the room keeps the read inside the field and the record.
    const std::size_t length = std::min<std::size_t>(record[at], room);
    const auto first = record.begin() + static_cast<std::ptrdiff_t>(at + 1);
    return std::string(first, first + static_cast<std::ptrdiff_t>(length));
}

void PutField(std::span<std::uint8_t> record, std::size_t at, std::size_t room,
              const std::string& text) {
    const std::size_t length = std::min(text.size(), room);
    // Text past the room is dropped, and the bytes after the text stay zero from the buffer's
    // initial fill.
    record[at] = static_cast<std::uint8_t>(length);
    std::copy_n(text.begin(), length, record.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

} // namespace

SatListTable ReadSatList(std::span<const std::uint8_t> bytes) {
    SatListTable table;
    const std::size_t records = bytes.size() / kSatListRecordSize;
    table.incompleteBytes = bytes.size() % kSatListRecordSize;
    // Only the first kSatListCapacity records are read; the rest are flagged, not kept.
    table.beyondCapacity = records > kSatListCapacity;
    for (std::size_t i = 0; i < std::min(records, kSatListCapacity); ++i) {
        const auto record = bytes.subspan(i * kSatListRecordSize, kSatListRecordSize);
        table.entries.push_back({FieldAt(record, kPositionAt, kSatListPositionRoom),
                                 FieldAt(record, kNameAt, kSatListNameRoom),
                                 FieldAt(record, kAddressAt, kSatListAddressRoom)});
    }
    return table;
}

std::vector<std::uint8_t> EncodeSatList(const std::vector<SatListEntry>& entries) {
    std::vector<std::uint8_t> bytes(entries.size() * kSatListRecordSize, 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto record = std::span(bytes).subspan(i * kSatListRecordSize, kSatListRecordSize);
        PutField(record, kPositionAt, kSatListPositionRoom, entries[i].position);
        PutField(record, kNameAt, kSatListNameRoom, entries[i].name);
        PutField(record, kAddressAt, kSatListAddressRoom, entries[i].address);
    }
    return bytes;
}

std::string SatListLine(const SatListEntry& entry) {
    return FormatPositionForList(entry.position) + "  " + entry.name;
}

SatelliteRecord SatelliteValueOf(const SatListEntry& entry) {
    SatelliteRecord satellite;
    satellite.Name.assign(entry.name);
    // Stored without degree sign or direction and zero-padded: "19.2\xB0E" gives "019.2" with West
    // 0, the form findOrAddSatellite compares against.
    satellite.Position.assign(FormatPositionForTable(PositionNumber(entry.position)));
    satellite.West = PositionIsWest(entry.position) ? 1 : 0;
    satellite.LNB1 = 9750;
    satellite.LNB2 = 10600;
    satellite.LNBType = 1;
    return satellite;
}

} // namespace kavrelix
