/*
 * Checks BaseName, which cuts four characters starting at the first dot. It also checks
 * ExternalProgramHint, which offers that base name for a button only when the path names an
 * existing regular file.
 */
#include "model/app/ExternalPrograms.h"

#include "TempDir.h"
#include "model/app/BaseName.h"

#include <fstream>
#include <gtest/gtest.h>

namespace kavrelix {
namespace {

TEST(ExternalProgramsTest, BaseNameRemovesFourCharactersFromTheFirstDot) {
    // Traced: in Pol.ski.lng the first dot is at index 3, so .ski is removed and Pol.lng remains.
    // In a.b fewer than four characters follow the dot's position, so the cut stops at the end.
    const std::pair<const char*, const char*> cases[] = {{"Polski.lng", "Polski"},
                                                         {"Pol.ski.lng", "Pol.lng"},
                                                         {"my.tool.exe", "myl.exe"},
                                                         {"prog.exe", "prog"},
                                                         {"noext", "noext"},
                                                         {"a.b", "a"},
                                                         {".lng", ""},
                                                         {"", ""}};
    for (const auto& [name, base] : cases)
        EXPECT_EQ(BaseName(name), base) << name;
}

TEST(ExternalProgramsTest, AButtonShowsOnlyForAnExistingFile) {
    testing::TempDir dir;
    std::ofstream(dir.path() / "my.tool.exe") << "x";
    std::ofstream(dir.path() / "viewer") << "x";
    std::filesystem::create_directory(dir.path() / "folder.exe");
    // A folder named like a program, a missing file and an empty path all give no hint.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {dir.file("my.tool.exe"), "myl.exe"},
        {dir.file("viewer"), "viewer"},
        {dir.file("missing.exe"), std::nullopt},
        {dir.file("folder.exe"), std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [path, hint] : cases)
        EXPECT_EQ(ExternalProgramHint(path), hint) << path;
}

} // namespace
} // namespace kavrelix
