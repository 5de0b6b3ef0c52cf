/*
 * Keeps one text per key of kKeys, at the same index, starting from each key's default; byKey
 * finds the index by a linear search of kKeys.
 */
#include "model/app/MessageTexts.h"

#include <algorithm>
#include <stdexcept>

namespace kavrelix {

MessageTexts::MessageTexts() {
    for (std::size_t i = 0; i < kCount; ++i)
        entries_[i] = std::string(DefaultText(kKeys[i]));
}

const std::string& MessageTexts::byKey(TextKey key) const {
    const auto found = std::find(kKeys.begin(), kKeys.end(), key);
    if (found == kKeys.end())
        throw std::out_of_range(TextKeyName(key) + " is not a message text");
    return entries_[static_cast<std::size_t>(found - kKeys.begin())];
}

} // namespace kavrelix
