/*
 * Lays the printed list out on pages. PaintPrintout opens a painter on the device, PagePainter
 * measures the body line and the columns with the body font, PrintPages cuts the sections' lines
 * into pages of linesPerPage lines, and each page gets a header, its lines and a footer. The font
 * is switched for bold and legend text and then set back to the plain body font, which the eliding
 * of later text relies on.
 */
#include "gui/print/PrintoutPainter.h"

#include "model/print/PrintPages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>
#include <cmath>
#include <numeric>

namespace kavrelix {
namespace {

constexpr qreal kBodyPoints = 9;
constexpr qreal kLegendPoints = 7.5;
// Room between lines, as a share of the font's own line spacing.
constexpr qreal kLineSpacing = 1.3;
// The header takes two lines above the body, the legend two below it.
constexpr int kHeaderLines = 2;
constexpr int kFooterLines = 2;

// The application's default family at the given point size.
QFont Font(qreal points, bool bold = false) {
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Each mark as its character, " = " and its meaning in the window language, with three spaces
// between entries.
QString Legend(const WindowTexts& texts) {
    QStringList entries;
    for (const PrintMark& m : kPrintMarks)
        entries << QString(QChar(m.mark)) + " = " + texts.text(m.meaning);
    return entries.join("   ");
}

// Paints one page after another on a painter that is open on the device.
class PagePainter {
public:
    PagePainter(QPainter& painter, const QRectF& area, const std::vector<PrintSection>& sections,
                const PrintHeading& heading, const WindowTexts& texts, const SingleByteText& names)
        : painter_(painter), area_(area), sections_(sections), heading_(heading), texts_(texts),
          names_(names) {
        painter_.setFont(Font(kBodyPoints));
        // One line height for every kind of line, measured once with the body font: a spacing of
        // 10 becomes 13.
        line_ = painter_.fontMetrics().lineSpacing() * kLineSpacing;
        const int totalWidth = std::accumulate(
            kPrintColumns.begin(), kPrintColumns.end(), 0,
            [](int sum, const PrintColumnLook& column) { return sum + column.width; });
        qreal left = area_.left();
        for (std::size_t c = 0; c < kPrintColumnCount; ++c) {
            // Columns share the area in proportion to their widths: weights 2, 1 and 1 on an area
            // 180 wide give 90, 45 and 45. Each rectangle sits at y 0 and is moved down to its
            // line in paintCell.
            const qreal width = area_.width() * kPrintColumns[c].width / totalWidth;
            columns_[c] = QRectF(left, 0, width, line_);
            left += width;
        }
    }

    std::size_t linesPerPage() const {
        // Header and footer take four lines together: an area 1000 high with lines of 20 leaves
        // 920, or 46 body lines; an area too low for them gives 0.
        const qreal body = area_.height() - (kHeaderLines + kFooterLines) * line_;
        return body > 0 ? static_cast<std::size_t>(std::floor(body / line_)) : 0;
    }

    void paintPage(const PrintPage& page, std::size_t number, std::size_t count) {
        paintHeader(number, count);
        qreal top = area_.top() + kHeaderLines * line_;
        // Every line, gaps included, moves the next one down by one line height.
        for (const PrintLine& line : page) {
            paintLine(line, top);
            top += line_;
        }
        paintFooter();
    }

private:
    void paintHeader(std::size_t number, std::size_t count) {
        const QRectF row(area_.left(), area_.top(), area_.width(), line_);
        painter_.setFont(Font(kBodyPoints, true));
        const QString pages = QString("%1 / %2").arg(number).arg(count);
        const qreal side = row.width() / 3;
        // The file name keeps to the left third, cut with an ellipsis in the bold font set just
        // before; the date is centred and the page count right-aligned over the whole row.
        painter_.drawText(row.adjusted(0, 0, -2 * side, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          elided(heading_.fileName, side));
        painter_.setFont(Font(kBodyPoints));
        painter_.drawText(row, Qt::AlignHCenter | Qt::AlignVCenter, heading_.date);
        painter_.drawText(row, Qt::AlignRight | Qt::AlignVCenter, pages);
        painter_.drawLine(QLineF(row.bottomLeft(), row.bottomRight()));
    }

    void paintFooter() {
        // The footer is the area's last line, with a rule along its top.
        const QRectF row(area_.left(), area_.bottom() - line_, area_.width(), line_);
        painter_.drawLine(QLineF(row.topLeft(), row.topRight()));
        painter_.setFont(Font(kLegendPoints));
        painter_.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                          elided(Legend(texts_), row.width()));
        painter_.setFont(Font(kBodyPoints));
    }

    void paintLine(const PrintLine& line, qreal top) {
        const PrintSection& section = sections_[line.section];
        switch (line.kind) {
        case PrintLine::Kind::Gap:
            return;
        case PrintLine::Kind::SectionTitle:
            painter_.setFont(Font(kBodyPoints, true));
            painter_.drawText(
                QRectF(area_.left(), top, area_.width(), line_), Qt::AlignLeft | Qt::AlignVCenter,
                QString("%1 (%2)").arg(texts_.text(section.title)).arg(section.rows.size()));
            painter_.setFont(Font(kBodyPoints));
            return;
        case PrintLine::Kind::ColumnHeads: {
            painter_.setFont(Font(kBodyPoints, true));
            for (std::size_t c = 0; c < kPrintColumnCount; ++c)
                paintCell(c, top, texts_.text(kPrintColumns[c].heading));
            painter_.setFont(Font(kBodyPoints));
            const qreal bottom = top + line_;
            // A rule along the bottom of the column heads' line.
            painter_.drawLine(QLineF(area_.left(), bottom, area_.right(), bottom));
            return;
        }
        case PrintLine::Kind::Row:
            for (std::size_t c = 0; c < kPrintColumnCount; ++c)
                paintCell(c, top, names_.shown(section.rows[line.row][c]));
            return;
        }
    }

    // A cell keeps a little room on either side, so that neighbours never touch.
    void paintCell(std::size_t column, qreal top, const QString& text) {
        // A quarter line on each side: with lines of 20, a cell loses 5 on the left and 5 on the
        // right.
        const qreal padding = line_ / 4;
        const QRectF cell = columns_[column].translated(0, top).adjusted(padding, 0, -padding, 0);
        const Qt::Alignment side =
            kPrintColumns[column].alignRight ? Qt::AlignRight : Qt::AlignLeft;
        painter_.drawText(cell, side | Qt::AlignVCenter, elided(text, cell.width()));
    }

    QString elided(const QString& text, qreal width) const {
        // Measures with the painter's current font, so callers set the font before eliding; the
        // width is truncated to whole units.
        return painter_.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(width));
    }

    QPainter& painter_;
    QRectF area_;
    const std::vector<PrintSection>& sections_;
    const PrintHeading& heading_;
    const WindowTexts& texts_;
    const SingleByteText& names_;
    qreal line_ = 0;
    std::array<QRectF, kPrintColumnCount> columns_;
};

} // namespace

bool PaintPrintout(QPagedPaintDevice& device, const std::vector<PrintSection>& sections,
                   const PrintHeading& heading, const WindowTexts& texts,
                   const SingleByteText& names) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The device measures its page within the margins.
    const QRectF area(0, 0, device.width(), device.height());
    PagePainter pages(painter, area, sections, heading, texts, names);
    // The page count is known before the first page is painted, so every header can show "n / m".
    const std::vector<PrintPage> cut = PrintPages(sections, pages.linesPerPage());
    for (std::size_t p = 0; p < cut.size(); ++p) {
        // Each page after the first needs a new page from the device; if the device refuses, the
        // printout stops with false.
        if (p > 0 && !device.newPage())
            return false;
        pages.paintPage(cut[p], p + 1, cut.size());
    }
    // True only if the painter also ends without error.
    return painter.end();
}

} // namespace kavrelix
