#pragma once

#include <cstdint>

namespace kavrelix {

// The text keys without their names. A header that only passes keys along
// includes this, and only a file that names a key includes
// "model/texts/TextKey.h", so adding a text rebuilds just those.
using TextKeyNumber = std::uint16_t;
enum class TextKey : TextKeyNumber;

// Two keys feed two places with different built-in texts (S076, S103).
enum class TextPlace { First, Second };

} // namespace kavrelix
