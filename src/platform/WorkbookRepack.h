#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kavrelix {

// The most that the parts of a workbook's zip may unpack to, together.
inline constexpr std::size_t kMaxWorkbookUnpackedBytes = std::size_t{256} << 20;

// The zip in `bytes` unpacked by libzip and packed again, its parts stored as
// they are. orcus 0.17 makes room for the size a zip claims of a part before
// it unpacks it, so that a few bytes claiming gigabytes would take them; the
// repacked zip claims only what its parts hold. Throws std::runtime_error
// with libzip's reason for what is no zip or is damaged, for parts past the
// limit above or claiming more than their packed bytes can unpack to, and
// with expat's for an XML part that is not well-formed.
std::string RepackWithinLimits(std::string_view bytes);

struct ZipPart {
    std::string name;
    std::string bytes;
};

// `parts` as a zip, in their order, stored as they are. Throws
// std::runtime_error with libzip's reason, as for two parts of one name.
std::string StoredZip(const std::vector<ZipPart>& parts);

} // namespace kavrelix
