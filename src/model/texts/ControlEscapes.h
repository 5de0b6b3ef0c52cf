#pragma once

#include "model/texts/Message.h"

#include <bitset>
#include <string>

namespace kavrelix {

// The bytes 0x80 to 0x9F that a single-byte code page decodes to C1
// controls; bit 0 stands for 0x80.
using C1ControlBytes = std::bitset<32>;

// The bytes of a part as a message shows them. In text quoted from a file, the
// receiver or the system (ListText, Native) every control character is written
// as "\x1B", so that an escape sequence in a crafted file never reaches the
// user's terminal or message box: C0 and DEL in both, the bytes `listTextC1`
// marks in ListText, and the C1 controls of UTF-8 in Native text. The
// program's own parts stay as they are: their line breaks are meant.
std::string EscapeControls(const MessagePart& part, C1ControlBytes listTextC1 = {});

} // namespace kavrelix
