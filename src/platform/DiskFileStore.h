#pragma once

#include "model/files/FileStore.h"

#include <filesystem>

namespace kavrelix {

// The files on the disk, through the POSIX calls: reads refuse what is not a
// regular file, saves are durable (a locked temporary file, fsync, rename,
// the folder synced) and keep the permissions of the file they replace.
class DiskFileStore final : public FileStore {
public:
    Status read(const std::string& path, std::size_t maxBytes,
                std::vector<std::uint8_t>& into) override;
    Status write(const std::string& path, std::span<const std::uint8_t> bytes) override;
    Status copy(const std::string& from, const std::string& to, std::size_t maxBytes) override;
    Status writePrivate(const std::string& path, std::span<const std::uint8_t> bytes) override;
    bool canCreateBeside(const std::string& path) override;
    std::optional<std::string> ownerNotKept(const std::string& path) override;
};

// Refuses a FIFO, a device or a socket at `path` before anything opens it (a
// FIFO would block the open, a device never end); anything else, a missing
// path included, is left to whoever opens it.
Status RefuseSpecialFile(const std::string& path);

// Creates `folder` and the folders above it that are missing, owner-only.
Status CreatePrivateFolder(const std::filesystem::path& folder);

} // namespace kavrelix
