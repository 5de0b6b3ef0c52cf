/*
 * Holds the machinery shared by the list controllers: building the list views, attaching a group's
 * commands to its lists, filling pick lists, and wiring selection, double-click and drag-and-drop
 * events to handlers. Edits go through context_.document.edit, either as runOperation, which reads
 * the list's selection, shows a wait cursor and puts the resulting selection back on screen, or as
 * applyEdit for dialog results. Both report a refused edit through context_.prompts and leave the
 * list's selection untouched in that case. Subclasses call the protected helpers when they build
 * their pages.
 */
#include "gui/lists/ListController.h"

#include "gui/listmodels/ListModels.h"
#include "gui/listmodels/WidestRowDelegate.h"
#include "gui/lists/ListDragReorder.h"
#include "gui/lists/ListViewSelection.h"
#include "gui/widgets/EventHook.h"
#include "model/texts/TextKey.h"
#include "model/ui/RowTexts.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>

namespace kavrelix {
namespace {

// The wait cursor while an operation works.
class WaitCursor {
public:
    // RAII pairing of setOverrideCursor and restoreOverrideCursor. Copying is deleted so the
    // cursor is restored exactly once per object.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

ListController::ListController(const ListContext& context, QObject* parent)
    : QObject(parent), context_(context) {}

QListView* ListController::MakeListView(const char* name, TableListModel* model, QWidget* parent) {
    auto* view = new QListView(parent);
    view->setObjectName(name);
    // Top-to-bottom flow with wrapping lays the rows out in columns, so the view scrolls sideways.
    // ListDragReorder scrolls it horizontally for that reason.
    view->setViewMode(QListView::ListMode);
    view->setFlow(QListView::TopToBottom);
    view->setWrapping(true);
    view->setResizeMode(QListView::Adjust);
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFrameShape(QFrame::NoFrame);
    // Under NoContextMenu, Qt does not emit customContextMenuRequested, so the popup that
    // AttachGroup connects stays silent while this policy holds.
    view->setContextMenuPolicy(Qt::NoContextMenu);
    // The TypeWriter hint asks for a fixed-pitch fallback if Courier is missing. The model gets
    // the same font so its rows line up with the view.
    QFont font("Courier");
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(11);
    view->setFont(font);
    model->setBaseFont(font);
    // The selection stays visible when the view has no focus.
    QPalette palette = view->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    view->setPalette(palette);
    view->setModel(model);
    // The delegate is parented to the view and is deleted with it.
    view->setItemDelegate(new WidestRowDelegate(view));
    return view;
}

void ListController::AttachGroup(QMenu* group, std::initializer_list<QAction*> items,
                                 std::initializer_list<QListView*> lists) {
    // The group's direct commands are collected, skipping submenu actions. Commands inside
    // submenus come in through `items`.
    QList<QAction*> commands;
    for (QAction* item : group->actions())
        if (!item->menu())
            commands.append(item);
    commands.append(QList<QAction*>(items.begin(), items.end()));
    for (QAction* command : commands) {
        // WidgetWithChildrenShortcut makes each shortcut fire only while focus is inside a list
        // the action was added to. This is why Delete on the channel list does not trigger the
        // transponder group.
        command->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        for (QListView* list : lists)
            list->addAction(command);
    }
    // The click position is in viewport coordinates and is mapped to the screen for popup.
    for (QListView* list : lists)
        QObject::connect(
            list, &QWidget::customContextMenuRequested, group,
            [list, group](const QPoint& at) { group->popup(list->viewport()->mapToGlobal(at)); });
}

void ListController::RebuildChoices(QMenu* menu, const std::vector<QString>& rows,
                                    int visibleRows) {
    // Old rows are cleared first, so each call rebuilds the list from `rows` alone.
    menu->clear();
    QFont font("Courier");
    font.setStyleHint(QFont::TypeWriter);
    menu->setFont(font);
    menu->setStyleSheet(QString("QMenu { menu-scrollable: 1; }"));
    for (const QString& row : rows)
        menu->addAction(row);
    // Each visible row is counted as the font's line height plus 6 pixels of item padding. For
    // example, 20 rows with a 14-pixel line height cap the menu at 400 pixels; the scrollable
    // style then lets the rest scroll.
    menu->setMaximumHeight(visibleRows * (QFontMetrics(font).height() + 6));
}

std::vector<QString> ListController::satelliteChoices() const {
    std::vector<QString> rows;
    for (int i = 0; i < tables().SatelliteTable.count(); ++i)
        rows.push_back(
            context_.dataText.shown(SatelliteChoiceText(i + 1, tables().SatelliteTable[i])));
    return rows;
}

int ListController::PickedLine(const QMenu* menu, QAction* picked) {
    // indexOf returns -1 when `picked` is not one of the menu's own actions.
    return static_cast<int>(menu->actions().indexOf(picked));
}

void ListController::watchSelection(QListView* list) {
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListController::selectionChanged);
}

void ListController::onRowConcerned(QListView* list, std::function<void(int row)> handler) {
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [handler](const QItemSelection& selected, const QItemSelection& deselected) {
                // A Ctrl-click that only deselects row 5 leaves `selected` empty, so the handler
                // still gets 5. A click moving the selection from row 3 to row 5 gives 5.
                const QItemSelection& changed = selected.isEmpty() ? deselected : selected;
                if (!changed.isEmpty())
                    handler(changed.indexes().constFirst().row());
            });
}

ListDragReorder* ListController::reorderOnDrop(QListView* list, Reorder reorder) {
    // The ListDragReorder is parented to the list. The selection is read when the drop happens,
    // inside runOperation, not when the drag starts.
    return new ListDragReorder(list, [this, list, reorder](int target) {
        runOperation(list, [&](ChannelDatabase& tables, ListSelection& selection) {
            return reorder(tables, selection, target);
        });
    });
}

void ListController::onRowDoubleClicked(QListView* list, std::function<void()> open) {
    HookEvents(list->viewport(), [list, open](QEvent* event) {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        const QModelIndex index = list->indexAt(at);
        // Right-clicks, clicks on empty space and clicks on the row's picture fall through to the
        // view's default handling.
        if (mouse->button() != Qt::LeftButton || !index.isValid() ||
            OverRowPicture(list, index, at))
            return false;
        open();
        return true;
    });
}

int ListController::SelectCurrentRow(QListView* list, int current) {
    const int count = list->model()->rowCount();
    if (count == 0)
        return -1;
    list->setFocus();
    // A negative or out-of-range `current` falls back to row 0. For example, current 7 in a 5-row
    // list selects row 0.
    SelectOnly(list, current >= 0 && current < count ? current : 0);
    // Returns the row the view reports as current after selecting.
    return list->currentIndex().row();
}

void ListController::runOperation(QListView* list, const Operation& operation) {
    // The operation may rewrite `selection`, for example to follow moved rows. That rewritten
    // selection is what is shown afterwards.
    ListSelection selection = SelectedRows(list);
    // The wait cursor is gone before a refusal is shown.
    const Status status = [&] {
        // The cursor object lives only inside this lambda, so it is destroyed before the error
        // dialog can appear.
        const WaitCursor wait;
        return context_.document.edit(
            [&](ChannelDatabase& tables) { return operation(tables, selection); });
    }();
    if (!status) {
        context_.prompts.showError(status.failure());
        return;
    }
    ShowSelection(list, selection);
}

bool ListController::applyEdit(const ListDocument::Edit& change) {
    if (const Status status = context_.document.edit(change); !status) {
        context_.prompts.showError(status.failure());
        return false;
    }
    return true;
}

bool ListController::confirm(TextKey question) const {
    // Yes is the preselected answer.
    return context_.prompts.askYesNo({question}, {TextKey::ConfirmCaption},
                                     UserPrompts::Answer::Yes);
}

void ListController::showMessage(TextKey message) const {
    context_.prompts.showError({message});
}

} // namespace kavrelix
