/*
 * Tests DiskFileStore on a real file system in temporary folders. A save replaces its target
 * through a temporary file beside it and leaves one whole version even when killed. It keeps the
 * file's permissions, and its owner when run as root. It goes through links only where they lead
 * to an existing file the user owns. Failures come back as a Message naming the path and a reason,
 * and nothing is left behind. Cases that change the user, limits or mounts run in a child process,
 * and cases that need root skip otherwise. Small helpers make byte patterns, read files back and
 * list folder names.
 */
#include "platform/DiskFileStore.h"

#include "ChildProcess.h"
#include "TempDir.h"
#include "model/texts/TextKey.h"

#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <random>
#include <sched.h>
#include <set>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kavrelix {
namespace {

namespace fs = std::filesystem;
using testing::RunInChild;
using testing::TempDir;
using Bytes = std::vector<std::uint8_t>;

// Gives deterministic bytes that differ by seed; the i / 251 term shifts the i * 7 cycle, so long
// patterns do not repeat every 256 bytes.
Bytes Pattern(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7 + i / 251);
    return bytes;
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    // Writes with plain streams rather than DiskFileStore, so the setup does not depend on the
    // code under test.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

Bytes FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file gives an empty vector rather than an error.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    // Only the names directly inside the folder are collected, with no descent into subfolders.
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

mode_t Permissions(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    // A failed stat is reported as a test failure; the zeroed struct then gives 0.
    return st.st_mode & 0777;
}

// What a failed save left wrong in the folder of `path`, or "" when the old
// file is whole and nothing was added beside it.
std::string OldFileKept(const std::string& path, const Bytes& old,
                        const std::set<std::string>& namesBefore) {
    // The file's content is checked before the folder listing, so a changed file is reported ahead
    // of any extra files.
    if (FileBytes(path) != old)
        return "the old file changed";
    if (Names(fs::path(path).parent_path()) != namesBefore)
        return "debris left beside the file";
    return "";
}

std::string FailedWith(const Status& status, const Message& expected) {
    // Gives "" only when the save failed with exactly the expected Message; the other cases name
    // what went wrong.
    if (status)
        return "the save succeeded";
    if (!(status.failure() == expected))
        return "unexpected message: " + status.message();
    return "";
}

TEST(DiskFileStoreWriteTest, SavesLeaveOnlyTheTarget) {
    struct Case {
        const char* name;
        std::string fileName;
        bool relativeToCurrentFolder;
    };
    const Case cases[] = {
        {"plain name", "list.cch", false},
        {"name as long as the system allows", std::string(NAME_MAX, 'n'), false},
        {"path without a folder", "list.cch", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string full = dir.file(c.fileName);
        const fs::path before = fs::current_path();
        if (c.relativeToCurrentFolder)
            fs::current_path(dir.path());
        const std::string path = c.relativeToCurrentFolder ? c.fileName : full;
        // Two saves are made: the first creates the file, and the second replaces 100 bytes with
        // 50, so shrinking is checked too.
        EXPECT_TRUE(DiskFileStore().write(path, Pattern(100, 1)));
        const Status replaced = DiskFileStore().write(path, Pattern(50, 2));
        // The current folder is restored before any expectation, so later cases in the loop start
        // where they began.
        fs::current_path(before);
        EXPECT_TRUE(replaced) << replaced.message();
        EXPECT_EQ(FileBytes(full), Pattern(50, 2));
        EXPECT_EQ(Names(dir.path()), std::set{c.fileName});
    }
}

TEST(DiskFileStoreWriteTest, NeverFollowsALinkPlantedAtATemporaryName) {
    TempDir dir;
    TempDir elsewhere;
    const std::string path = dir.file("list.cch");
    WriteBytes(path, Pattern(10, 1));
    const std::string planted[] = {
        path + ".saving",                    // the name saves used to have
        dir.file(".list.cch.XXXXXX.saving"), // the name pattern itself
        dir.file(".list.cch.aB3dE9.saving"), // a name the pattern can produce
    };
    std::vector<std::string> victims;
    for (const std::string& link : planted) {
        victims.push_back(elsewhere.file(std::to_string(victims.size())));
        WriteBytes(victims.back(), Pattern(20, 9));
        fs::create_symlink(victims.back(), link);
    }
    // This link leads to no file, and the save must not create one at its end.
    fs::create_symlink(elsewhere.file("absent"), dir.file(".list.cch.Zz0000.saving"));

    ASSERT_TRUE(DiskFileStore().write(path, Pattern(30, 2)));

    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(FileBytes(path), Pattern(30, 2));
    for (const std::string& victim : victims)
        EXPECT_EQ(FileBytes(victim), Pattern(20, 9)) << victim;
    // Each file behind a planted link keeps its bytes, and the absent one stays absent.
    EXPECT_FALSE(fs::exists(elsewhere.file("absent")));
}

TEST(DiskFileStoreWriteTest, KeepsThePermissionsOfTheFile) {
    struct Case {
        const char* name;
        std::optional<mode_t> existing; // none: a new file
        mode_t umask;
        mode_t expected;
    };
    const Case cases[] = {
        {"private file", 0600, 022, 0600},
        {"file for the group", 0640, 077, 0640},
        {"read-only file", 0444, 022, 0444},
        {"new file, usual umask", std::nullopt, 022, 0644},
        {"new file, strict umask", std::nullopt, 077, 0600},
    };
    // An existing file keeps its mode whatever the umask. A new file gets 0666 masked by the
    // umask: 022 gives 0644 and 077 gives 0600.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("settings.ini");
        if (c.existing) {
            WriteBytes(path, Pattern(10, 1));
            fs::permissions(path, fs::perms(*c.existing));
        }
        // The umask belongs to the whole process, so it is put back right after the write, before
        // the assertions can return early.
        const mode_t before = umask(c.umask);
        const Status saved = DiskFileStore().write(path, Pattern(10, 2));
        umask(before);
        ASSERT_TRUE(saved) << saved.message();
        EXPECT_EQ(Permissions(path), c.expected);
    }
}

// Root saving another user's file, or keeping a copy of it, leaves the file
// that user's: owner, group and permissions as they were.
TEST(DiskFileStoreWriteTest, RootKeepsTheOwnerOfTheFileItSaves) {
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    constexpr uid_t kOtherUser = 65534;
    constexpr gid_t kOtherGroup = 65534;
    TempDir dir;
    const std::string path = dir.file("shared.cch");
    WriteBytes(path, Pattern(10, 1));
    ASSERT_EQ(chown(path.c_str(), kOtherUser, kOtherGroup), 0);
    fs::permissions(path, fs::perms(0640));

    const Status saved = DiskFileStore().write(path, Pattern(20, 2));
    ASSERT_TRUE(saved) << saved.message();
    // The backup made by copy must also end up with the other user's owner, group and mode.
    const Status copied = DiskFileStore().copy(path, path + ".bak", 1000);
    ASSERT_TRUE(copied) << copied.message();
    for (const std::string& file : {path, path + ".bak"}) {
        struct stat st {};
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, kOtherUser) << file;
        EXPECT_EQ(st.st_gid, kOtherGroup) << file;
        EXPECT_EQ(st.st_mode & 0777, 0640u) << file;
    }
}

// Only root may give a file away: any other user's save of another user's
// file makes it theirs, and the store says so before, naming the owner.
TEST(DiskFileStoreWriteTest, NamesTheOwnerASaveCannotKeep) {
    if (geteuid() != 0)
        GTEST_SKIP() << "acting as two users needs root";
    constexpr uid_t kOtherUser = 65534;
    TempDir dir;
    // The folder is world-writable with the sticky bit, so the child can create files in it but
    // cannot replace other users' entries.
    fs::permissions(dir.path(), fs::perms(01777));
    const std::string roots = dir.file("roots.cch");
    WriteBytes(roots, Pattern(10, 1));
    // Mode 0666 lets the child write root's file, but its save cannot keep root as the owner, so
    // ownerNotKept must name "root".
    fs::permissions(roots, fs::perms(0666));
    const std::string theirs = dir.file("theirs.cch");
    WriteBytes(theirs, Pattern(10, 1));
    ASSERT_EQ(chown(theirs.c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_EQ(DiskFileStore().ownerNotKept(theirs), std::nullopt) << "root keeps any owner";

    // setgid and setuid happen only in the child, so the test process stays root. The child
    // returns "" when every check held.
    const std::string report = RunInChild([&]() -> std::string {
        if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0)
            return std::string("cannot become nobody: ") + std::strerror(errno);
        const std::optional<std::string> owner = DiskFileStore().ownerNotKept(roots);
        if (owner != "root")
            return "another user's file: " + owner.value_or("(nothing)");
        // The child's own file and a file not yet created have no other owner to keep, so both
        // must give nothing.
        for (const std::string& path : {theirs, dir.file("new.cch")})
            if (const auto kept = DiskFileStore().ownerNotKept(path))
                return path + ": " + *kept;
        return "";
    });
    EXPECT_EQ(report, "");
}

TEST(DiskFileStoreWriteTest, ALinkStaysALinkAndItsFileIsReplaced) {
    struct Case {
        const char* name;
        // Links from the path saved to, relative to the folder; the last names
        // the file that gets the bytes.
        std::vector<std::pair<std::string, std::string>> links;
        std::string file;
        bool fileExists;
    };
    const Case cases[] = {
        {"relative link into another folder",
         {{"list.cch", "real/list.cch"}},
         "real/list.cch",
         true},
        {"chain of links",
         {{"list.cch", "hop.cch"}, {"hop.cch", "real/list.cch"}},
         "real/list.cch",
         true},
        {"link into a linked folder",
         {{"list.cch", "door/list.cch"}, {"door", "real"}},
         "real/list.cch",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::create_directory(dir.path() / "real");
        const std::string file = dir.file(c.file);
        if (c.fileExists) {
            WriteBytes(file, Pattern(10, 1));
            fs::permissions(file, fs::perms(0600));
        }
        // The links are made after the file, and each target is relative to the folder the link
        // sits in.
        for (const auto& [link, to] : c.links)
            fs::create_symlink(to, dir.path() / link);

        const Status saved = DiskFileStore().write(dir.file("list.cch"), Pattern(40, 2));
        ASSERT_TRUE(saved) << saved.message();

        for (const auto& [link, to] : c.links)
            EXPECT_EQ(fs::read_symlink(dir.path() / link), to) << link;
        EXPECT_EQ(FileBytes(file), Pattern(40, 2));
        if (c.fileExists) {
            EXPECT_EQ(Permissions(file), 0600u);
        }
        // Only the list itself remains in real, so no temporary was left behind there.
        EXPECT_EQ(Names(dir.path() / "real").size(), 1u);
    }
}

// A save goes through no link that could turn it against a file the user did
// not mean: one that leads nowhere would create a file at its end, and one of
// another user in a shared folder could lead to any file the user may write.
TEST(DiskFileStoreWriteTest, ALinkThatLeadsNowhereOrIsAnotherUsersIsNotFollowed) {
    struct Case {
        const char* name;
        bool othersLink;
        TextKey refusal;
    };
    const Case cases[] = {
        {"link to no file", false, TextKey::DanglingLinkNotFollowed},
        {"another user's link in a shared folder", true, TextKey::ForeignLinkNotFollowed},
    };
    constexpr uid_t kOtherUser = 65534;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // continue skips only this case, whereas GTEST_SKIP would also end the case that needs no
        // root.
        if (c.othersLink && geteuid() != 0) {
            std::cout << "skipped: giving a link to another user needs root\n";
            continue;
        }
        TempDir dir;
        const fs::path shared = dir.path() / "shared";
        fs::create_directory(shared);
        fs::permissions(shared, fs::perms(01777));
        const std::string victim = dir.file(c.othersLink ? "profile.txt" : "nowhere.txt");
        if (c.othersLink)
            WriteBytes(victim, Pattern(10, 1));
        const fs::path link = shared / "new.cch";
        fs::create_symlink(victim, link);
        if (c.othersLink) {
            // lchown gives the link itself to the other user and leaves the file it points to
            // untouched.
            ASSERT_EQ(lchown(link.c_str(), kOtherUser, kOtherUser), 0) << std::strerror(errno);
        }

        const Status saved = DiskFileStore().write(link.string(), Pattern(40, 2));
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.failure().key, c.refusal);
        // The refusal names the link path the user asked to save to.
        EXPECT_NE(saved.message().find(link.string()), std::string::npos) << saved.message();
        if (c.othersLink) {
            EXPECT_EQ(FileBytes(victim), Pattern(10, 1));
            const std::string& said = saved.message();
            // The other owner appears by name, or by number when the system has no name for it.
            EXPECT_TRUE(said.find("(nobody)") != std::string::npos ||
                        said.find("(65534)") != std::string::npos)
                << said;
        } else {
            EXPECT_FALSE(fs::exists(victim));
        }
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        EXPECT_EQ(Names(shared), std::set<std::string>{"new.cch"});
        // canCreateBeside also refuses such a link, so a caller can learn this before saving.
        EXPECT_FALSE(DiskFileStore().canCreateBeside(link.string()));
    }
}

// The previous version of a list is copied without going through a link at
// its name, and is as private as the list it copies.
TEST(DiskFileStoreCopyTest, ReplacesWhatIsAtTheCopysNameAndTakesTheFilesPermissions) {
    for (const mode_t mode : {0600, 0640, 0644}) {
        SCOPED_TRACE(mode);
        TempDir dir;
        const std::string list = dir.file("list.cch");
        WriteBytes(list, Pattern(30, 1));
        fs::permissions(list, fs::perms(mode));
        const std::string notes = dir.file("notes.txt");
        WriteBytes(notes, Pattern(10, 2));
        // A link to another file stands at the backup name before the copy.
        fs::create_symlink(notes, dir.file("list.cch.bak"));

        const Status copied = DiskFileStore().copy(list, dir.file("list.cch.bak"), 1000);
        ASSERT_TRUE(copied) << copied.message();
        // The copy replaced the link instead of writing through it, so notes.txt keeps its bytes
        // and the backup takes the list's mode.
        EXPECT_EQ(FileBytes(notes), Pattern(10, 2));
        EXPECT_FALSE(fs::is_symlink(fs::symlink_status(dir.file("list.cch.bak"))));
        EXPECT_EQ(FileBytes(dir.file("list.cch.bak")), Pattern(30, 1));
        EXPECT_EQ(Permissions(dir.file("list.cch.bak")), mode);
    }
}

TEST(DiskFileStorePrivateTest, FilesAndTheFoldersMadeForThemAreTheOwnersAlone) {
    TempDir dir;
    const fs::path folder = dir.path() / "data" / "Backups";
    const std::string path = (folder / "receiver.cch").string();
    const mode_t before = umask(022);
    // writePrivate creates both missing folders. Even under umask 022 the folders end up 0700 and
    // the file 0600.
    Status saved = DiskFileStore().writePrivate(path, Pattern(20, 1));
    umask(before);
    ASSERT_TRUE(saved) << saved.message();
    EXPECT_EQ(Permissions((dir.path() / "data").string()), 0700u);
    EXPECT_EQ(Permissions(folder.string()), 0700u);
    EXPECT_EQ(Permissions(path), 0600u);

    // A link planted at the name is replaced, not followed.
    const std::string other = dir.file("other.txt");
    WriteBytes(other, Pattern(10, 2));
    // The file is removed first, so the link can be created at its name.
    fs::remove(path);
    fs::create_symlink(other, path);
    saved = DiskFileStore().writePrivate(path, Pattern(20, 3));
    ASSERT_TRUE(saved) << saved.message();
    EXPECT_EQ(FileBytes(other), Pattern(10, 2));
    EXPECT_EQ(FileBytes(path), Pattern(20, 3));
}

struct RefusedSave {
    const char* name;
    // Prepares the folder of the old file and tells whether the case means
    // anything for the user the tests run as.
    std::function<bool(const fs::path& folder)> prepare;
    std::string saveTo; // in that folder
    TextKey key;
    Message reason;

    friend void PrintTo(const RefusedSave& c, std::ostream* out) { *out << c.name; }
};

class RefusedSaveTest : public ::testing::TestWithParam<RefusedSave> {};

TEST_P(RefusedSaveTest, FailsClearlyAndLeavesNoDebris) {
    const RefusedSave& c = GetParam();
    TempDir dir;
    const fs::path folder = dir.path() / "sub";
    fs::create_directory(folder);
    const std::string oldFile = (folder / "list.cch").string();
    WriteBytes(oldFile, Pattern(64, 1));
    // The old file is written before prepare runs, so a folder that prepare removes takes the old
    // file with it.
    const bool meaningful = c.prepare(folder);
    const bool folderStays = fs::exists(folder);
    const std::set<std::string> namesBefore = folderStays ? Names(folder) : std::set<std::string>{};
    const std::string target = (folder / c.saveTo).string();
    // The write happens only for cases that mean something for this user; otherwise an Ok status
    // stands in its place.
    const Status saved = meaningful ? DiskFileStore().write(target, Pattern(200, 2)) : Status::Ok();
    // The folder's permissions are restored before any skip or check, so the temporary folder can
    // still be removed afterwards.
    if (folderStays)
        fs::permissions(folder, fs::perms::owner_all);
    if (!meaningful)
        GTEST_SKIP() << "the user the tests run as may write into any folder";

    // The expected failure carries the target path and the nested reason, compared as a whole
    // Message.
    EXPECT_EQ(FailedWith(saved, Message{c.key, {Native(target), Nested(c.reason)}}), "");
    if (folderStays) {
        EXPECT_EQ(OldFileKept(oldFile, Pattern(64, 1), namesBefore), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSaveTest,
    ::testing::Values(RefusedSave{"ReadOnlyFolder",
                                  [](const fs::path& folder) {
                                      fs::permissions(folder, fs::perms(0555));
                                      // access reports whether this user could still write into
                                      // the folder; for root it can, and the case is skipped.
                                      return access(folder.c_str(), W_OK) != 0;
                                  },
                                  "list.cch",
                                  TextKey::FileCannotCreate,
                                  {TextKey::NoPermission}},
                      RefusedSave{"VanishedFolder",
                                  [](const fs::path& folder) {
                                      // The folder is gone, so no folder listing is taken and only
                                      // the failure message is checked.
                                      fs::remove_all(folder);
                                      return true;
                                  },
                                  "list.cch",
                                  TextKey::FileCannotCreate,
                                  {TextKey::NoSuchFile}},
                      RefusedSave{"FolderInTheWay",
                                  [](const fs::path& folder) {
                                      // A folder stands at the target name; the failure uses
                                      // FileCannotWrite with IsAFolder, not FileCannotCreate.
                                      fs::create_directory(folder / "folder.cch");
                                      return true;
                                  },
                                  "folder.cch",
                                  TextKey::FileCannotWrite,
                                  {TextKey::IsAFolder}},
                      RefusedSave{"LinkLoop",
                                  [](const fs::path& folder) {
                                      // The two links point at each other, and the reason is the
                                      // system's ELOOP text, taken verbatim.
                                      fs::create_symlink("b.cch", folder / "a.cch");
                                      fs::create_symlink("a.cch", folder / "b.cch");
                                      return true;
                                  },
                                  "a.cch", TextKey::FileCannotCreate,
                                  Verbatim(std::strerror(ELOOP))}),
    [](const ::testing::TestParamInfo<RefusedSave>& info) { return info.param.name; });

// Gives the child a fresh, empty tmpfs of `bytes` at `folder` in a mount
// namespace of its own; "" when it could.
std::string MountSmallDisk(const fs::path& folder, std::size_t bytes) {
    if (std::string failed = testing::EnterOwnMounts(); !failed.empty())
        return failed;
    // The size option caps the tmpfs. On failure the errno text is returned, and the caller turns
    // any non-empty text into a skip.
    if (mount("kavrelix-test", folder.c_str(), "tmpfs", 0,
              ("size=" + std::to_string(bytes)).c_str()) != 0)
        return std::string("no tmpfs: ") + std::strerror(errno);
    return "";
}

struct HalfwayStop {
    const char* name;
    // Limits the writes of the child into `folder`; "" when it could.
    std::function<std::string(const fs::path& folder)> limit;
    Message reason;

    friend void PrintTo(const HalfwayStop& c, std::ostream* out) { *out << c.name; }
};

class HalfwayStopTest : public ::testing::TestWithParam<HalfwayStop> {};

TEST_P(HalfwayStopTest, KeepsTheOldFileAndLeavesNoDebris) {
    const HalfwayStop& c = GetParam();
    TempDir dir;
    const fs::path folder = dir.path() / "disk";
    fs::create_directory(folder);
    const std::string path = (folder / "memory.bin").string();
    // The limit is set inside the child, so the test process keeps normal limits and mounts.
    const std::string report = RunInChild([&]() -> std::string {
        if (std::string failed = c.limit(folder); !failed.empty())
            return "skip: " + failed;
        // The 8 KiB old file fits under both the 16 KiB file-size limit and the 64 KiB disk, while
        // the 256 KiB new version does not, so the save stops partway.
        WriteBytes(path, Pattern(8 * 1024, 1));
        const Status saved = DiskFileStore().write(path, Pattern(256 * 1024, 2));
        const std::string wrong =
            FailedWith(saved, {TextKey::FileCannotWrite, {Native(path), Nested(c.reason)}});
        // The folder must hold only memory.bin afterwards, so any leftover temporary counts as
        // debris.
        return wrong.empty() ? OldFileKept(path, Pattern(8 * 1024, 1), {"memory.bin"}) : wrong;
    });
    if (report.starts_with("skip: "))
        GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HalfwayStopTest,
    ::testing::Values(
        HalfwayStop{"FileSizeLimit",
                    [](const fs::path&) {
                        // As a fresh program has it: the limit would kill the writer.
                        signal(SIGXFSZ, SIG_DFL);
                        // The soft and hard limits are both 16 KiB.
                        const rlimit small{16 * 1024, 16 * 1024};
                        return std::string(setrlimit(RLIMIT_FSIZE, &small) == 0 ? "" : "no limit");
                    },
                    Verbatim(std::strerror(EFBIG))},
        HalfwayStop{"FullDisk",
                    [](const fs::path& folder) { return MountSmallDisk(folder, 64 * 1024); },
                    {TextKey::DiskFull}}),
    [](const ::testing::TestParamInfo<HalfwayStop>& info) { return info.param.name; });

TEST(DiskFileStoreWriteTest, ASaveKilledAtAnyMomentLeavesOneWholeFile) {
    TempDir dir;
    const std::string path = dir.file("memory.bin");
    const Bytes versions[] = {Pattern(320 * 1024, 1), Pattern(288 * 1024, 2)};
    WriteBytes(path, versions[0]);
    // Kill moments from a microsecond to some 30 ms, spread evenly over the
    // orders of magnitude: before, during and after the fsync.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> exponent(0, 4.5);
    for (int round = 0; round < 200; ++round) {
        // Each round saves whichever version the file does not hold now. The two versions differ
        // in size, so a file mixed from both cannot match either.
        const Bytes& next = FileBytes(path) == versions[0] ? versions[1] : versions[0];
        const pid_t child = fork();
        // The child reports a failed save with exit code 1 and ends through _exit.
        if (child == 0)
            _exit(DiskFileStore().write(path, next) ? 0 : 1);
        // With the exponent between 0 and 4.5, the delay runs from 1 microsecond to 10^4.5, about
        // 31600 microseconds, spread evenly over the orders of magnitude.
        usleep(static_cast<useconds_t>(std::pow(10.0, exponent(random))));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A killed child has not exited normally; a child that finished before the kill must have
        // exited with 0.
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "round " << round;
        const Bytes now = FileBytes(path);
        ASSERT_TRUE(now == versions[0] || now == versions[1]) << "round " << round;
    }
    // A last whole save leaves only memory.bin behind, with no temporaries from the killed rounds.
    ASSERT_TRUE(DiskFileStore().write(path, versions[1]));
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"memory.bin"});
}

TEST(DiskFileStoreWriteTest, ASuccessfulSaveRemovesOnlyItsOwnStaleTemporaries) {
    TempDir dir;
    TempDir elsewhere;
    const std::string path = dir.file("list.cch");
    WriteBytes(path, Pattern(10, 1));
    const std::string victim = elsewhere.file("victim");
    WriteBytes(victim, Pattern(10, 9));

    // Each stale name has the form dot, target name, six letters or digits, then ".saving", and
    // must be removed.
    const std::set<std::string> stale = {".list.cch.a1B2c3.saving", ".list.cch.ZZZZZZ.saving"};
    const std::set<std::string> otherFiles = {
        "list.cch.saving",          // not the program's own pattern
        ".list.cch.abc.saving",     // too short
        ".list.cch.a1B2c3.saving~", // another ending
        ".list.cch.a-B2c3.saving",  // not a name the pattern makes
        ".other.cch.a1B2c3.saving", // another target's
    };
    for (const auto& names : {stale, otherFiles})
        for (const std::string& name : names)
            WriteBytes(dir.file(name), Pattern(5, 3));
    // Named like the program's own, but a link, a folder and a save under way.
    fs::create_symlink(victim, dir.file(".list.cch.linked.saving"));
    fs::create_directory(dir.file(".list.cch.folder.saving"));
    WriteBytes(dir.file(".list.cch.busy00.saving"), Pattern(5, 3));
    // Holding an exclusive flock on this file marks a save still under way, which the cleanup must
    // leave alone.
    const int busy = open(dir.file(".list.cch.busy00.saving").c_str(), O_RDONLY);
    ASSERT_EQ(flock(busy, LOCK_EX), 0);

    ASSERT_TRUE(DiskFileStore().write(path, Pattern(10, 2)));
    // The lock is released only after the save has returned.
    close(busy);

    std::set<std::string> expected = otherFiles;
    expected.insert({"list.cch", ".list.cch.linked.saving", ".list.cch.folder.saving",
                     ".list.cch.busy00.saving"});
    EXPECT_EQ(Names(dir.path()), expected);
    // The link named like a temporary is not followed, so the file behind it keeps its bytes.
    EXPECT_EQ(FileBytes(victim), Pattern(10, 9));
}

TEST(DiskFileStoreReadTest, ReadsOnlyRegularFilesAndNeverBlocks) {
    TempDir dir;
    const std::string regular = dir.file("list.cch");
    WriteBytes(regular, Pattern(100, 1));
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, dir.file("link-to-fifo"));
    const std::string socketPath = dir.file("socket");
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed and at most sizeof - 1 bytes are copied, so the path stays
    // zero-terminated.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    auto refused = [](const std::string& path, const char* what) {
        // Builds the expected refusal: NotARegularFile with the path and what kind of file stands
        // there.
        return Status::Failure(TextKey::NotARegularFile, {Native(path), Plain(what)}).message();
    };
    auto failure = [](TextKey key, const std::string& path, TextKey reason) {
        return Status::Failure(key, {Native(path), Nested(Message{reason})}).message();
    };
    struct Case {
        std::string path;
        std::string expected; // "" when the file is read whole
    };
    const Case cases[] = {
        {regular, ""},
        {fifo, refused(fifo, "a FIFO")},
        {dir.file("link-to-fifo"), refused(dir.file("link-to-fifo"), "a FIFO")},
        {"/dev/null", refused("/dev/null", "a device")},
        {socketPath, refused(socketPath, "a socket")},
        {dir.path().string(),
         failure(TextKey::FileCannotOpen, dir.path().string(), TextKey::IsAFolder)},
        {dir.file("absent"),
         failure(TextKey::FileCannotOpen, dir.file("absent"), TextKey::NoSuchFile)},
    };
    for (const Case& c : cases) {
        // Each read runs in a child, and the report is the failure message, "wrong bytes", or ""
        // for a whole read.
        const std::string report = RunInChild([&]() -> std::string {
            Bytes bytes;
            const Status read = DiskFileStore().read(c.path, 1000, bytes);
            if (!read)
                return read.message();
            return bytes == Pattern(100, 1) ? std::string() : "wrong bytes";
        });
        EXPECT_EQ(report, c.expected) << c.path;
    }
    close(sock);

    Bytes bytes;
    // The limit of 99 is one below the 100-byte size, so the read fails with FileTooLarge carrying
    // both numbers.
    const Status tooLarge = DiskFileStore().read(regular, 99, bytes);
    EXPECT_EQ(tooLarge.failure(),
              (Message{TextKey::FileTooLarge, {Native(regular), Plain(100), Plain(99)}}));
}

} // namespace
} // namespace kavrelix
