#pragma once

#include <string>
#include <string_view>

namespace kavrelix {

// Names come from downloaded listings, so a CSV file must not hand a
// spreadsheet a formula: a text a spreadsheet would take for one (its first
// character is =, +, -, @, a tab or CR) gets an apostrophe before it, as
// spreadsheets themselves mark text. So does a text that starts with an
// apostrophe before one of those, or before another apostrophe, so that the
// guard is taken off only where it was put.
std::string GuardedFromFormula(std::string_view text);
std::string_view WithoutFormulaGuard(std::string_view text);

} // namespace kavrelix
