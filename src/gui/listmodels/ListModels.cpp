/*
 * Serves the list views' rows straight from the document's tables: TableListModel keeps only a row
 * count, asks its subclass for each row's text, pictures and style, and takes colour and hint from
 * DifferenceMarks while a comparison is shown. The model registers as the document's observer on
 * construction and leaves on destruction, so the document must outlive it. A replaced list refills
 * it, and a table change arrives as a splice of removed and inserted rows applied in place. The
 * channel, transponder and satellite models differ in the table they read, their splice, and their
 * row texts, images and widths.
 */
#include "gui/listmodels/ListModels.h"

#include "gui/listmodels/DifferenceMarks.h"
#include "gui/listmodels/RowIcons.h"
#include "model/ui/RowTexts.h"

#include <QBrush>
#include <QFontMetrics>
#include <QPainter>

namespace kavrelix {
namespace {

QColor ColourOf(RowColour colour) {
    switch (colour) {
    case RowColour::Green:
        return QColor(0, 128, 0);
    case RowColour::Red:
        return QColor(255, 0, 0);
    case RowColour::Blue:
        return QColor(0, 0, 255);
    case RowColour::Default:
        // Default gives an invalid QColor, and data() then sets no foreground.
        break;
    }
    return {};
}

// The check box picture followed by the lock and stripes picture.
const QPixmap& ChannelPicture(int stateImage, int mainImage) {
    // The eight combined pictures are drawn once, on first use, and reused; mainImage must be 0 to
    // 3. With stateImage kImageChecked and mainImage 2, pictures[1][2] is the checked box at x 0
    // and main icon 2 at x 16 in a 32 by 16 pixmap.
    static const std::array<std::array<QPixmap, 4>, 2> pictures = [] {
        std::array<std::array<QPixmap, 4>, 2> drawn;
        for (int fav = 0; fav < 2; ++fav)
            for (int main = 0; main < 4; ++main) {
                QPixmap pixmap(32, 16);
                pixmap.fill(Qt::transparent);
                QPainter painter(&pixmap);
                painter.drawPixmap(0, 0, RowIcons()[fav ? kImageChecked : kImageUnchecked]);
                painter.drawPixmap(16, 0, RowIcons()[static_cast<std::size_t>(main)]);
                drawn[static_cast<std::size_t>(fav)][static_cast<std::size_t>(main)] = pixmap;
            }
        return drawn;
    }();
    // Any state other than kImageChecked takes the unchecked box.
    return pictures[stateImage == kImageChecked ? 1 : 0][static_cast<std::size_t>(mainImage)];
}

} // namespace

TableListModel::TableListModel(const ListDocument& document, const SingleByteText& text,
                               QObject* parent)
    : QAbstractListModel(parent), document_(document), text_(text) {
    document_.addObserver(*this);
}

TableListModel::~TableListModel() {
    document_.removeObserver(*this);
}

void TableListModel::fill() {
    beginResetModel();
    rows_ = recordCount();
    endResetModel();
}

void TableListModel::tablesChanged(const TableChanges& changes) {
    const std::optional<TableSplice> splice = spliceOf(changes);
    if (!splice)
        return;
    // Rows the model never showed (a list not filled yet) are left to the next fill.
    if (rows_ != recordCount() - splice->inserted + splice->removed ||
        splice->at + splice->removed > rows_) {
        fill();
        return;
    }
    // Rows both removed and inserted count as rewritten in place, so they keep their selection.
    // With rows_ 10, a splice at 3 that removes 2 and inserts 5 passes the check (13 - 5 + 2 =
    // 10), keeps 2, inserts rows 5 to 7, making rows_ 13, and reports rows 3 and 4 as changed.
    const int kept = std::min(splice->removed, splice->inserted);
    if (splice->removed > kept) {
        beginRemoveRows({}, splice->at + kept, splice->at + splice->removed - 1);
        rows_ -= splice->removed - kept;
        endRemoveRows();
    } else if (splice->inserted > kept) {
        beginInsertRows({}, splice->at + kept, splice->at + splice->inserted - 1);
        rows_ += splice->inserted - kept;
        endInsertRows();
    }
    if (kept > 0)
        emit dataChanged(index(splice->at), index(splice->at + kept - 1));
}

void TableListModel::showDifferences(const DifferenceMarks* marks) {
    marks_ = marks;
    // Only the tint and hint roles change; with no rows there is no range to report.
    if (rows_ > 0)
        emit dataChanged(index(0), index(rows_ - 1), {Qt::BackgroundRole, Qt::ToolTipRole});
}

int TableListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant TableListModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    // The row is checked against the table too, for a record the table has lost before the model's
    // count follows.
    if (!index.isValid() || row >= rows_ || row >= recordCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text_.shown(rowText(row));
    case Qt::DecorationRole:
        // A row with a main image shows the combined picture; otherwise it shows the state picture
        // alone.
        if (mainImage(row) >= 0)
            return ChannelPicture(stateImage(row), mainImage(row));
        return RowIcons()[static_cast<std::size_t>(stateImage(row))];
    case Qt::ForegroundRole: {
        const QColor colour = ColourOf(rowStyle(row).colour);
        return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    case Qt::FontRole: {
        const RowStyle style = rowStyle(row);
        // Starting from baseFont_ makes setBaseFont apply to every row; the style only switches
        // bold, strike-out and underline.
        QFont font = baseFont_;
        font.setBold(style.bold);
        font.setStrikeOut(style.strikeOut);
        font.setUnderline(style.underline);
        return font;
    }
    case Qt::BackgroundRole:
        if (const QColor tint = marks_ ? marks_->tint(comparedTable(), row) : QColor();
            tint.isValid())
            return QBrush(tint);
        return {};
    case Qt::ToolTipRole:
        return marks_ ? marks_->hint(comparedTable(), row) : QVariant();
    case WidestTextRole:
        // rowChars letters W, for instance 17 for a channel row, stand for the widest row.
        return QString(rowChars(), QLatin1Char('W'));
    case StateImageRole:
        return stateImage(row);
    case MainImageRole:
        return mainImage(row);
    default:
        return {};
    }
}

ChannelListModel::ChannelListModel(const ListDocument& document, bool tv,
                                   const SingleByteText& text, QObject* parent)
    : TableListModel(document, text, parent), tv_(tv) {}

int ChannelListModel::recordCount() const {
    return table().count();
}

std::string ChannelListModel::rowText(int row) const {
    // Rows are shown numbered from 1.
    return ChannelRowText(row + 1, table()[row]);
}

int ChannelListModel::stateImage(int row) const {
    return ChannelStateImage(table()[row]);
}

int ChannelListModel::mainImage(int row) const {
    return ChannelMainImage(table()[row]);
}

RowStyle ChannelListModel::rowStyle(int row) const {
    return ChannelRowStyle(tables(), table()[row], tv_);
}

std::string TransponderListModel::rowText(int row) const {
    return TransponderRowText(row + 1, tables().TransponderTable[row]);
}

int TransponderListModel::stateImage(int row) const {
    return TransponderStateImage(tables().TransponderTable[row], tables().ListReceiverType);
}

RowStyle TransponderListModel::rowStyle(int row) const {
    return TransponderRowStyle(tables().TransponderTable[row], tables().ListReceiverType);
}

std::string SatelliteListModel::rowText(int row) const {
    return SatelliteRowText(row + 1, tables().SatelliteTable[row]);
}

int SatelliteListModel::stateImage(int row) const {
    return SatelliteStateImage(tables().SatelliteTable[row]);
}

} // namespace kavrelix
