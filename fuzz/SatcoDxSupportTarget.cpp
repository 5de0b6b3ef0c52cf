// The import's three support files, each reader given the same bytes:
// SatList.sat, Crypt.kve and Langs.kve.
#include "FuzzTarget.h"
#include "model/satcodx/FilterTables.h"
#include "model/satcodx/SatList.h"

using namespace kavrelix;
using fuzz::Require;

namespace {

// Reads the bytes as SatList.sat and requires that the table and each entry's three texts fit
// their rooms. It then requires that writing the entries out and reading them back gives equal
// entries.
void ReadSatListFile(std::span<const std::uint8_t> bytes) {
    const SatListTable table = ReadSatList(bytes);
    Require(table.entries.size() <= kSatListCapacity, "SatList.sat stays within its capacity");
    for (const SatListEntry& entry : table.entries) {
        Require(entry.position.size() <= kSatListPositionRoom &&
                    entry.name.size() <= kSatListNameRoom &&
                    entry.address.size() <= kSatListAddressRoom,
                "SatList.sat texts stay within their rooms");
        // Each accepted entry is also turned into its line and its satellite value, so both
        // conversions run on whatever the reader let through; their results are not checked.
        SatListLine(entry);
        SatelliteValueOf(entry);
    }
    Require(ReadSatList(EncodeSatList(table.entries)).entries == table.entries,
            "SatList.sat entries written again read the same");
}

void ReadCryptFile(std::string_view text) {
    const EncryptionSystemTable table = ReadEncryptionSystems(text);
    Require(table.systems.size() <= EncryptionSystemTable::kCapacity,
            "Crypt.kve stays within its capacity");
    // Any index listed in codesBeyondCapacity must name a system the table actually holds.
    for (const std::size_t index : table.codesBeyondCapacity)
        Require(index < table.systems.size(), "a system with codes left out is in the table");
}

void ReadLangsFile(std::string_view text) {
    const ChannelLanguageTable table = ReadChannelLanguages(text);
    Require(table.languages.size() <= ChannelLanguageTable::kCapacity,
            "Langs.kve stays within its capacity");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The same bytes feed all three readers: as a byte span for SatList.sat and as text for the
    // two .kve files.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadSatListFile({data, size});
    ReadCryptFile(text);
    ReadLangsFile(text);
    return 0;
}
