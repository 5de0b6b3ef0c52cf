/*
 * Tests the language files shipped in the languages folder against the texts built into the
 * program. Every text key must be present and non-empty in each file. Counted words need the
 * number of forms their language's rule uses. Polski must match the built-in default texts and
 * English the built-in English ones, with the same placeholders. The language menu lists both
 * files with their charsets, 16 by 16 bitmap flags and the checked entry.
 */
#include "model/app/CharsetCodePages.h"
#include "model/app/LanguageFile.h"
#include "model/app/LanguageMenu.h"
#include "model/texts/Placeholders.h"
#include "model/texts/TextKey.h"
#include "model/texts/TextTable.h"
#include "platform/DiskFileStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string_view>

namespace kavrelix {
namespace {

// The files are real ones, in a scratch folder.
DiskFileStore disk;

// The folder comes from the build as a macro, so the tests read the files that ship.
const std::filesystem::path kLanguages = KAVRELIX_LANGUAGES_DIR;

TEST(ShippedLanguagesTest, EveryKeyIsInBothFiles) {
    for (const char* name : {"Polski", "English"}) {
        ProfileFile profile;
        ASSERT_TRUE(ProfileFile::Load(disk, kLanguages / (std::string(name) + ".lng"), profile));
        // An empty file would make every lookup fail in the same way, so this is checked first
        // with a clearer message.
        ASSERT_FALSE(profile.bytes().empty()) << name;
        for (const TextKey key : AllTextKeys()) {
            const std::optional<std::string> text = profile.value("Language", TextKeyName(key));
            ASSERT_TRUE(text.has_value()) << name << " lacks " << TextKeyName(key);
            EXPECT_FALSE(text->empty()) << name << " " << TextKeyName(key);
        }
    }
}

// Every counted word of a shipped language has the forms its rule has:
// Polish three, English two.
TEST(ShippedLanguagesTest, CountedWordsHaveTheirLanguagesForms) {
    for (const auto& [name, forms] : {std::pair{"Polski", 3u}, std::pair{"English", 2u}}) {
        LanguageFile language;
        ASSERT_TRUE(LanguageFile::Load(disk, kLanguages, name, language));
        int blocks = 0;
        for (const TextKey key : AllTextKeys())
            for (const TextPiece& piece : PlaceholderPieces(language.text(key), 9)) {
                if (piece.forms.empty())
                    continue;
                ++blocks;
                EXPECT_EQ(piece.forms.size(), forms) << name << " " << TextKeyName(key);
            }
        // Requiring more than 20 blocks stops the forms check from passing just because nothing
        // was found.
        EXPECT_GT(blocks, 20) << name;
    }
}

TEST(ShippedLanguagesTest, PolskiGivesExactlyTheBuiltInTexts) {
    LanguageFile polski;
    ASSERT_TRUE(LanguageFile::Load(disk, kLanguages, "Polski", polski));
    for (const TextKey key : AllTextKeys())
        EXPECT_EQ(polski.text(key), DefaultText(key)) << TextKeyName(key);
    // Charset 238 is the one the menu test maps to code page 1250.
    EXPECT_EQ(polski.Charset(), 238);
    EXPECT_EQ(polski.Locale(), "pl");
    EXPECT_EQ(LanguageFile().Locale(), "pl"); // the built-in texts are Polish
}

// The placeholders a text fills in, as a set: "%1 of %2" gives {1, 2}.
std::set<char> Placeholders(std::string_view text) {
    std::set<char> numbers;
    for (std::size_t at = text.find('%'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('%', at + 2))
        if (text[at + 1] >= '1' && text[at + 1] <= '9')
            numbers.insert(text[at + 1]);
    return numbers;
}

TEST(ShippedLanguagesTest, EnglishGivesEveryBuiltInTextWithTheSamePlaceholders) {
    LanguageFile english;
    ASSERT_TRUE(LanguageFile::Load(disk, kLanguages, "English", english));
    for (const TextKey key : AllTextKeys()) {
        const std::string_view builtIn = BuiltInEnglish(key);
        EXPECT_EQ(english.text(key), builtIn) << TextKeyName(key);
        // A translation may reorder the placeholders, but it must use the same numbers as the
        // default text.
        EXPECT_EQ(Placeholders(DefaultText(key)), Placeholders(builtIn)) << TextKeyName(key);
    }
}

TEST(ShippedLanguagesTest, TheMenuListsBothWithFlagsAndChecksTheCurrentOne) {
    const std::vector<LanguageMenuItem> items = BuildLanguageMenu(disk, {kLanguages});
    // The menu lists English before Polski, one item per shipped file.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].caption, "English");
    EXPECT_EQ(CodePageForCharset(items[0].charset), 1252);
    EXPECT_EQ(items[1].caption, "Polski");
    EXPECT_EQ(CodePageForCharset(items[1].charset), 1250);
    for (const LanguageMenuItem& item : items) {
        // CheckedLanguageItem returns the index of the item whose base name is given, so each item
        // checks itself.
        EXPECT_EQ(CheckedLanguageItem(items, item.baseName), &item - items.data());
        ASSERT_TRUE(item.flag) << item.baseName;
        std::ifstream flag(*item.flag, std::ios::binary);
        char header[26] = {};
        flag.read(header, sizeof header);
        // These are BMP header checks. "BM" is the signature, and the low bytes of the
        // little-endian width and height at offsets 18 and 22 must both be 16.
        EXPECT_EQ(std::string(header, 2), "BM");
        EXPECT_EQ(header[18], 16); // width
        EXPECT_EQ(header[22], 16); // height
    }
}

TEST(ShippedLanguagesTest, EnglishKeepsTheBlankAfterTheReceiverLabel) {
    LanguageFile english;
    ASSERT_TRUE(LanguageFile::Load(disk, kLanguages, "English", english));
    // The banner text has to end in a blank, or the receiver name would run into the label.
    EXPECT_EQ(english.text(TextKey::SettingsBanner).back(), ' ');
    EXPECT_EQ(english.text(TextKey::Save), "Save");
    // Charset 0 is the one the menu test maps to code page 1252.
    EXPECT_EQ(english.Charset(), 0);
    EXPECT_EQ(english.Locale(), "en");
}

} // namespace
} // namespace kavrelix
