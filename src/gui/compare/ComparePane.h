#pragma once

#include "gui/widgets/WindowTexts.h"
#include "model/compare/ComparedField.h"
#include "model/document/ListDocument.h"
#include "platform/SingleByteText.h"

#include <QWidget>
#include <array>

class QLabel;
class QListView;
class QMenu;
class QTabWidget;
class QToolButton;
class QAction;

namespace kavrelix {

class DifferenceMarks;
class TableListModel;

// The compared list beside the list in memory, read-only: its name, the
// summary of what differs and its TV, radio, transponder and satellite lists
// on tabs, shown by the same models as the list in memory. Channels are
// dragged out of it into the list in memory.
class ComparePane : public QWidget {
    Q_OBJECT
public:
    ComparePane(const ListDocument& other, const WindowTexts& texts, const SingleByteText& dataText,
                QAction* closeCommand, QWidget* parent = nullptr);

    QListView* listOf(ComparedTable table) const;
    ComparedTable tableOnScreen() const;
    // The table's tab on screen with `row` selected and shown; with the focus
    // when `focus`.
    void showRow(ComparedTable table, int row, bool focus);
    void setCaption(const QString& caption);
    void setSummary(const QString& summary);
    // What differs in the row last selected on either side.
    void setDetail(const QString& detail);
    void showDifferences(const DifferenceMarks* marks);
    // The menu each list offers on a right click.
    void setContextMenu(QMenu* menu);
    void applyTexts();

signals:
    // The tab on screen or a selection changed.
    void selectionChanged();

private:
    const WindowTexts& texts_;
    QLabel* caption_;
    QLabel* summary_;
    QLabel* detail_;
    QToolButton* close_;
    QTabWidget* tabs_;
    // By ComparedTable: satellites, transponders, TV, radio.
    std::array<TableListModel*, 4> models_{};
    std::array<QListView*, 4> lists_{};
};

} // namespace kavrelix
