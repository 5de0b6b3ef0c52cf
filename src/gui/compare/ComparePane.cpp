/*
 * Shows a second, read-only list beside the one in memory: a caption with a close button, summary
 * and detail lines, and four tabs of list views over models built on the other document. Models
 * and views are kept in arrays indexed by ComparedTable, while the tabs follow kTabOrder, so code
 * maps between the two by finding a table in kTabOrder. A selection change in any list and a tab
 * switch both emit selectionChanged. The caption, summary, detail and difference marks are pushed
 * in through the setters, and the tab titles through applyTexts.
 */
#include "gui/compare/ComparePane.h"

#include "gui/listmodels/ListModels.h"
#include "gui/lists/ListController.h"
#include "gui/lists/ListDragReorder.h"
#include "gui/lists/ListViewSelection.h"
#include "gui/lists/TabSheets.h"
#include "model/texts/TextKey.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kavrelix {
namespace {

// models_, lists_ and names all use the enum value as their position.
std::size_t At(ComparedTable table) {
    return static_cast<std::size_t>(table);
}

// Tabs in the order of the list in memory's: channels first.
constexpr std::array kTabOrder = {ComparedTable::Tv, ComparedTable::Radio,
                                  ComparedTable::Transponders, ComparedTable::Satellites};

} // namespace

ComparePane::ComparePane(const ListDocument& other, const WindowTexts& texts,
                         const SingleByteText& dataText, QAction* closeCommand, QWidget* parent)
    : QWidget(parent), texts_(texts), caption_(new QLabel(this)), summary_(new QLabel(this)),
      detail_(new QLabel(this)), close_(new QToolButton(this)), tabs_(new QTabWidget(this)) {
    setObjectName("ComparePane");
    caption_->setObjectName("ComparedListCaption");
    caption_->setTextFormat(Qt::PlainText);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    // A long file name is cut rather than pushing the list in memory aside.
    caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    summary_->setObjectName("ComparisonSummary");
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    summary_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    detail_->setObjectName("DifferenceDetail");
    detail_->setTextFormat(Qt::PlainText);
    detail_->setWordWrap(true);
    close_->setObjectName("CloseComparisonButton");
    close_->setDefaultAction(closeCommand);
    close_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tabs_->setObjectName("CompareTabs");
    tabs_->tabBar()->setStyleSheet(TabStyle("maroon"));

    models_[At(ComparedTable::Tv)] = new ChannelListModel(other, true, dataText, this);
    models_[At(ComparedTable::Radio)] = new ChannelListModel(other, false, dataText, this);
    models_[At(ComparedTable::Transponders)] = new TransponderListModel(other, dataText, this);
    models_[At(ComparedTable::Satellites)] = new SatelliteListModel(other, dataText, this);
    // names is indexed by At(table), the table's enum value, not by tab position.
    const char* names[] = {"CompareSatList", "CompareTranspList", "CompareTVList", "CompareRList"};
    for (const ComparedTable table : kTabOrder) {
        QListView* list = ListController::MakeListView(names[At(table)], models_[At(table)], this);
        lists_[At(table)] = list;
        // The sheet is named after its list, e.g. CompareTVList gives CompareTVListSheet.
        const QByteArray sheet = QByteArray(names[At(table)]) + "Sheet";
        // The tab titles stay empty until applyTexts.
        tabs_->addTab(TabSheet(sheet.constData(), list), QString());
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &ComparePane::selectionChanged);
    }
    // Channels go across; the read-only lists take no drops.
    for (const ComparedTable table : {ComparedTable::Tv, ComparedTable::Radio})
        new ListDragReorder(lists_[At(table)], nullptr);
    // A switch of tab counts as a selection change, since the selected row on screen changes with
    // it.
    connect(tabs_, &QTabWidget::currentChanged, this, &ComparePane::selectionChanged);

    auto* header = new QHBoxLayout;
    header->addWidget(caption_, 1);
    header->addWidget(close_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 0, 0, 0);
    column->addLayout(header);
    column->addWidget(summary_);
    column->addWidget(detail_);
    column->addWidget(tabs_, 1);
}

QListView* ComparePane::listOf(ComparedTable table) const {
    return lists_[At(table)];
}

ComparedTable ComparePane::tableOnScreen() const {
    // The tab index is a position in kTabOrder, which gives back the table.
    return kTabOrder[static_cast<std::size_t>(tabs_->currentIndex())];
}

void ComparePane::showRow(ComparedTable table, int row, bool focus) {
    // The table's position in kTabOrder is its tab, which is brought forward before the row is
    // shown.
    const auto tab = std::ranges::find(kTabOrder, table) - kTabOrder.begin();
    tabs_->setCurrentIndex(static_cast<int>(tab));
    QListView* list = listOf(table);
    // With focus, ShowRow handles the row; without it, only a row inside the model is selected,
    // and an out-of-range row leaves the list as it was.
    if (focus)
        ShowRow(list, row);
    else if (row >= 0 && row < list->model()->rowCount())
        SelectOnly(list, row);
}

void ComparePane::setCaption(const QString& caption) {
    caption_->setText(caption);
    // The tooltip carries the full caption, which the label may cut.
    caption_->setToolTip(caption);
}

void ComparePane::setSummary(const QString& summary) {
    summary_->setText(summary);
}

void ComparePane::setDetail(const QString& detail) {
    detail_->setText(detail);
}

void ComparePane::showDifferences(const DifferenceMarks* marks) {
    // All four models get the same marks.
    for (TableListModel* model : models_)
        model->showDifferences(marks);
}

void ComparePane::setContextMenu(QMenu* menu) {
    for (QListView* list : lists_) {
        // Every list opens the same menu at the click, mapped from its viewport to screen
        // coordinates.
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, menu,
                [menu, list](const QPoint& at) { menu->popup(list->viewport()->mapToGlobal(at)); });
    }
}

void ComparePane::applyTexts() {
    const TextKey captions[] = {TextKey::Tv, TextKey::Radio, TextKey::Transponders,
                                TextKey::Satellites};
    // The captions follow tab position, in kTabOrder's order: TV, radio, transponders, satellites.
    for (int tab = 0; tab < tabs_->count(); ++tab)
        tabs_->setTabText(tab, texts_.text(captions[tab]));
}

} // namespace kavrelix
