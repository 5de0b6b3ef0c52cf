#include "model/app/CharsetCodePages.h"

#include <array>
#include <utility>

namespace kavrelix {
namespace {

constexpr int kFallbackCodePage = 1250;

constexpr std::array<std::pair<int, int>, 14> kCharsetCodePages = {{
    {0, 1252},   // ANSI
    {128, 932},  // Shift JIS
    {129, 949},  // Hangul
    {134, 936},  // GB 2312
    {136, 950},  // Big5
    {161, 1253}, // Greek
    {162, 1254}, // Turkish
    {163, 1258}, // Vietnamese
    {177, 1255}, // Hebrew
    {178, 1256}, // Arabic
    {186, 1257}, // Baltic
    {204, 1251}, // Russian
    {222, 874},  // Thai
    {238, 1250}, // East European
}};

} // namespace

int CodePageForCharset(int charset) {
    const int lowByte = charset & 0xFF;
    for (const auto& [set, codePage] : kCharsetCodePages)
        if (set == lowByte)
            return codePage;
    return kFallbackCodePage;
}

} // namespace kavrelix
