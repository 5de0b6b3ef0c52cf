#pragma once

#include "model/texts/Status.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kavrelix {

// The files the model reads and writes. The operating system's part (what a
// regular file is, a save that survives a crash, locks, permissions) is the
// platform's; tests give the model files of their own.
class FileStore {
public:
    virtual ~FileStore() = default;

    // Reads a whole regular file; refuses anything else (a FIFO, a device) and
    // files larger than maxBytes without reading them.
    virtual Status read(const std::string& path, std::size_t maxBytes,
                        std::vector<std::uint8_t>& into) = 0;

    // Writes to a temporary file beside the target and renames it over the
    // target only when every byte is on disk, so a failed write leaves the old
    // file whole. A target that is the user's own link stays one: the file it
    // leads to is replaced, and the replacement keeps the permissions of the
    // file it replaces. Another user's link, or one that leads to no file, is
    // refused.
    virtual Status write(const std::string& path, std::span<const std::uint8_t> bytes) = 0;

    // Keeps a copy of the regular file `from` as `to`, saved as a write is but
    // replacing `to` itself, link or not, and with the permissions of `from`.
    virtual Status copy(const std::string& from, const std::string& to, std::size_t maxBytes) = 0;

    // Saves a file of the program's own (a receiver's list kept, unsaved
    // changes) for the user alone: owner-only, in folders created owner-only,
    // replacing `path` itself, link or not.
    virtual Status writePrivate(const std::string& path, std::span<const std::uint8_t> bytes) = 0;

    // Whether a new file can be made beside `path` (beside the end of its
    // links), as a save to it must: tried, since permission bits do not tell
    // (read-only mounts, root, other owners).
    virtual bool canCreateBeside(const std::string& path) = 0;

    // The owner of the file a write to `path` would replace (past the user's
    // links) where the write cannot keep that owner: the file is another
    // user's, and only root may give a file away. Nothing otherwise.
    virtual std::optional<std::string> ownerNotKept(const std::string& path) = 0;
};

} // namespace kavrelix
