#pragma once

#include "model/ops/ChannelOperations.h"

#include <string>
#include <string_view>

namespace kavrelix {

// Upper case for the search: only the letters a to z are folded, so accented
// letters of any code page stay as they are.
std::string FoldAsciiUpper(std::string_view text);

// Whether the whole `name` matches the whole `pattern`: "*" matches any run of
// characters (the empty run too), "?" exactly one character, any other
// character itself. Case is compared as given.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// The pattern a typed text stands for: a text without "?" and "*" is looked
// for anywhere in the name ("sport" becomes "*sport*", "" becomes "**").
std::string SearchPattern(std::string_view text);

// Replacing: the channels whose name matches SearchPattern(text), with a to z
// folded to upper case in both.
ListSelection SearchChannels(const ChannelDatabase& db, ChannelList list, std::string_view text);

} // namespace kavrelix
