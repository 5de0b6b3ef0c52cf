// The import's support files: SatList.sat, Crypt.kve and Langs.kve.
#include "model/satcodx/SupportFiles.h"

#include "TempDir.h"
#include "model/satcodx/FilterTables.h"
#include "model/satcodx/SatList.h"
#include "model/texts/TextKey.h"
#include "platform/DiskFileStore.h"

#include <gtest/gtest.h>

using namespace kavrelix;

namespace {

// The files are real ones, in a scratch folder.
DiskFileStore disk;

// This is the text expected in a system's unused code slots. The counts below show 15 slots per
// system: 2 codes plus 13 fillers, or 15 fillers on an empty line.
const std::string kFiller = "####";

SatListEntry Astra() {
    return {"5\xB0"
            "E",
            "Astra", "http://listings.example/astra.txt"};
}

} // namespace

TEST(SatList, ReadsWhatItWrites) {
    EXPECT_TRUE(ReadSatList({}).entries.empty());

    // A 120-character name is cut to 100 and a 50-character address to 40. The Astra entry fits,
    // so it must come back equal.
    const std::vector<SatListEntry> entries = {
        Astra(), {"0.8\xB0W", std::string(120, 'N'), std::string(50, 'a')}};
    const std::vector<std::uint8_t> bytes = EncodeSatList(entries);
    ASSERT_EQ(bytes.size(), 2 * kSatListRecordSize);
    const SatListTable table = ReadSatList(bytes);
    ASSERT_EQ(table.entries.size(), 2u);
    EXPECT_EQ(table.entries[0], Astra());
    // Texts past their fields' room are cut to it.
    EXPECT_EQ(table.entries[1].name, std::string(100, 'N'));
    EXPECT_EQ(table.entries[1].address, std::string(40, 'a'));
    EXPECT_FALSE(table.beyondCapacity);
    EXPECT_EQ(table.incompleteBytes, 0u);

    // The list line is the position in list form, two blanks, then the name. The address is left
    // out.
    EXPECT_EQ(SatListLine(Astra()), "  5.0\xB0"
                                    "E  Astra");
}

TEST(SatList, DamagedAndOversizedFilesAreReadSafely) {
    std::vector<std::uint8_t> bytes = EncodeSatList({Astra()});
    // A length byte of 255 is capped to the position's room instead of reading past it. The 20
    // trailing bytes, too few for a record, are reported as incompleteBytes while the whole record
    // is still read.
    bytes[0] = 255; // a length past the position's room
    bytes.insert(bytes.end(), 20, 0);
    const SatListTable damaged = ReadSatList(bytes);
    ASSERT_EQ(damaged.entries.size(), 1u);
    EXPECT_EQ(damaged.entries[0].position.size(), kSatListPositionRoom);
    EXPECT_EQ(damaged.incompleteBytes, 20u);

    // One entry over kSatListCapacity is dropped, and beyondCapacity is set.
    const SatListTable big =
        ReadSatList(EncodeSatList(std::vector<SatListEntry>(kSatListCapacity + 1, Astra())));
    EXPECT_EQ(big.entries.size(), kSatListCapacity);
    EXPECT_TRUE(big.beyondCapacity);
}

TEST(SatList, SatelliteValue) {
    // The name is cut to 12 characters and the position is stored in table form. West is set by
    // the trailing W, and the empty address plays no part.
    const SatelliteRecord satellite = SatelliteValueOf({"0.8\xB0W", "Thor 5/6/7 at 0.8 West", ""});
    EXPECT_EQ(satellite.Name.view(), "Thor 5/6/7 a");
    EXPECT_EQ(satellite.Position.view(), "000.8");
    EXPECT_EQ(satellite.West, 1);
    EXPECT_EQ(satellite.LNB1, 9750);
    EXPECT_EQ(satellite.LNB2, 10600);
    EXPECT_EQ(satellite.LNBType, 1);
    EXPECT_EQ(satellite.DiSEqC, 0);
}

TEST(EncryptionSystems, Lines) {
    // There are four lines, and the empty one still makes a system with an empty name and all
    // slots filled. "0B001" is cut to four characters, the last code is read without its ";", and
    // the 35-character name is cut to 30.
    const EncryptionSystemTable table =
        ReadEncryptionSystems("Viaccess;0500;0501;\r\n"
                              "\r\n"
                              "Conax;0B001;0B00\n" // a code cut to 4, a last code without its ";"
                              + std::string(35, 'L') + ";0100;\n");
    ASSERT_EQ(table.systems.size(), 4u);
    EXPECT_FALSE(table.beyondCapacity);

    const EncryptionSystem& viaccess = table.systems[0];
    EXPECT_EQ(viaccess.name, "Viaccess");
    EXPECT_EQ(viaccess.codes[0], "0500");
    EXPECT_EQ(viaccess.codes[1], "0501");
    EXPECT_EQ(std::count(viaccess.codes.begin(), viaccess.codes.end(), kFiller), 13);
    EXPECT_TRUE(viaccess.lists("0501"));
    EXPECT_FALSE(viaccess.lists(kFiller)); // the filler never matches

    EXPECT_EQ(table.systems[1].name, "");
    EXPECT_EQ(std::count(table.systems[1].codes.begin(), table.systems[1].codes.end(), kFiller),
              15);

    EXPECT_EQ(table.systems[2].codes[0], "0B00");
    EXPECT_EQ(table.systems[2].codes[1], "0B00");
    EXPECT_EQ(table.systems[2].codes[2], kFiller);
    EXPECT_EQ(table.systems[3].name, std::string(30, 'L'));
}

// Sixteen codes are one more than a system's 15 slots. This leaves beyondCapacity unset and
// records the system's index 0 in codesBeyondCapacity instead. The 15th code, 1014, is the last
// one kept.
TEST(EncryptionSystems, BeyondCapacity) {
    std::string manyCodes = "Many;";
    for (int i = 0; i < 16; ++i)
        manyCodes += std::to_string(1000 + i) + ";";
    const EncryptionSystemTable codes = ReadEncryptionSystems(manyCodes);
    EXPECT_FALSE(codes.beyondCapacity);
    EXPECT_EQ(codes.codesBeyondCapacity, std::vector<std::size_t>{0});
    EXPECT_EQ(codes.systems.at(0).codes.back(), "1014");

    std::string manySystems;
    // The 41 lines exceed kCapacity systems. Only kCapacity are kept, and beyondCapacity is set.
    for (int i = 0; i < 41; ++i)
        manySystems += "S;0100;\n";
    const EncryptionSystemTable systems = ReadEncryptionSystems(manySystems);
    EXPECT_TRUE(systems.beyondCapacity);
    EXPECT_EQ(systems.systems.size(), EncryptionSystemTable::kCapacity);
}

TEST(ChannelLanguages, Lines) {
    // The blank after "pol" is dropped. "polish" has no ";", so it is all code and is cut to three
    // letters, and the last line is read without a newline.
    std::string text = "Polski;pol \npolish\r\nEnglish;eng";
    const ChannelLanguageTable table = ReadChannelLanguages(text);
    ASSERT_EQ(table.languages.size(), 3u);
    EXPECT_EQ(table.languages[0].name, "Polski");
    EXPECT_EQ(table.languages[0].code, "pol");
    EXPECT_EQ(table.languages[1].name, ""); // no ";": all code
    EXPECT_EQ(table.languages[1].code, "pol");
    EXPECT_EQ(table.languages[2].code, "eng");
    EXPECT_FALSE(table.beyondCapacity);

    std::string many;
    for (int i = 0; i < 201; ++i)
        many += "L;abc\n";
    const ChannelLanguageTable full = ReadChannelLanguages(many);
    EXPECT_EQ(full.languages.size(), ChannelLanguageTable::kCapacity);
    EXPECT_TRUE(full.beyondCapacity);
}

TEST(ImportSupportFiles, MissingAndOverfullFilesAreNotedAndTheRestRead) {
    // The first two folders point at the empty scratch directory. With all three files absent,
    // each one gets a SupportFileMissing note.
    kavrelix::testing::TempDir dir;
    const AppFolders folders{dir.path(), dir.path(), {}, {}, {}};
    const LoadedSupport none = LoadImportSupport(disk, folders);
    EXPECT_TRUE(none.satListMissing);
    ASSERT_EQ(none.notes.size(), 3u);
    for (const Message& note : none.notes)
        EXPECT_EQ(note.key, TextKey::SupportFileMissing);

    // Crypt.kve gets one code too many, and SatList.sat gets one stray byte past its records. Both
    // are still read, yet each gets its own note.
    std::string crypt = "Many;";
    for (int i = 0; i < 16; ++i)
        crypt += std::to_string(1000 + i) + ";";
    const std::vector<std::uint8_t> cryptBytes(crypt.begin(), crypt.end());
    ASSERT_TRUE(DiskFileStore().write(dir.file("Crypt.kve"), cryptBytes));
    std::vector<std::uint8_t> satList = EncodeSatList({Astra()});
    satList.push_back(0);
    ASSERT_TRUE(DiskFileStore().write(dir.file("SatList.sat"), satList));
    const LoadedSupport some = LoadImportSupport(disk, folders);
    EXPECT_FALSE(some.satListMissing);
    EXPECT_EQ(some.support.satList.entries.size(), 1u);
    EXPECT_EQ(some.support.systems.systems.size(), 1u);
    std::vector<std::optional<TextKey>> keys;
    for (const Message& note : some.notes)
        keys.push_back(note.key);
    // The notes come in file order: SatList.sat, then Crypt.kve, then the still-missing Langs.kve.
    EXPECT_EQ(keys, (std::vector<std::optional<TextKey>>{TextKey::SupportFileDamaged,
                                                         TextKey::SupportFileTooManyCodes,
                                                         TextKey::SupportFileMissing}));
}
