/*
 * Checks that WithOdfSpacesSpelledOut turns text-namespace space, tab and line-break elements
 * inside a cell paragraph into the characters they stand for. A count attribute gives the number
 * of spaces, and elements of any other namespace are left as written.
 */
#include "platform/OdfTextSpaces.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

// The text prefix is bound to the ODF text namespace and t to another, so a t:s element shows the
// match goes by namespace, not by prefix.
const std::string kOpen =
    R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:t="other"><text:p>)";
const std::string kClose = "</text:p></office:document-content>";

TEST(OdfTextSpaces, SpellsOutTheSpaceElementsOfCellTexts) {
    const std::pair<std::string, std::string> cases[] = {
        {"<text:s/>Lead", " Lead"},
        {"a<text:s text:c=\"3\"/>b", "a   b"},
        {"a<text:s text:c=\"2\"></text:s>b", "a  b"},
        {"a<text:tab/>b<text:line-break/>c", "a\tb\nc"},
        {"a<text:s text:c=\"x\"/>b", "a b"}, // a count that does not read is one
        {"a<t:s/>b", "a<t:s/>b"},           // another namespace's element stays
        {"no spaces", "no spaces"},
    };
    // Only the cell part differs, so the surrounding document must come back unchanged.
    for (const auto& [cell, spelled] : cases)
        EXPECT_EQ(WithOdfSpacesSpelledOut(kOpen + cell + kClose), kOpen + spelled + kClose) << cell;
}

} // namespace
} // namespace kavrelix
