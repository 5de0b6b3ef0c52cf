/*
 * Checks how AppFolders decides where data files are read from and where settings, user files and
 * downloads are written. AppFolders holds five paths and a flag, and each case builds a fresh one
 * over a scratch folder. Each test creates only the folders a case needs, then compares what the
 * free functions return with the expected folder under the scratch root. Data lookups try the
 * executable's folder, then the user's copies, then the installed share folder. The writable
 * locations switch together between the executable's folder and the user's own folders.
 */
#include "model/app/AppFolders.h"

#include "TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace kavrelix {
namespace {

// Which of the three places holds a data file decides where it is read from.
TEST(AppFoldersTest, DataIsFoundBesideTheExecutableThenInTheUsersCopiesThenInstalled) {
    // Each case says which of the three folders holds a Languages folder. In the last case none
    // does, and the lookup still answers with the executable's folder.
    struct Case {
        bool beside, userCopy, installed;
        const char* expected; // the folder, under the scratch folder
    };
    const Case cases[] = {
        {true, true, true, "bin"},  {false, true, true, "user"},  {false, false, true, "share"},
        {true, false, true, "bin"}, {false, true, false, "user"}, {false, false, false, "bin"},
    };
    // A fresh scratch folder for each case keeps folders made for one case from changing the next.
    for (const Case& c : cases) {
        testing::TempDir dir;
        // The fourth path stands for the user's copies of the data.
        const AppFolders folders{dir.path() / "bin",
                                 dir.path() / "config",
                                 dir.path() / "share",
                                 dir.path() / "user",
                                 {}};
        // Only the folders marked present get a Languages subfolder, so the answer depends on what
        // exists on disk rather than on the paths alone.
        for (const auto& [present, folder] :
             {std::pair{c.beside, "bin"}, {c.userCopy, "user"}, {c.installed, "share"}})
            if (present)
                std::filesystem::create_directories(dir.path() / folder / "Languages");
        // Streaming the three flags names the failing case; for example, 010 is a copy held only
        // by the user.
        EXPECT_EQ(DataPath(folders, "Languages"), dir.path() / c.expected / "Languages")
            << c.beside << c.userCopy << c.installed;
    }
}

TEST(AppFoldersTest, EachLanguageComesFromTheFirstFolderThatHoldsIt) {
    testing::TempDir dir;
    const AppFolders folders{
        dir.path() / "bin", dir.path() / "config", dir.path() / "share", dir.path() / "user", {}};
    // Only the user and installed folders exist. The executable's Languages folder is never made,
    // yet it still heads the list below.
    for (const char* folder : {"user", "share"})
        std::filesystem::create_directories(dir.path() / folder / "Languages");
    std::ofstream(dir.path() / "user" / "Languages" / "German.lng") << "";
    std::ofstream(dir.path() / "share" / "Languages" / "German.lng") << "";
    std::ofstream(dir.path() / "share" / "Languages" / "English.lng") << "";

    // LanguageFolders lists all three candidates in search order, whether or not they exist.
    EXPECT_EQ(LanguageFolders(folders),
              (std::vector{dir.path() / "bin" / "Languages", dir.path() / "user" / "Languages",
                           dir.path() / "share" / "Languages"}));
    // German is in both the user and installed folders; the user's copy wins because the user
    // folder is searched first.
    EXPECT_EQ(LanguageFolder(folders, "German"), dir.path() / "user" / "Languages");
    // English exists only in the installed folder, so the search falls through past the user
    // folder.
    EXPECT_EQ(LanguageFolder(folders, "English"), dir.path() / "share" / "Languages");
    // None holds it: the place beside the executable, where loading says so.
    EXPECT_EQ(LanguageFolder(folders, "Klingon"), dir.path() / "bin" / "Languages");
}

TEST(AppFoldersTest, TheInstalledDataFolderFollowsTheExecutable) {
    // The relative part is resolved against the executable's folder: /usr/bin plus
    // ../share/kavrelix drops bin and gives /usr/share/kavrelix.
    EXPECT_EQ(InstalledDataFolder("/usr/bin", "../share/kavrelix"), "/usr/share/kavrelix");
    EXPECT_EQ(InstalledDataFolder("/tmp/stage/opt/kx/bin", "../share/kavrelix"),
              "/tmp/stage/opt/kx/share/kavrelix");
    // A trailing slash on the executable's folder must leave no extra or empty component in the
    // result.
    EXPECT_EQ(InstalledDataFolder("/opt/kx/bin/", "../share/kavrelix"), "/opt/kx/share/kavrelix");
}

// Settings, the user's files and downloads follow one rule: beside the
// executable for a copy with its data there or none installed, when that
// folder can be written; else the user's folders. An installed copy never
// writes beside itself, even where it could (root, a scratch install).
TEST(AppFoldersTest, TheUsersFilesStayBesideOnlyAWritablePortableCopy) {
    struct Case {
        // Each case gives whether the executable's folder exists and can be written, whether data
        // sits beside it, whether data is installed, and the expected answer.
        bool writable, dataBeside, dataInstalled, beside;
    };
    // Among the writable cases, only installed data with none beside the executable answers false;
    // every unwritable case answers false.
    const Case cases[] = {
        {true, true, false, true},  {true, false, false, true},  {true, true, true, true},
        {true, false, true, false}, {false, true, false, false}, {false, false, true, false},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        // An unwritable case points at a folder that is never created, so nothing can be written
        // there.
        const std::filesystem::path bin = dir.path() / (c.writable ? "bin" : "not-there");
        const AppFolders folders{bin,
                                 dir.path() / "config",
                                 dir.path() / "share",
                                 dir.path() / "data",
                                 dir.path() / "cache",
                                 c.writable};
        // A writable executable folder is created even without data, so only the Languages
        // subfolder marks data beside the executable.
        if (c.dataBeside && c.writable)
            std::filesystem::create_directories(bin / "Languages");
        else if (c.writable)
            std::filesystem::create_directories(bin);
        if (c.dataInstalled)
            std::filesystem::create_directories(dir.path() / "share" / "Languages");

        EXPECT_EQ(KeepsFilesBesideExecutable(folders), c.beside)
            << c.writable << c.dataBeside << c.dataInstalled;
        // Settings, user data and cache all switch on the same answer.
        EXPECT_EQ(SettingsFilePath(folders),
                  (c.beside ? bin : dir.path() / "config") / "Kavrelix.ini");
        EXPECT_EQ(UserDataFolder(folders), c.beside ? bin : dir.path() / "data");
        EXPECT_EQ(UserCacheFolder(folders), c.beside ? bin : dir.path() / "cache");
        std::error_code ec; // the write probe is gone
        // With the error code, a folder that was never created ends the loop at once instead of
        // throwing. Otherwise only Languages may remain in the folder.
        for (const auto& entry : std::filesystem::directory_iterator(bin, ec))
            EXPECT_EQ(entry.path().filename(), "Languages");
    }
}

TEST(AppFoldersTest, UnknownUserFoldersFallBackToTheConfigurationFolder) {
    testing::TempDir dir;
    // The executable's folder does not exist and the data and cache paths are empty, so both fall
    // back to the configuration folder.
    const AppFolders folders{dir.path() / "not-there", dir.path() / "config", {}, {}, {}};
    EXPECT_EQ(UserDataFolder(folders), dir.path() / "config");
    EXPECT_EQ(UserCacheFolder(folders), dir.path() / "config");
}

} // namespace
} // namespace kavrelix
