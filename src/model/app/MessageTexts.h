#pragma once

#include "TextKeys.h"

#include <array>
#include <string>

namespace kavrelix {

// The run-time messages other windows show, entries 0 to 36, each filled from
// one text key when a language is applied.
class MessageTexts {
public:
    static constexpr std::size_t kCount = 37;
    // The key of each entry.
    static constexpr std::array<int, kCount> kKeys = {
        44, 90, 51, 89,  3,  72, 31, 97, 34, 33, 99, 36, 74, 13, 54, 127, 67, 135, 15,
        14, 78, 7,  121, 10, 95, 96, 77, 41, 82, 88, 50, 49, 93, 92, 134, 58, 138};

    // The built-in Polish texts.
    MessageTexts();

    const std::string& entry(std::size_t index) const { return entries_.at(index); }
    // The entry filled from `key` (for example 36 for S036); the key must be
    // one of kKeys.
    const std::string& byKey(int key) const;
    void set(std::size_t index, std::string text) { entries_.at(index) = std::move(text); }

private:
    std::array<std::string, kCount> entries_;
};

} // namespace kavrelix
