#pragma once

namespace kavrelix {

// The Windows code page a language file's texts are written in, from its
// "CharSet" (a font character set, of which only the low byte counts).
// Character sets without a code page of their own (the default and symbol
// sets, unknown numbers) give 1250, the code page of the built-in texts.
int CodePageForCharset(int charset);

} // namespace kavrelix
