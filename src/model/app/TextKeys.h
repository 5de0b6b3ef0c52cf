#pragma once

#include <string>
#include <string_view>

namespace kavrelix {

// The translatable texts are numbered S001 to S152; S151 and S152 name
// undo and redo in the "Edycja" menu.
inline constexpr int kTextKeyCount = 152;

// Two keys feed two places with different built-in texts (S076, S103).
enum class TextPlace { First, Second };

// "S001" .. "S152".
std::string TextKeyName(int key);

// The built-in Polish text of a key, as Windows-1250 bytes. `key` is 1 to kTextKeyCount.
std::string_view DefaultText(int key, TextPlace place = TextPlace::First);

} // namespace kavrelix
