#pragma once

#include "model/print/ListPrintout.h"

#include <cstddef>
#include <vector>

namespace kavrelix {

// One line of a printed page: a section's title, its column headings, one
// of its rows, or the blank line between two sections.
struct PrintLine {
    enum class Kind { SectionTitle, ColumnHeads, Row, Gap };
    Kind kind;
    std::size_t section = 0;
    std::size_t row = 0; // a Row's index in its section

    friend bool operator==(const PrintLine&, const PrintLine&) = default;
};

using PrintPage = std::vector<PrintLine>;

// The sections cut into pages of at most `linesPerPage` lines; fewer than
// three count as three, the least a section needs to show a row. A section
// begins each page it runs on with its title and column headings, a title
// never ends a page without a row below it, and the next section follows a
// blank line on the same page when it fits. There is always a page.
std::vector<PrintPage> PrintPages(const std::vector<PrintSection>& sections,
                                  std::size_t linesPerPage);

} // namespace kavrelix
