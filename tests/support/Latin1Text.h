#pragma once

#include "model/texts/ListTextConverter.h"

namespace kavrelix::testing {

// Code page ISO 8859-1 as the data code page: each byte is the character of
// the same number, so the tests see every conversion without Qt.
class Latin1Text : public ListTextConverter {
public:
    std::string toUtf8(std::string_view listText) const override {
        std::string utf8;
        for (const char c : listText) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                utf8 += c;
            } else {
                utf8 += static_cast<char>(0xC0 | (byte >> 6));
                utf8 += static_cast<char>(0x80 | (byte & 0x3F));
            }
        }
        return utf8;
    }
    std::optional<std::string> fromUtf8(std::string_view utf8) const override {
        std::string bytes;
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            const auto lead = static_cast<unsigned char>(utf8[i]);
            if (lead < 0x80) {
                bytes += utf8[i];
            } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size()) {
                bytes += static_cast<char>(((lead & 0x03) << 6) | (utf8[++i] & 0x3F));
            } else {
                return std::nullopt;
            }
        }
        return bytes;
    }
};

} // namespace kavrelix::testing
