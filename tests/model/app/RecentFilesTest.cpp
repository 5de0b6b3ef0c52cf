/*
 * Tests the recent-files list. RememberFile puts a normalised, absolute path first, drops any
 * other spelling of the same file and keeps eight entries. It refuses paths the settings file
 * could not store. DropIfMissing prunes an entry only when its file is gone. WriteRecentFiles and
 * ReadRecentFiles carry the list through the settings file beside its other sections, and
 * RecentFileMenuText builds the numbered caption for the menu.
 */
#include "model/app/RecentFiles.h"

#include "TempDir.h"
#include "model/app/Settings.h"
#include "platform/DiskFileStore.h"

#include <fstream>
#include <gtest/gtest.h>

namespace kavrelix {
namespace {

// The files are real ones, in a scratch folder.
DiskFileStore disk;

TEST(RecentFilesTest, RememberingPutsTheFileFirstOnceAndKeepsEight) {
    RecentFileList files;
    for (const char* name : {"/l/1.cch", "/l/2.cch", "/l/3.cch"})
        RememberFile(files, name);
    // Each new name goes in front, so three calls give the newest first.
    EXPECT_EQ(files, (RecentFileList{"/l/3.cch", "/l/2.cch", "/l/1.cch"}));

    // The same file under another spelling moves up instead of coming twice.
    RememberFile(files, "/l/x/../1.cch");
    // "/l/x/../1.cch" normalises to "/l/1.cch" and moves it to the front (1, 3, 2). This line then
    // brings 3 back on top (3, 1, 2).
    RememberFile(files, "/l/./3.cch");
    EXPECT_EQ(files, (RecentFileList{"/l/3.cch", "/l/1.cch", "/l/2.cch"}));

    // Seven more names make ten, and only the newest eight are kept. Here 10 down to 4 are
    // followed by 3, so 1 and 2 drop off the end.
    for (int i = 4; i <= 10; ++i)
        RememberFile(files, "/l/" + std::to_string(i) + ".cch");
    EXPECT_EQ(files, (RecentFileList{"/l/10.cch", "/l/9.cch", "/l/8.cch", "/l/7.cch", "/l/6.cch",
                                     "/l/5.cch", "/l/4.cch", "/l/3.cch"}));
}

TEST(RecentFilesTest, ARelativePathIsRememberedAbsolute) {
    RecentFileList files;
    // The relative path is resolved against the working directory and its ".." is removed, giving
    // <cwd>/sample.cch.
    RememberFile(files, "lists/../sample.cch");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], (std::filesystem::current_path() / "sample.cch").string());
}

TEST(RecentFilesTest, APathTheSettingsCannotHoldIsNotRemembered) {
    RecentFileList files{"/l/kept.cch"};
    // The leading slash makes this one character longer than a profile value may be.
    const std::string tooLong = "/" + std::string(ProfileFile::kMaxValueLength, 'a');
    // An empty path, one with LF or CR in it, and the overlong one are each ignored, so the
    // earlier entry stays alone.
    for (const std::string& path :
         {std::string(), std::string("/l/two\nlines.cch"), std::string("/l/cr\r.cch"), tooLong})
        RememberFile(files, path);
    EXPECT_EQ(files, RecentFileList{"/l/kept.cch"});
}

TEST(RecentFilesTest, OnlyAMissingFileIsDropped) {
    testing::TempDir dir;
    const std::string present = dir.file("present.cch");
    std::ofstream(present) << "x";
    const std::string missing = dir.file("missing.cch");
    RecentFileList files{missing, present};

    // DropIfMissing returns true only when it removed the entry because the file does not exist.
    // Calling it again for a path no longer listed gives false.
    EXPECT_FALSE(DropIfMissing(files, present));
    EXPECT_TRUE(DropIfMissing(files, missing));
    EXPECT_EQ(files, RecentFileList{present});
    EXPECT_FALSE(DropIfMissing(files, missing));
}

TEST(RecentFilesTest, WrittenAndReadBackThroughTheSettingsFile) {
    testing::TempDir dir;
    const auto path = dir.path() / kSettingsFileName;
    // The Language key is already in the file and must still be there after the recent files are
    // written.
    std::ofstream(path) << "[Settings]\nLanguage=English\n";
    // Blanks and quotes at the ends of a name survive the profile's trimming.
    const RecentFileList files{"/l/ lead.cch", "/l/trail.cch ", "/l/\"quoted\"", "/l/a&b.cch"};
    ASSERT_TRUE(WriteRecentFiles(disk, path, files));

    ProfileFile file;
    ASSERT_TRUE(ProfileFile::Load(disk, path, file));
    EXPECT_EQ(file.value(kSettingsSection, "Language", ""), "English");
    // With four names, the remaining slots up to File8 are still written, with empty values. The
    // "?" default shows the key exists.
    EXPECT_EQ(file.value(kRecentFilesSection, "File8", "?"), "");
    EXPECT_EQ(ReadSettings(file).RecentFiles, files);

    // A shorter list replaces the longer one completely. The empty slots are not read back as
    // entries.
    ASSERT_TRUE(WriteRecentFiles(disk, path, {"/l/only.cch"}));
    ASSERT_TRUE(ProfileFile::Load(disk, path, file));
    EXPECT_EQ(ReadRecentFiles(file), RecentFileList{"/l/only.cch"});
}

TEST(RecentFilesTest, AFileEditedByHandKeepsTheRules) {
    const ProfileFile file("[RecentFiles]\n"
                           "File1=/l/a.cch\n"
                           "File2=\n"
                           "File3=/l/b.cch\n"
                           "File4=/l/./a.cch\n"
                           "File8=/l/c.cch\n"
                           "File9=/l/d.cch\n");
    // File2 is empty and skipped. File4 is File1 in another spelling and dropped. File9 is past
    // the eighth slot and ignored.
    EXPECT_EQ(ReadRecentFiles(file), (RecentFileList{"/l/a.cch", "/l/b.cch", "/l/c.cch"}));
}

TEST(RecentFilesTest, MenuTextsNumberTheEntriesAndShowTheFileName) {
    // The number after '&' is the index plus one. An '&' in the file name is doubled so the menu
    // shows it as a plain character.
    EXPECT_EQ(RecentFileMenuText(0, "/home/me/lists/sample.cch"), "&1 sample.cch");
    EXPECT_EQ(RecentFileMenuText(7, "/l/Tom & Jerry.cch"), "&8 Tom && Jerry.cch");
}

} // namespace
} // namespace kavrelix
