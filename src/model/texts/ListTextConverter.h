#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavrelix {

// The list's single-byte texts as UTF-8 and back, in the data code page. The
// model owns the question; the platform knows the code pages.
class ListTextConverter {
public:
    virtual ~ListTextConverter() = default;
    virtual std::string toUtf8(std::string_view listText) const = 0;
    // Nothing when the text holds a character the code page cannot represent.
    virtual std::optional<std::string> fromUtf8(std::string_view utf8) const = 0;
};

} // namespace kavrelix
