#pragma once

#include "model/texts/Status.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kavrelix {

// Reads a whole regular file; refuses anything else (a FIFO, a device) and files
// larger than maxBytes without reading them.
Status ReadWholeFile(const std::string& path, std::size_t maxBytes,
                     std::vector<std::uint8_t>& into);

// Writes to a temporary file beside the target and renames it over the target
// only when every byte is on disk, so a failed write leaves the old file whole.
// A target that is a link stays one: the file it leads to is replaced, and
// the replacement keeps the permissions of the file it replaces.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// Whether a new file can be made beside `path` (beside the end of its links),
// as a save to it must: tried, since permission bits do not tell (read-only
// mounts, root, other owners).
bool CanCreateBeside(const std::string& path);

} // namespace kavrelix
