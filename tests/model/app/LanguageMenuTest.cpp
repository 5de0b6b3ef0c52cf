/*
 * Checks BuildLanguageMenu, which scans a list of folders for language files and returns one item
 * per language. Each item has its base name, the caption and charset read from the file, and an
 * optional flag bitmap with its index among flagged items. CheckedLanguageItem then finds the item
 * whose caption is the current language. Folders earlier in the list take precedence, missing
 * folders are skipped, and items come out ordered by base name.
 */
#include "model/app/LanguageMenu.h"

#include "TempDir.h"
#include "platform/DiskFileStore.h"

#include <fstream>
#include <gtest/gtest.h>

namespace kavrelix {
namespace {

// The files are real ones, in a scratch folder.
DiskFileStore disk;

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(LanguageMenuTest, ListsEveryLanguageFileWithItsCaptionAndFlag) {
    testing::TempDir dir;
    // Only four of these count: .LNG matches regardless of case, while .lngx, a file named just
    // .lng and a folder named Folder.lng are skipped.
    WriteBytes(dir.path() / "German.lng", "[Language]\nName=Deutsch\nCharSet=0\n");
    WriteBytes(dir.path() / "Polski.lng", "[Language]\nName=Polski\n");
    WriteBytes(dir.path() / "Polski.bmp", "BM");
    // An empty file still gives an item, with the fallback caption and charset. Its base name
    // comes from BaseName cutting four characters at the first dot, so Pol.ski.lng becomes
    // Pol.lng.
    WriteBytes(dir.path() / "Pol.ski.lng", "");
    WriteBytes(dir.path() / "UPPER.LNG", "[language]\nname=Upper\n");
    // The flag is looked up under the base name as spelled, so Upper.bmp is not taken as the flag
    // for UPPER.LNG here.
    WriteBytes(dir.path() / "Upper.bmp", "BM");
    WriteBytes(dir.path() / "notes.lngx", "[Language]\nName=Not a language\n");
    WriteBytes(dir.path() / ".lng", "[Language]\nName=Not a language\n");
    std::filesystem::create_directory(dir.path() / "Folder.lng");

    const std::vector<LanguageMenuItem> items = BuildLanguageMenu(disk, {dir.path()});
    ASSERT_EQ(items.size(), 4u);
    struct Expected {
        const char* baseName;
        const char* caption;
        int charset;
        std::optional<std::size_t> flagIndex;
    };
    // Pol.lng sorts before Polski because a dot comes before s. The flag index counts only items
    // with a flag, so Polski, the one flagged item, gets 0.
    const Expected expected[] = {{"German", "Deutsch", 0, std::nullopt},
                                 {"Pol.lng", "ERROR", 238, std::nullopt},
                                 {"Polski", "Polski", 238, 0},
                                 {"UPPER", "Upper", 238, std::nullopt}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].baseName, expected[i].baseName);
        EXPECT_EQ(items[i].caption, expected[i].caption);
        EXPECT_EQ(items[i].charset, expected[i].charset);
        EXPECT_EQ(items[i].flagIndex, expected[i].flagIndex) << items[i].baseName;
        EXPECT_EQ(items[i].flag.has_value(), expected[i].flagIndex.has_value());
    }
    EXPECT_EQ(items[2].flag, dir.path() / "Polski.bmp");
}

// The user's folder comes before the installed one: its Polski.lng replaces
// the installed file (flag and all), and its German joins the installed English.
TEST(LanguageMenuTest, ALanguageOfTheUsersOwnJoinsOrReplacesTheInstalledOnes) {
    testing::TempDir dir;
    const std::filesystem::path user = dir.path() / "user";
    const std::filesystem::path installed = dir.path() / "installed";
    std::filesystem::create_directories(user);
    std::filesystem::create_directories(installed);
    WriteBytes(user / "Polski.lng", "[Language]\nName=Polski (mine)\n");
    WriteBytes(user / "German.lng", "[Language]\nName=Deutsch\n");
    WriteBytes(user / "German.bmp", "BM");
    WriteBytes(installed / "Polski.lng", "[Language]\nName=Polski\n");
    WriteBytes(installed / "Polski.bmp", "BM");
    WriteBytes(installed / "English.lng", "[Language]\nName=English\n");
    WriteBytes(installed / "English.bmp", "BM");

    // The missing middle folder is skipped without an error.
    const std::vector<LanguageMenuItem> items =
        BuildLanguageMenu(disk, {user, dir.path() / "not-there", installed});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].caption, "English");
    EXPECT_EQ(items[0].flag, installed / "English.bmp");
    EXPECT_EQ(items[1].caption, "Deutsch");
    EXPECT_EQ(items[1].flag, user / "German.bmp");
    // The user's Polski replaces the installed one wholesale, so the installed Polski.bmp is not
    // used and the item has no flag.
    EXPECT_EQ(items[2].caption, "Polski (mine)");
    EXPECT_EQ(items[2].flag, std::nullopt);
    // English holds flag index 0 and German 1; Polski has none, so indexes number the flagged
    // items in menu order.
    EXPECT_EQ(items[1].flagIndex, 1u);
}

TEST(LanguageMenuTest, ChecksTheItemWhoseCaptionIsTheCurrentLanguage) {
    // The fields are base name, caption, charset, flag and flag index.
    const std::vector<LanguageMenuItem> items = {{"German", "Deutsch", 0, {}, {}},
                                                 {"English", "English", 0, {}, 0}};
    EXPECT_EQ(CheckedLanguageItem(items, "English"), 1u);
    // Matching is by caption, not base name, and is exact in case: German matches no caption, and
    // neither does english.
    EXPECT_EQ(CheckedLanguageItem(items, "German"), std::nullopt);
    EXPECT_EQ(CheckedLanguageItem(items, "english"), std::nullopt);
    EXPECT_EQ(CheckedLanguageItem({}, "Polski"), std::nullopt);
}

TEST(LanguageMenuTest, NoFolderGivesAnEmptyMenu) {
    testing::TempDir dir;
    EXPECT_TRUE(BuildLanguageMenu(disk, {dir.path() / "Languages"}).empty());
}

} // namespace
} // namespace kavrelix
