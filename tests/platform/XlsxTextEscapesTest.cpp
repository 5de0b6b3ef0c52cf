/*
 * Checks two functions. DecodeXlsxEscapes turns each _xHHHH_ escape into UTF-8 in a single pass
 * and leaves malformed ones as written. ProtectXlsxEscapeLookalikes escapes the underscore of
 * anything that would decode, so decoding its output gives back the input.
 */
#include "platform/XlsxTextEscapes.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

TEST(XlsxTextEscapesTest, DecodesEscapesOnce) {
    const struct {
        const char* written;
        const char* meant;
    } cases[] = {
        {"a_x000D_\nb", "a\r\nb"},
        {"_x0001_x", "\x01x"},
        {"_x00e9_ _x00C9_", "\xC3\xA9 \xC3\x89"},
        {"_x20AC_", "\xE2\x82\xAC"},
        // The escaped "_" is not read again as the start of an escape.
        {"_x005F_x0041_", "_x0041_"},
        // Not escapes: too few digits, not hex, half a surrogate pair, NUL.
        {"_x41_", "_x41_"},
        {"_x00G1_", "_x00G1_"},
        {"_x-041_", "_x-041_"},
        {"_xD800_", "_xD800_"},
        {"_x0000_", "_x0000_"},
        {"_x0041", "_x0041"},
        {"__x0041_", "_A"},
    };
    // "__x0041_" becomes "_A": the first underscore is plain text, and the escape starts at the
    // second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(DecodeXlsxEscapes(c.written), c.meant);
    }
}

TEST(XlsxTextEscapesTest, ProtectedTextsDecodeToThemselves) {
    const struct {
        const char* text;
        const char* protectedText;
    } cases[] = {
        {"_x0041_", "_x005F_x0041_"},
        {"a_x00e9_b_x0001_", "a_x005F_x00e9_b_x005F_x0001_"},
        {"_x005F_", "_x005F_x005F_"},
        {"_xD800_", "_x005F_xD800_"},
        {"_x41_ _xZZZZ_ x0041_", "_x41_ _xZZZZ_ x0041_"},
        {"Żółć", "Żółć"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Only text that would decode gets protected. The malformed lookalikes and the Polish
        // letters come back unchanged.
        EXPECT_EQ(ProtectXlsxEscapeLookalikes(c.text), c.protectedText);
        // Protecting and then decoding must give back the original text.
        EXPECT_EQ(DecodeXlsxEscapes(ProtectXlsxEscapeLookalikes(c.text)), c.text);
    }
}

} // namespace
} // namespace kavrelix
