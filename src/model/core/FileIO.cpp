/*
 * Reads and writes whole files for the model and turns each system failure into a Status that
 * names the file and gives the system's reason. Common error codes are worded through a text key
 * of their own. Reading measures the file before loading any of it. Writing goes through a
 * temporary file that replaces the target only after every byte was written.
 */
#include "FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace kavrelix {
namespace {

// The system's reason in the user's language where a common one has words
// of its own, else as the system words it.
Message Reason(int error) {
    // ENOSPC and EDQUOT both read as a full disk; any other code falls back to the C library's own
    // wording.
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

} // namespace

Status ReadWholeFile(const std::string& path, std::size_t maxBytes,
                     std::vector<std::uint8_t>& into) {
    std::error_code ec;
    // A folder is refused before opening, so it is reported as a folder. An error from
    // is_directory itself is ignored, and the open below reports it.
    if (std::filesystem::is_directory(path, ec))
        return SystemError(TextKey::FileCannotOpen, path, EISDIR);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return SystemError(TextKey::FileCannotOpen, path, errno);
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::streamoff>(in.tellg());
    if (size < 0)
        return SystemError(TextKey::FileCannotRead, path, errno);
    if (static_cast<std::uintmax_t>(size) > maxBytes)
        return Status::Failure(TextKey::FileTooLarge, {Native(path), Plain(size),
                                                       Plain(static_cast<long long>(maxBytes))});
    // Measuring left the read position at the end, so it goes back to the start before reading.
    in.seekg(0);
    into.resize(static_cast<std::size_t>(size));
    // A failed read with errno unset is reported as EIO.
    if (!in.read(reinterpret_cast<char*>(into.data()), size))
        return SystemError(TextKey::FileCannotRead, path, errno ? errno : EIO);
    return Status::Ok();
}

Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    // Failures name the target path, not this temporary. Because of trunc, an older temporary of
    // the same name is overwritten.
    const std::string temporary = path + ".saving";
    {
        // The stream lives only in this block, so its file is closed before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return SystemError(TextKey::FileCannotCreate, path, errno);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Flushing before the check means bytes that never reached the file show up as a failed
        // stream.
        out.flush();
        if (!out) {
            const int error = errno ? errno : EIO;
            out.close();
            std::remove(temporary.c_str());
            return SystemError(TextKey::FileCannotWrite, path, error);
        }
    }
    std::error_code ec;
    // rename replaces an existing target. On failure the temporary is removed and the target keeps
    // its old contents.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::remove(temporary.c_str());
        return SystemError(TextKey::FileCannotWrite, path, ec.value());
    }
    return Status::Ok();
}

} // namespace kavrelix
