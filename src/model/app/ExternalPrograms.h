#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavrelix {

// What a toolbar button for an external program shows: nothing when its path
// is empty or names no existing file, else the program's hint (its file name
// without the folder, cut by BaseName: my.tool.exe gives myl.exe).
std::optional<std::string> ExternalProgramHint(std::string_view programPath);

} // namespace kavrelix
