/*
 * Checks how language texts are chosen: the built-in defaults, and a LanguageFile read from a
 * profile file that overrides them key by key. It also covers placeholder filling and
 * ApplyLanguage, which loads the current language, builds the settings banner and writes the
 * language name back to the settings file. Files are written as raw bytes into a scratch folder
 * and read through a DiskFileStore, so line endings and binary bytes reach the parser unchanged.
 * Whatever is wrong with a language file, the result falls back to the defaults, the name ERROR
 * and charset 238.
 */
#include "model/app/LanguageFile.h"

#include "TempDir.h"
#include "model/app/ApplyLanguage.h"
#include "model/app/CharsetCodePages.h"
#include "model/texts/Placeholders.h"
#include "model/texts/TextKey.h"
#include "model/texts/TextTable.h"
#include "platform/DiskFileStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace kavrelix {
namespace {

// The files are real ones, in a scratch folder.
DiskFileStore disk;

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every key must match the defaults in both of its places, and the name and charset must be the
// fallback values, which is what a file that gave nothing leaves behind.
void ExpectOnlyDefaults(const LanguageFile& language) {
    for (const TextKey key : AllTextKeys()) {
        EXPECT_EQ(language.text(key), DefaultText(key)) << TextKeyName(key);
        EXPECT_EQ(language.text(key, TextPlace::Second), DefaultText(key, TextPlace::Second));
    }
    EXPECT_EQ(language.Name(), "ERROR");
    EXPECT_EQ(language.Charset(), 238);
}

TEST(LanguageFileTest, TheBuiltInTextsKeepTheirExactBytes) {
    struct Case {
        TextKey key;
        TextPlace place;
        std::string_view expected;
    };
    // Expected values are compared byte for byte, including bytes above 0x7F, and a key's second
    // place may hold different bytes from its first. The string is split after \xB3 so the
    // following a is not read as part of the hex escape.
    const Case cases[] = {
        {TextKey::SettingsBanner, TextPlace::First, "Aktualne ustawienia programu: Tuner "},
        {TextKey::SaveChangesQuestion, TextPlace::First,
         "Lista zosta\xB3"
         "a zmieniona. Zapisa\xE6 zmiany?"},
        {TextKey::PcrPid, TextPlace::First, "PCR PID"},
        {TextKey::PcrPid, TextPlace::Second, "PRC PID"},
        {TextKey::PleaseWait, TextPlace::First, "Prosz\xEA czeka\xE6\x85"},
        {TextKey::ReceiverType, TextPlace::First, "Typ tumera"},
        {TextKey::ReceiverType, TextPlace::Second, "Typ tunera"},
        {TextKey::SaveAs, TextPlace::First, "Zapisz jako \x85"},
        {TextKey::SaveAs, TextPlace::Second, "Zapisz jako \x85"},
        {TextKey::Paste, TextPlace::First, "Wklej"},
        {TextKey::Undo, TextPlace::First, "Cofnij"},
        {TextKey::Redo, TextPlace::First, "Pon\xF3w"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultText(c.key, c.place), c.expected) << TextKeyName(c.key);
    // Key names are S plus a number counted from S001 for the first key, up to S followed by the
    // key count for the last.
    EXPECT_EQ(TextKeyName(TextKey::Volt012), "S001");
    EXPECT_EQ(TextKeyName(TextKey::Paste), "S150");
    ASSERT_EQ(AllTextKeys().size(), std::size_t(kTextKeyCount));
    EXPECT_EQ(AllTextKeys().front(), TextKey::Volt012);
    EXPECT_EQ(TextKeyName(AllTextKeys().back()), "S" + std::to_string(kTextKeyCount));
}

TEST(LanguageFileTest, WhatAMessageFillsInTakesThePlaceOfItsNumber) {
    // The second argument contains %1 to show that inserted text is not scanned again.
    const std::vector<std::string> args = {"A", "B%1"};
    // %% becomes one percent sign. A placeholder with no argument, such as %3, and a percent sign
    // not followed by a digit both stay as written.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"%1 and %2", "A and B%1"},
        {"%2%1", "B%1A"},
        {"100%% %1", "100% A"},
        {"%1, %3 stays", "A, %3 stays"},
        {"% %2", "% B%1"},
        {"%x%1", "%xA"},
        // A text with no placeholder (a translation that left them out, or
        // "...na COM" before its port number) is followed by what it fills in.
        {"no place", "no placeAB%1"},
        {"100%%", "100%AB%1"},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(FillIn(text, args, PluralRule::English), filled) << text;
}

TEST(LanguageFileTest, AMissingOrDamagedFileGivesTheDefaults) {
    testing::TempDir dir;
    LanguageFile missing;
    // A missing file is not an error: Load succeeds and leaves only the defaults.
    ASSERT_TRUE(LanguageFile::Load(disk, dir.path(), "Polski", missing));
    ExpectOnlyDefaults(missing);

    // The second case is built with an explicit length of 16 so its NUL bytes stay in the string.
    // The others are an empty file, keys without an equals sign or with empty values, and a key
    // before any section.
    const std::string damaged[] = {"", std::string("\0\x01\xFF[Language\n\0=\0", 16),
                                   "[Language]\nS001\nS002=\nCharSet=\n", "Name=Outside\nS001=x\n"};
    for (const std::string& bytes : damaged) {
        WriteBytes(dir.path() / "Damaged.lng", bytes);
        LanguageFile language;
        // Load still reports success for each damaged file; the damage shows only as fallback
        // values.
        ASSERT_TRUE(LanguageFile::Load(disk, dir.path(), "Damaged", language));
        EXPECT_EQ(language.Name(), "ERROR");
        EXPECT_EQ(language.Charset(), 238);
        EXPECT_EQ(language.text(TextKey::Volt012), DefaultText(TextKey::Volt012));
    }
}

TEST(LanguageFileTest, CharsetThatIsNotAnIntegerGives238) {
    // Only a whole integer is taken: 1.5 and text give 238, while 0 is kept as a real charset, not
    // treated as missing.
    const std::pair<const char*, int> cases[] = {{"abc", 238}, {"", 238},     {"0", 0},
                                                 {"204", 204}, {" 161", 161}, {"1.5", 238}};
    for (const auto& [stored, expected] : cases) {
        const LanguageFile language(ProfileFile(std::string("[Language]\nCharSet=") + stored));
        EXPECT_EQ(language.Charset(), expected) << stored;
    }
}

TEST(LanguageFileTest, AFileWithOneTextLeavesTheOthersAtTheirDefaults) {
    testing::TempDir dir;
    const auto languages = dir.path() / "Languages";
    std::filesystem::create_directory(languages);
    // The file sets just S125, the Save text, with charset 0.
    WriteBytes(languages / "English.lng",
               "[Language]\r\nName=English\r\nCharSet=0\r\nS125=Save\r\n");
    const auto settingsPath = dir.path() / "Kavrelix.ini";
    // The settings file names Polski while the Settings object asks for English. The file's
    // Language line is expected to be rewritten in place, with COMPort untouched.
    WriteBytes(settingsPath, "[Settings]\r\nLanguage=Polski\r\nCOMPort=1\r\n");

    Settings settings;
    settings.ReceiverType = 0;
    settings.CurrentLanguage = "English";
    AppliedLanguage applied;
    ASSERT_TRUE(ApplyLanguage(disk, languages, settings, settingsPath, applied));
    EXPECT_EQ(applied.texts.text(TextKey::Save), "Save");
    for (const TextKey key : AllTextKeys()) {
        if (key != TextKey::Save) {
            EXPECT_EQ(applied.texts.text(key), DefaultText(key)) << TextKeyName(key);
        }
    }
    EXPECT_EQ(applied.LanguageCharset, 0);
    // The banner uses the default banner text, since the file gives no replacement for it.
    EXPECT_EQ(applied.banner, "Aktualne ustawienia programu: Tuner  KAVREL KR 410/411 - port COM1");
    EXPECT_EQ(ReadBytes(settingsPath), "[Settings]\r\nLanguage=English\r\nCOMPort=1\r\n");
}

TEST(LanguageFileTest, ApplyingWithoutFilesGivesTheDefaultsAndReportsAFailedWrite) {
    testing::TempDir dir;
    WriteBytes(dir.path() / "plain-file", "");
    Settings settings;
    AppliedLanguage applied;
    // LanguageCharset starts at 0 so the test can see ApplyLanguage reset it to 238.
    applied.LanguageCharset = 0;
    // The settings path runs through a plain file, so the write must fail. Even so, the texts,
    // charset and banner are still filled before that failure is returned.
    const Status status = ApplyLanguage(disk, dir.path() / "Languages", settings,
                                        dir.path() / "plain-file" / "x.ini", applied);
    EXPECT_FALSE(status);
    ExpectOnlyDefaults(applied.texts);
    EXPECT_EQ(applied.LanguageCharset, 238);
    EXPECT_EQ(applied.banner, "Aktualne ustawienia programu: Tuner  KAVREL KR 410/411 - port COM1");
}

TEST(LanguageFileTest, AKeyGivenOnceServesBothOfItsPlaces) {
    // S076 is the PcrPid key and S103 the ReceiverType key. One value from the file replaces both
    // places, even where the defaults differ.
    const LanguageFile language(ProfileFile("[Language]\nS076=PCR\nS103=Receiver"));
    EXPECT_EQ(language.text(TextKey::PcrPid, TextPlace::Second), "PCR");
    EXPECT_EQ(language.text(TextKey::ReceiverType, TextPlace::First), "Receiver");
    EXPECT_EQ(language.text(TextKey::ReceiverType, TextPlace::Second), "Receiver");
}

TEST(LanguageFileTest, CharsetsMapToTheirCodePages) {
    // Unknown charsets such as 1, 2 and -1 give 1250, the same as 238, and 0x100 + 204 gives the
    // same as 204.
    const std::pair<int, int> cases[] = {{238, 1250},         {0, 1252},   {204, 1251}, {161, 1253},
                                         {162, 1254},         {186, 1257}, {177, 1255}, {222, 874},
                                         {0x100 + 204, 1251}, {1, 1250},   {2, 1250},   {-1, 1250}};
    for (const auto& [charset, codePage] : cases)
        EXPECT_EQ(CodePageForCharset(charset), codePage) << charset;
}

} // namespace
} // namespace kavrelix
