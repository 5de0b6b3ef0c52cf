#include "model/sheets/SpreadsheetConversion.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace kavrelix {
namespace {

// A number as spreadsheets read one: a sign, digits with either decimal mark
// and an exponent; not "inf", "nan" or hexadecimal, which no spreadsheet
// reads as numbers.
std::optional<double> NumberOf(std::string_view text) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789.,eE+-") != std::string_view::npos)
        return std::nullopt;
    std::string digits(text);
    for (char& c : digits)
        c = c == ',' ? '.' : c;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// A spreadsheet shows a long number in its exponent form with fewer digits.
constexpr double kShownPrecision = 1e-5;

} // namespace

bool IsSpreadsheetConversion(std::string_view original, std::string_view saved) {
    if (original == saved)
        return false;
    const std::optional<double> before = NumberOf(original);
    if (!before)
        return !original.empty() &&
               std::string_view("=+-@").find(original.front()) != std::string_view::npos;
    const std::optional<double> after = NumberOf(saved);
    if (!after)
        return false;
    if (*after == *before)
        return true;
    return saved.find_first_of("eE") != std::string_view::npos &&
           std::abs(*after - *before) <= std::abs(*before) * kShownPrecision;
}

} // namespace kavrelix
