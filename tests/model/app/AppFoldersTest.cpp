#include "app/AppFolders.h"

#include "../TempDir.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

TEST(AppFoldersTest, DataIsFoundBesideTheExecutableFirst) {
    testing::TempDir dir;
    const AppFolders folders{dir.path() / "bin", dir.path() / "config", dir.path() / "share", {}};
    std::filesystem::create_directories(folders.executableFolder);
    std::filesystem::create_directories(folders.installedDataFolder / "Languages");
    EXPECT_EQ(DataPath(folders, "Languages"), folders.installedDataFolder / "Languages");
    EXPECT_EQ(DataPath(folders, "SatList.sat"), folders.executableFolder / "SatList.sat");
    std::filesystem::create_directories(folders.executableFolder / "Languages");
    EXPECT_EQ(DataPath(folders, "Languages"), folders.executableFolder / "Languages");
}

TEST(AppFoldersTest, SettingsGoToTheConfigurationFolderWhenTheExecutablesCannotBeWritten) {
    testing::TempDir dir;
    const AppFolders portable{dir.path(), dir.path() / "config", {}, {}};
    EXPECT_EQ(SettingsFilePath(portable), dir.path() / "Kavrelix.ini");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    const AppFolders installed{dir.path() / "unwritable", dir.path() / "config", {}, {}};
    EXPECT_EQ(SettingsFilePath(installed), dir.path() / "config" / "Kavrelix.ini");
}

TEST(AppFoldersTest, UsersOwnFilesFollowTheSettingsOutOfAnUnwritableFolder) {
    testing::TempDir dir;
    EXPECT_EQ(UserDataFolder({dir.path(), dir.path() / "config", {}, dir.path() / "data"}),
              dir.path());
    EXPECT_EQ(
        UserDataFolder({dir.path() / "unwritable", dir.path() / "config", {}, dir.path() / "data"}),
        dir.path() / "data");
    EXPECT_EQ(UserDataFolder({dir.path() / "unwritable", dir.path() / "config", {}, {}}),
              dir.path() / "config");
}

} // namespace
} // namespace kavrelix
