/*
 * Lays sections out as pages of PrintLine entries that name a section and row by index instead of
 * copying text. Each pass of the inner loop puts a section's title, its headings and as many rows
 * as fit onto the last page. A new page starts when the section does not fit or has rows left.
 */
#include "model/print/PrintPages.h"

#include <algorithm>

namespace kavrelix {

std::vector<PrintPage> PrintPages(const std::vector<PrintSection>& sections,
                                  std::size_t linesPerPage) {
    using Kind = PrintLine::Kind;
    constexpr std::size_t kTitleAndHeads = 2;
    // With fewer than three lines no page could take a title, headings and a row, and the loop
    // would add pages forever.
    linesPerPage = std::max<std::size_t>(linesPerPage, kTitleAndHeads + 1);

    std::vector<PrintPage> pages(1);
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const std::size_t rows = sections[s].rows.size();
        std::size_t next = 0;
        bool shown = false;
        // `shown` makes a section without rows still print its title and headings once.
        while (!shown || next < rows) {
            PrintPage& page = pages.back();
            const std::size_t gap = page.empty() ? 0 : 1;
            // Example: ten lines per page with eight used needs 1 + 2 + 1 = 4 lines, 12 > 10, so
            // the section starts on a new page.
            const std::size_t needed = gap + kTitleAndHeads + (rows == 0 ? 0 : 1);
            if (page.size() + needed > linesPerPage) {
                pages.emplace_back();
                continue;
            }
            if (gap)
                page.push_back({Kind::Gap});
            page.push_back({Kind::SectionTitle, s});
            page.push_back({Kind::ColumnHeads, s});
            shown = true;
            while (next < rows && page.size() < linesPerPage)
                page.push_back({Kind::Row, s, next++});
            // The rest of the section continues on a fresh page, where no gap line is added.
            if (next < rows)
                pages.emplace_back();
        }
    }
    return pages;
}

} // namespace kavrelix
