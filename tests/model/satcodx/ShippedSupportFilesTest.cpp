// The support files shipped in data/satcodx, read as the import reads them.
#include "model/satcodx/FilterTables.h"
#include "model/satcodx/PositionText.h"
#include "model/satcodx/SatList.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

using namespace kavrelix;

namespace {

// The file is read in binary so any CR bytes stay in. A file that fails to open gives an empty
// string, which the emptiness assertions in each test then report.
std::string Shipped(const std::string& name) {
    std::ifstream in(std::string(KAVRELIX_SATCODX_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// getline splits on LF and the trailing CR is dropped, so CRLF and LF files give the same lines. A
// final newline produces no extra empty line, which keeps the line count equal to the table size.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool IsAscii(const std::string& text) {
    // Each char is cast to unsigned char first, because a signed char would make every byte of
    // 0x80 or above negative and so pass the check.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The check wants exactly four characters from 0-9 and A-F, so lower-case hex is refused.
bool IsUpperHexCode(const std::string& code) {
    return code.size() == 4 && std::all_of(code.begin(), code.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

bool IsLanguageCode(const std::string& code) {
    return code.size() == 3 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Degrees east, west ones negative; nothing for a position other than a
// number, the degree sign and E or W.
std::optional<double> DegreesEast(std::string_view position) {
    const std::string_view number = PositionNumber(position);
    // The number must be followed by exactly two more bytes. Of those two, only the last one, the
    // direction letter, is checked below.
    if (number.size() + 2 != position.size())
        return std::nullopt;
    double degrees = 0;
    const char* const last = number.data() + number.size();
    // from_chars must consume the whole number part. For example, "19.2" followed by W gives
    // -19.2.
    const auto [end, error] = std::from_chars(number.data(), last, degrees);
    const char direction = position.back();
    if (error != std::errc() || end != last || (direction != 'E' && direction != 'W'))
        return std::nullopt;
    return direction == 'E' ? degrees : -degrees;
}

} // namespace

// Beyond reading without overflow or leftover bytes, encoding the entries again must reproduce the
// file byte for byte.
TEST(ShippedSupportFiles, SatListOffersEachSatelliteOnceFromEastToWest) {
    const std::string text = Shipped("SatList.sat");
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    const SatListTable table = ReadSatList(bytes);
    ASSERT_FALSE(table.entries.empty());
    EXPECT_FALSE(table.beyondCapacity);
    EXPECT_EQ(table.incompleteBytes, 0u);
    // A text longer than its field's room is cut on reading, so it would not
    // come back the same.
    EXPECT_TRUE(EncodeSatList(table.entries) == bytes) << "a text past its field's room";

    std::set<std::string> addresses;
    std::optional<double> previous;
    for (const SatListEntry& entry : table.entries) {
        SCOPED_TRACE(entry.name);
        EXPECT_FALSE(entry.name.empty());
        EXPECT_FALSE(entry.address.empty());
        // insert returns false as its second value when the address is already in the set, so a
        // repeated address fails the test.
        EXPECT_TRUE(addresses.insert(entry.address).second) << entry.address << " twice";
        const std::optional<double> degrees = DegreesEast(entry.position);
        ASSERT_TRUE(degrees) << entry.position;
        if (previous) {
            // The comparison is strict, so two satellites at the same position fail just as an
            // out-of-order pair does.
            EXPECT_LT(*degrees, *previous);
        }
        previous = degrees;
    }
}

TEST(ShippedSupportFiles, EncryptionSystemsAreReadWholeAndFreeToAirLeads) {
    const std::string text = Shipped("Crypt.kve");
    EXPECT_TRUE(IsAscii(text));
    const EncryptionSystemTable table = ReadEncryptionSystems(text);
    EXPECT_FALSE(table.beyondCapacity);
    ASSERT_FALSE(table.systems.empty());
    // Free channels stay tickable when "free to air only" is cleared.
    EXPECT_TRUE(table.systems.front().lists("____"));

    const std::vector<std::string> lines = LinesOf(text);
    // The reader makes one system per line, empty lines included, so line i is compared with
    // system i.
    ASSERT_EQ(lines.size(), table.systems.size());
    std::set<std::string> codes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const EncryptionSystem& system = table.systems[i];
        EXPECT_FALSE(system.name.empty());
        // The line is rebuilt as name followed by each code, each ending in ";" and with unused
        // slots skipped. For it to match, every file line must end with ";" and contain no blanks
        // or cut texts.
        std::string line = system.name + ";";
        for (const std::string& code : system.codes) {
            if (code == EncryptionSystem::kUnusedCode)
                continue;
            EXPECT_TRUE(code == "____" || IsUpperHexCode(code)) << code;
            // The set spans all systems, so a code may appear only once in the whole file, not
            // just once per system.
            EXPECT_TRUE(codes.insert(code).second) << code << " twice";
            line += code + ";";
        }
        // A name or code the reader cut would not come back the same.
        EXPECT_EQ(line, lines[i]);
    }
}

TEST(ShippedSupportFiles, LanguagesAreReadWholeSortedAndEachCodeOnce) {
    const std::string text = Shipped("Langs.kve");
    EXPECT_TRUE(IsAscii(text));
    const ChannelLanguageTable table = ReadChannelLanguages(text);
    EXPECT_FALSE(table.beyondCapacity);
    ASSERT_FALSE(table.languages.empty());

    const std::vector<std::string> lines = LinesOf(text);
    ASSERT_EQ(lines.size(), table.languages.size());
    std::set<std::string> codes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const ChannelLanguage& language = table.languages[i];
        EXPECT_FALSE(language.name.empty());
        EXPECT_TRUE(IsLanguageCode(language.code)) << language.code;
        EXPECT_TRUE(codes.insert(language.code).second) << language.code << " twice";
        EXPECT_EQ(language.name + ";" + language.code, lines[i]);
    }
    // std::string's < compares byte by byte, so the names must be sorted with case counting.
    EXPECT_TRUE(std::is_sorted(
        table.languages.begin(), table.languages.end(),
        [](const ChannelLanguage& a, const ChannelLanguage& b) { return a.name < b.name; }));
}
