#include "app/AppFolders.h"

#include "../TempDir.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

// Which of the three places holds a data file decides where it is read from.
TEST(AppFoldersTest, DataIsFoundBesideTheExecutableThenInTheUsersCopiesThenInstalled) {
    struct Case {
        bool beside, userCopy, installed;
        const char* expected; // the folder, under the scratch folder
    };
    const Case cases[] = {
        {true, true, true, "bin"},  {false, true, true, "user"},  {false, false, true, "share"},
        {true, false, true, "bin"}, {false, true, false, "user"}, {false, false, false, "bin"},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        const AppFolders folders{dir.path() / "bin",
                                 dir.path() / "config",
                                 dir.path() / "share",
                                 {},
                                 dir.path() / "user"};
        for (const auto& [present, folder] :
             {std::pair{c.beside, "bin"}, {c.userCopy, "user"}, {c.installed, "share"}})
            if (present)
                std::filesystem::create_directories(dir.path() / folder / "Languages");
        EXPECT_EQ(DataPath(folders, "Languages"), dir.path() / c.expected / "Languages")
            << c.beside << c.userCopy << c.installed;
    }
}

TEST(AppFoldersTest, TheInstalledDataFolderFollowsTheExecutable) {
    EXPECT_EQ(InstalledDataFolder("/usr/bin", "../share/kavrelix"), "/usr/share/kavrelix");
    EXPECT_EQ(InstalledDataFolder("/tmp/stage/opt/kx/bin", "../share/kavrelix"),
              "/tmp/stage/opt/kx/share/kavrelix");
    EXPECT_EQ(InstalledDataFolder("/opt/kx/bin/", "../share/kavrelix"), "/opt/kx/share/kavrelix");
}

TEST(AppFoldersTest, SettingsGoToTheConfigurationFolderWhenTheExecutablesCannotBeWritten) {
    testing::TempDir dir;
    const AppFolders portable{dir.path(), dir.path() / "config", {}, {}, {}};
    EXPECT_EQ(SettingsFilePath(portable), dir.path() / "Kavrelix.ini");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    const AppFolders installed{dir.path() / "unwritable", dir.path() / "config", {}, {}, {}};
    EXPECT_EQ(SettingsFilePath(installed), dir.path() / "config" / "Kavrelix.ini");
}

TEST(AppFoldersTest, UsersOwnFilesFollowTheSettingsOutOfAnUnwritableFolder) {
    testing::TempDir dir;
    EXPECT_EQ(UserDataFolder({dir.path(), dir.path() / "config", {}, dir.path() / "data", {}}),
              dir.path());
    EXPECT_EQ(UserDataFolder(
                  {dir.path() / "unwritable", dir.path() / "config", {}, dir.path() / "data", {}}),
              dir.path() / "data");
    EXPECT_EQ(UserDataFolder({dir.path() / "unwritable", dir.path() / "config", {}, {}, {}}),
              dir.path() / "config");
}

} // namespace
} // namespace kavrelix
