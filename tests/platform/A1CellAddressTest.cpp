/*
 * Checks ParseA1, which turns a spreadsheet A1 reference into a zero-based position with the row
 * first: "B3" gives row 2, column 1. Dollar signs are allowed once before each part. Lowercase
 * letters, a zero or zero-led row, extra text, and anything beyond column XFD or row 1048576 give
 * nothing.
 */
#include "platform/A1CellAddress.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

TEST(A1CellAddressTest, ReadsPlacesFromZero) {
    const struct {
        const char* reference;
        CellPosition place;
    } cases[] = {
        {"A1", {0, 0}},   {"B3", {2, 1}},   {"Z9", {8, 25}},  {"AA10", {9, 26}},
        {"AZ1", {0, 51}}, {"BA1", {0, 52}}, {"$C$7", {6, 2}}, {"XFD1048576", {1048575, 16383}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(ParseA1(c.reference), c.place);
    }
}

TEST(A1CellAddressTest, RefusesWhatNamesNoCell) {
    for (const char* reference :
         {"", "A", "1", "1A", "A0", "A01", "a1", "A1B", "A-1", "A+1", "A1:B2", "XFE1", "A1048577",
          "ZZZZZZZZZZZZ1", "A99999999999999999999", "$$A1", "A$$1", "A1 "}) {
        SCOPED_TRACE(reference);
        EXPECT_EQ(ParseA1(reference), std::nullopt);
    }
}

} // namespace
} // namespace kavrelix
