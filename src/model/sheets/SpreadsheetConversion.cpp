#include "model/sheets/SpreadsheetConversion.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <regex>
#include <string>

namespace kavrelix {
namespace {

// A number as spreadsheets read one, with either decimal mark.
std::optional<double> NumberOf(std::string_view text) {
    static const std::regex kNumber(R"([+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?)");
    std::string digits(text);
    if (!std::regex_match(digits, kNumber))
        return std::nullopt;
    if (digits.front() == '+')
        digits.erase(0, 1);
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
