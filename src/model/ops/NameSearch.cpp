#include "model/ops/NameSearch.h"

#include <algorithm>

namespace kavrelix {

std::string FoldAsciiUpper(std::string_view text) {
    std::string folded(text);
    std::ranges::transform(folded, folded.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return folded;
}

// Left to right with one remembered "*": on a mismatch the last "*" takes one
// more character and the rest of the pattern is tried again. This accepts the
// same names as trying every split at every "*", in time linear per attempt
// rather than exponential in the number of stars.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            starName = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    return std::all_of(pattern.begin() + static_cast<std::ptrdiff_t>(p), pattern.end(),
                       [](char c) { return c == '*'; });
}

std::string SearchPattern(std::string_view text) {
    if (text.find_first_of("?*") != std::string_view::npos)
        return std::string(text);
    return "*" + std::string(text) + "*";
}

ListSelection SearchChannels(const ChannelDatabase& db, ChannelList list, std::string_view text) {
    const std::string pattern = FoldAsciiUpper(SearchPattern(text));
    const ChannelRecordTable& table = ChannelTableOf(db, list);
    ListSelection found;
    for (int i = 0; i < table.count(); ++i)
        if (MatchesPattern(FoldAsciiUpper(table[i].Nazwa.shown()), pattern))
            found.push_back(i);
    return found;
}

} // namespace kavrelix
