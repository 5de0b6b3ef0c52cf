#include "platform/DiskFileStore.h"

#include "model/texts/TextKey.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kavrelix {
namespace {

namespace fs = std::filesystem;

// The system's reason in the user's language where a common one has words
// of its own, else as the system words it.
Message Reason(int error) {
    switch (error) {
    case ENOENT:
        return {TextKey::NoSuchFile};
    case EACCES:
    case EPERM:
        return {TextKey::NoPermission};
    case EISDIR:
        return {TextKey::IsAFolder};
    case ENOSPC:
    case EDQUOT:
        return {TextKey::DiskFull};
    case EROFS:
        return {TextKey::ReadOnlyDisk};
    default:
        return Verbatim(std::strerror(error));
    }
}

Status SystemError(TextKey what, const std::string& path, int error) {
    return Status::Failure(what, {Native(path), Nested(Reason(error))});
}

// Closes the descriptor however the function that opened it returns.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

// What a file that is not a regular one is, for the message that refuses it.
const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a special file";
}

Status UnlessRegular(const std::string& path, mode_t mode) {
    if (S_ISREG(mode))
        return Status::Ok();
    if (S_ISDIR(mode))
        return SystemError(TextKey::FileCannotOpen, path, EISDIR);
    return Status::Failure(TextKey::NotARegularFile, {Native(path), Plain(KindOf(mode))});
}

// A temporary file is named ".NAME.XXXXXX.saving" beside its target: hidden,
// unique, and recognisable as a save of that target that never finished.
constexpr std::string_view kUniquePart = "XXXXXX";
constexpr std::string_view kTemporaryEnding = ".saving";
constexpr std::string_view kUniqueAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Long target names are cut so that the temporary name stays a valid one.
constexpr std::size_t kTargetNameKept = NAME_MAX - 2 - kUniquePart.size() - kTemporaryEnding.size();

std::string TemporaryPrefix(const fs::path& target) {
    return "." + target.filename().string().substr(0, kTargetNameKept) + ".";
}

bool IsTemporaryOf(const std::string& prefix, std::string_view name) {
    if (!name.starts_with(prefix) || !name.ends_with(kTemporaryEnding))
        return false;
    name.remove_prefix(prefix.size());
    name.remove_suffix(kTemporaryEnding.size());
    return name.size() == kUniquePart.size() &&
           name.find_first_not_of(kUniqueAlphabet) == std::string_view::npos;
}

// The name of the user `uid`, else the number.
std::string UserName(uid_t uid) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[1024];
    if (getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return found->pw_name;
    return std::to_string(uid);
}

// The file a save to `path` replaces: the end of its chain of links, so that
// the user's own link stays a link. A link of another user (root's aside) is
// not followed, as the kernel does not follow one in a shared folder: it could
// turn the save against any file the user may write. Nor is a link that leads
// to no file: a save never creates a file at the end of a link.
Status FollowLinks(fs::path& path) {
    const fs::path asked = path;
    constexpr int kMaxLinks = 40; // as many as the system itself follows
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0) {
            // Any other failure is the creation's to report.
            if (errno == ENOENT && hop > 0)
                return Status::Failure(TextKey::DanglingLinkNotFollowed,
                                       {Native(asked.string()), Native(path.string())});
            return Status::Ok();
        }
        if (!S_ISLNK(st.st_mode))
            return Status::Ok();
        if (st.st_uid != geteuid() && st.st_uid != 0)
            return Status::Failure(TextKey::ForeignLinkNotFollowed,
                                   {Native(path.string()), Plain(UserName(st.st_uid))});
        std::error_code ec;
        const fs::path to = fs::read_symlink(path, ec);
        if (ec)
            return SystemError(TextKey::FileCannotCreate, asked.string(), ec.value());
        path = path.parent_path() / to; // an absolute `to` replaces the whole
    }
    return SystemError(TextKey::FileCannotCreate, asked.string(), ELOOP);
}

mode_t ProcessUmask() {
    // Linux shows the umask without changing it; umask() alone cannot read it
    // without setting it for every thread in the meantime.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Umask:"))
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

// What a saved file gets: permissions, and the owner and group of the file it
// stands for where the process may give them (root can; anyone may give a
// group of their own).
struct Ownership {
    mode_t permissions = 0600;
    std::optional<uid_t> owner;
    std::optional<gid_t> group;
};

Ownership OwnershipOf(const struct stat& st) {
    return {st.st_mode & 0777, st.st_uid, st.st_gid};
}

// A saved document keeps what the file it replaces had; a new one gets what
// any new file gets.
Ownership OwnershipFor(const fs::path& target) {
    struct stat st {};
    if (stat(target.c_str(), &st) == 0)
        return OwnershipOf(st);
    return {0666 & ~ProcessUmask(), std::nullopt, std::nullopt};
}

void GiveOwnership(int fd, const Ownership& ownership) {
    // Only root may give a file away; the group is still kept where it is
    // one of the user's own. Otherwise the file is the user's, as any file
    // the user makes.
    if (ownership.owner && ownership.group && fchown(fd, *ownership.owner, *ownership.group) != 0 &&
        fchown(fd, static_cast<uid_t>(-1), *ownership.group) != 0) {
    }
    // Where the file system cannot set them, the file stays owner-only.
    fchmod(fd, ownership.permissions);
}

// Over the file-size limit the system's default ends the whole program in the
// middle of a save. Ignored, write() fails with EFBIG and the save reports it;
// a handler the program set itself stays.
void IgnoreFileSizeSignal() {
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        signal(SIGXFSZ, SIG_IGN);
}

// Creates the temporary file, owner-only and never through a link, and locks
// it so that a save of the same target elsewhere does not take it for stale.
int CreateTemporary(std::string& name, const fs::path& target) {
    const std::string pattern =
        (target.parent_path() / TemporaryPrefix(target)).string() + std::string(kUniquePart);
    for (;;) {
        name = pattern + std::string(kTemporaryEnding);
        const int fd = mkostemps(name.data(), static_cast<int>(kTemporaryEnding.size()),
                                 O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            return fd;
        struct stat st {};
        // Another save can find it unlocked in the instant before flock() and
        // remove it; then it takes a new one.
        if (flock(fd, LOCK_EX) != 0 || fstat(fd, &st) != 0 || st.st_nlink > 0)
            return fd;
        close(fd);
    }
}

// 0, or the reason the bytes did not all get written.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written > 0)
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        else if (written == 0)
            return EIO;
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

fs::path FolderOf(const fs::path& file) {
    return file.parent_path().empty() ? "." : file.parent_path();
}

// Makes the rename itself survive a crash of the system: 0, or the reason not.
int SyncFolder(const fs::path& folder) {
    const Descriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be read can still be written to; its entry is then
    // left to the system to sync, as are those of file systems that cannot.
    if (dir.get() < 0 || fsync(dir.get()) == 0 || errno == EINVAL)
        return 0;
    return errno;
}

// Removes what earlier saves of `target` left when they were killed: the
// program's own temporary files of that name that no save holds any more.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::string prefix = TemporaryPrefix(target);
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (!IsTemporaryOf(prefix, path.filename().string()))
            continue;
        const Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (file.get() >= 0 && fstat(file.get(), &st) == 0 && S_ISREG(st.st_mode) &&
            flock(file.get(), LOCK_EX | LOCK_NB) == 0)
            unlink(path.c_str());
    }
}

// Reads a whole regular file, and gives its permissions and owner.
Status ReadRegular(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& into,
                   Ownership& ownership) {
    // Only a regular file is opened: a FIFO would block the reader for good,
    // and opening a device can itself act on it.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return SystemError(TextKey::FileCannotOpen, path, errno);
    if (Status regular = UnlessRegular(path, st.st_mode); !regular)
        return regular;
    // Non-blocking should something else have taken its name in the meantime.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return SystemError(TextKey::FileCannotOpen, path, errno);
    if (fstat(file.get(), &st) != 0)
        return SystemError(TextKey::FileCannotRead, path, errno);
    if (Status regular = UnlessRegular(path, st.st_mode); !regular)
        return regular;
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return Status::Failure(TextKey::FileTooLarge,
                               {Native(path), Plain(static_cast<long long>(st.st_size)),
                                Plain(static_cast<long long>(maxBytes))});
    into.resize(static_cast<std::size_t>(st.st_size));
    std::size_t filled = 0;
    while (filled < into.size()) {
        const ssize_t got = ::read(file.get(), into.data() + filled, into.size() - filled);
        if (got == 0)
            break;
        if (got > 0)
            filled += static_cast<std::size_t>(got);
        else if (errno != EINTR)
            return SystemError(TextKey::FileCannotRead, path, errno);
    }
    // A file cut short while it was read gives what it still had.
    into.resize(filled);
    ownership = OwnershipOf(st);
    return Status::Ok();
}

// Puts `bytes` at `target` itself, whatever is there now, link or file: a
// temporary file made beside it, synced, then renamed over it.
Status Replace(const fs::path& target, std::span<const std::uint8_t> bytes,
               const Ownership& ownership, const std::string& shownPath) {
    IgnoreFileSizeSignal();
    std::string temporary;
    const Descriptor file(CreateTemporary(temporary, target));
    if (file.get() < 0)
        return SystemError(TextKey::FileCannotCreate, shownPath, errno);
    GiveOwnership(file.get(), ownership);
    int error = WriteAll(file.get(), bytes);
    if (error == 0 && fsync(file.get()) != 0)
        error = errno;
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return SystemError(TextKey::FileCannotWrite, shownPath, error);
    }
    if (const int unsynced = SyncFolder(FolderOf(target)); unsynced != 0)
        return SystemError(TextKey::FileCannotWrite, shownPath, unsynced);
    RemoveStaleTemporaries(target);
    return Status::Ok();
}

} // namespace

Status RefuseSpecialFile(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
        return Status::Ok();
    return UnlessRegular(path, st.st_mode);
}

Status CreatePrivateFolder(const std::filesystem::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return SystemError(TextKey::FileCannotCreate, made.string(), errno);
    }
    return Status::Ok();
}

Status DiskFileStore::read(const std::string& path, std::size_t maxBytes,
                           std::vector<std::uint8_t>& into) {
    Ownership ignored;
    return ReadRegular(path, maxBytes, into, ignored);
}

bool DiskFileStore::canCreateBeside(const std::string& path) {
    fs::path target = path;
    if (!FollowLinks(target))
        return false;
    std::string temporary;
    const Descriptor file(CreateTemporary(temporary, target));
    if (file.get() < 0)
        return false;
    unlink(temporary.c_str());
    return true;
}

std::optional<std::string> DiskFileStore::ownerNotKept(const std::string& path) {
    fs::path target = path;
    struct stat st {};
    const uid_t user = geteuid();
    // A link the write refuses is reported by the write itself.
    if (user == 0 || !FollowLinks(target) || stat(target.c_str(), &st) != 0 || st.st_uid == user)
        return std::nullopt;
    return UserName(st.st_uid);
}

Status DiskFileStore::write(const std::string& path, std::span<const std::uint8_t> bytes) {
    fs::path target = path;
    if (Status followed = FollowLinks(target); !followed)
        return followed;
    return Replace(target, bytes, OwnershipFor(target), path);
}

Status DiskFileStore::copy(const std::string& from, const std::string& to, std::size_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    Ownership ownership;
    if (Status read = ReadRegular(from, maxBytes, bytes, ownership); !read)
        return read;
    return Replace(to, bytes, ownership, to);
}

Status DiskFileStore::writePrivate(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (Status folder = CreatePrivateFolder(FolderOf(path)); !folder)
        return folder;
    return Replace(path, bytes, Ownership{}, path);
}

} // namespace kavrelix
