#pragma once

#include <string>
#include <string_view>

namespace kavrelix {

// An .xlsx file keeps a character that XML cannot hold, such as a carriage
// return, as "_x000D_" (its code in four hex digits), and a text that only
// looks like such an escape with its "_" written as "_x005F_".

// A text of an .xlsx file as it was meant: its escapes turned back into
// characters.
std::string DecodeXlsxEscapes(std::string_view text);

// A text as libxlsxwriter is to be given it: the library escapes control
// characters itself, but leaves a text that looks like an escape as it is,
// which would then read back as another character.
std::string ProtectXlsxEscapeLookalikes(std::string_view text);

} // namespace kavrelix
