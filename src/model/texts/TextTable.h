#pragma once

#include "model/texts/TextKeyFwd.h"

#include <span>
#include <string>
#include <string_view>

namespace kavrelix {

// Every key, S001 first.
std::span<const TextKey> AllTextKeys();

// The key as a language file names it: "S001", "S002", ...
std::string TextKeyName(TextKey key);

// The built-in Polish text of a key, as Windows-1250 bytes.
std::string_view DefaultText(TextKey key, TextPlace place = TextPlace::First);

// The built-in English of every text, which the command-line tool prints and
// the English language file repeats.
std::string_view BuiltInEnglish(TextKey key);

} // namespace kavrelix
