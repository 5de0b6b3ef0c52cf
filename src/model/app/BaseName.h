#pragma once

#include <string>
#include <string_view>

namespace kavrelix {

// A file name without its extension the way the program has always cut it:
// the four characters from the first "." are removed, so Polski.lng gives
// Polski, Pol.ski.lng gives Pol.lng and my.tool.exe gives myl.exe. A name
// without "." stays whole.
std::string BaseName(std::string_view fileName);

} // namespace kavrelix
