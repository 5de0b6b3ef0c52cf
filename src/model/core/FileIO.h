#pragma once

#include "Status.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kavrelix {

// Reads a whole file; refuses files larger than maxBytes without reading them.
Status ReadWholeFile(const std::string& path, std::size_t maxBytes,
                     std::vector<std::uint8_t>& into);

// Writes to a temporary file beside the target and renames it over the target
// only when every byte is on disk, so a failed write leaves the old file whole.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace kavrelix
