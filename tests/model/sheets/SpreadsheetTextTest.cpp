#include "model/csv/FormulaGuard.h"
#include "model/sheets/SpreadsheetConversion.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

TEST(FormulaGuard, GuardsWhatASpreadsheetWouldEvaluateAndTakesOffOnlyItsOwn) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"=SUM(A1:A2)", "'=SUM(A1:A2)"},
        {"+48 TV", "'+48 TV"},
        {"-5", "'-5"},
        {"@x", "'@x"},
        {"\tTab", "'\tTab"},
        {"\rCR", "'\rCR"},
        {"'=x", "''=x"}, // an apostrophe of the name's own stays
        {"''", "'''"},
        {"'abc", "'abc"},
        {"'", "'"},
        {"TVP 1", "TVP 1"},
        {"", ""},
    };
    for (const auto& [name, written] : cases) {
        EXPECT_EQ(GuardedFromFormula(name), written) << name;
        EXPECT_EQ(WithoutFormulaGuard(written), name) << name;
    }
}

TEST(SpreadsheetConversion, KnowsWhatASpreadsheetMakesOfANameAndNothingElse) {
    struct Case {
        std::string_view original;
        std::string_view saved;
        bool conversion;
    };
    const Case cases[] = {
        {"007", "7", true},
        {"1E5", "100000", true},
        {"1.50", "1,5", true},
        {"+5", "5", true},
        {"123456789012", "1,23457E+11", true},
        {"=SUM(A1:A2)", "0", true},
        {"@x", "#NAME?", true},
        {"-TV-", "Err:501", true},
        {"007", "008", false}, // another number: the user's edit
        {"123456789012", "1.3E+11", false},
        {"007", "James", false},
        {"TVP 1", "TVP 2", false},
        {"7", "7", false},            // nothing changed
        {"1-2", "2026-01-02", false}, // a date is none of these
        {"++5", "5", true},           // no number: a formula to a spreadsheet
        {"inf", "0", false},          // no number to a spreadsheet either
        {"1.5.5", "1.55", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSpreadsheetConversion(c.original, c.saved), c.conversion)
            << c.original << " -> " << c.saved;
}

} // namespace
} // namespace kavrelix
