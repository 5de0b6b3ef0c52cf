/*
 * Adds and strips the apostrophe guard. StartsGuarded matches exactly the texts that guarding
 * produces, so a strip undoes one guarding.
 */
#include "model/csv/FormulaGuard.h"

namespace kavrelix {
namespace {

constexpr char kGuard = '\'';

bool StartsFormula(std::string_view text) {
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

bool StartsGuarded(std::string_view text) {
    // "=1" becomes "'=1", "'=1" becomes "''=1" (which strips back to "'=1"), and a lone "'" is
    // left alone.
    return text.size() > 1 && text.front() == kGuard &&
           (StartsFormula(text.substr(1)) || text[1] == kGuard);
}

} // namespace

std::string GuardedFromFormula(std::string_view text) {
    if (StartsFormula(text) || StartsGuarded(text))
        return kGuard + std::string(text);
    return std::string(text);
}

std::string_view WithoutFormulaGuard(std::string_view text) {
    return StartsGuarded(text) ? text.substr(1) : text;
}

} // namespace kavrelix
