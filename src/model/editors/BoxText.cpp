/*
 * Turns the text of the editors' boxes into numbers: whole numbers through BoxNumber, positions
 * through TenThousandths and then a rounding to tenths, and codes through EntryOf. Positions are
 * parsed as exact integers in units of 1/10000, so no rounding goes through floating point.
 */
#include "model/editors/BoxText.h"

#include "model/tables/SatellitePlace.h"
#include "model/texts/IntegerText.h"
#include "model/texts/TextKey.h"

#include <algorithm>

namespace kavrelix {
namespace {

constexpr int kPositionDecimals = 4;

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The decimal number of `text` in units of 1/10000, the fifth decimal and
// those after it rounded half to even.
std::optional<std::int64_t> TenThousandths(std::string_view text) {
    // The first '.' or ',' is the decimal point. A second one lands in the decimals and fails the
    // digit check, so "1.2.3" is refused.
    const std::size_t point = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // "." alone is refused; ".5" and "5." are accepted. At most 12 whole digits keep whole·10^4
    // below 10^16, well inside int64.
    if ((whole.empty() && decimals.empty()) || !AllDigits(whole) || !AllDigits(decimals) ||
        whole.size() > 12)
        return std::nullopt;
    std::int64_t units = 0;
    for (const char c : whole)
        units = units * 10 + (c - '0');
    for (int i = 0; i < kPositionDecimals; ++i)
        units = units * 10 + (i < static_cast<int>(decimals.size()) ? decimals[i] - '0' : 0);
    if (static_cast<int>(decimals.size()) > kPositionDecimals) {
        const std::string_view rest = decimals.substr(kPositionDecimals);
        // Example: "13.00015" gives 130001 units and a rest of "5". That is an exact half on an
        // odd count, so it becomes 130002. With "13.00005" the count 130000 is even and stays.
        const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) !=
                                                                       std::string_view::npos);
        const bool half = rest[0] == '5' && !aboveHalf;
        if (aboveHalf || (half && units % 2 != 0))
            ++units;
    }
    return units;
}

} // namespace

std::optional<std::int32_t> BoxNumber(std::string_view text) {
    if (text.empty())
        return 0;
    // A stored negative number comes back from its box; none can be typed.
    const bool negative = text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || !AllDigits(digits))
        return std::nullopt;
    const std::string_view significant =
        digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return ParseInteger((negative ? "-" : "") + std::string(significant));
}

Status CheckBoxNumber(std::string_view text) {
    if (BoxNumber(text))
        return Status::Ok();
    return Status::Failure(TextKey::BoxNotAnInteger, {ListText(std::string(text))});
}

std::optional<std::int64_t> TypedPositionTenths(std::string_view typed) {
    // The program writes the degree sign after the number in list files.
    if (!typed.empty() && typed.back() == kDegreeSign)
        typed.remove_suffix(1);
    const std::optional<std::int64_t> units = typed.empty() ? 0 : TenThousandths(typed);
    if (!units)
        return std::nullopt;
    // Tenths, halves to the even neighbour.
    std::int64_t tenths = *units / 1000;
    const std::int64_t rest = *units % 1000;
    if (rest > 500 || (rest == 500 && tenths % 2 != 0))
        ++tenths;
    return tenths;
}

std::optional<std::string> NormalisedPosition(std::string_view typed) {
    const std::optional<std::int64_t> tenths = TypedPositionTenths(typed);
    if (!tenths)
        return std::nullopt;
    std::string whole = std::to_string(*tenths / 10);
    // Padded to three digits only. Longer whole parts are kept, so 12345 tenths give "1234.5".
    if (whole.size() < 3)
        whole.insert(0, 3 - whole.size(), '0');
    return whole + "." + std::to_string(*tenths % 10);
}

std::optional<int> EntryOf(int code, int entries) {
    // The code is itself the entry; with 0 entries every code gives nothing.
    if (code < 0 || code >= entries)
        return std::nullopt;
    return code;
}

} // namespace kavrelix
