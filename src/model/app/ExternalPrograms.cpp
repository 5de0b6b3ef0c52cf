#include "model/app/ExternalPrograms.h"

#include "model/app/BaseName.h"

#include <filesystem>
#include <system_error>

namespace kavrelix {

std::optional<std::string> ExternalProgramHint(std::string_view programPath) {
    std::error_code ec;
    if (programPath.empty() || !std::filesystem::is_regular_file(programPath, ec))
        return std::nullopt;
    // Paths written on Windows use backslashes; both separate folders here.
    const std::size_t slash = programPath.find_last_of("/\\");
    return BaseName(slash == std::string_view::npos ? programPath : programPath.substr(slash + 1));
}

} // namespace kavrelix
