/*
 * Cuts a file name at its first dot, erasing up to four characters from there.
 */
#include "model/app/BaseName.h"

namespace kavrelix {

std::string BaseName(std::string_view fileName) {
    std::string name(fileName);
    if (const std::size_t dot = name.find('.'); dot != std::string::npos)
        name.erase(dot, 4);
    return name;
}

} // namespace kavrelix
