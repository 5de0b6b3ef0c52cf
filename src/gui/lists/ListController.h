#pragma once

#include "gui/lists/StatusPanels.h"
#include "gui/sidepanel/SidePanel.h"
#include "gui/widgets/QtUserPrompts.h"
#include "gui/widgets/WindowTexts.h"
#include "model/document/ListDocument.h"
#include "model/ops/ListSelection.h"
#include "platform/SingleByteText.h"

#include <QDialog>
#include <QObject>
#include <functional>
#include <initializer_list>
#include <vector>

class QAction;
class QListView;
class QMenu;

namespace kavrelix {

class ListDragReorder;
class TableListModel;

// The transponder and satellite last selected: the tabs open on them.
struct CurrentRecords {
    int CurrentTransponder = 0;
    int CurrentSatellite = 0;
};

// What the controllers of the three lists share: the list, the questions and
// texts, and the side panel and status bar their selections fill.
struct ListContext {
    ListDocument& document;
    QtUserPrompts& prompts;
    const WindowTexts& texts;
    const SingleByteText& dataText;
    SidePanel& sidePanel;
    const StatusPanels& status;
    CurrentRecords& current;
};

// The common ground of the channel, transponder and satellite controllers,
// each of which runs one page of the main window.
class ListController : public QObject {
    Q_OBJECT
public:
    // The list's edit group.
    virtual QMenu* group() const = 0;
    // The group is about to be shown: its commands enabled, its pick lists filled.
    virtual void prepareGroup() = 0;
    // The page came on screen: the row to show is selected and shown.
    virtual void pageShown() = 0;
    // The side panel again for what is selected, after the records changed:
    // the one selected record, or nothing.
    virtual void refreshDetails() = 0;
    // The list the page shows; its selection count goes to the status bar.
    virtual QListView* listOnScreen() const = 0;
    // Only the page on screen fills the side panel.
    void setOnScreen(bool onScreen) { onScreen_ = onScreen; }

    // A list view in list style over `model`, its rows in wrapped columns.
    static QListView* MakeListView(const char* name, TableListModel* model, QWidget* parent);

signals:
    // The selection of one of the page's lists, or the list on screen, changed.
    void selectionChanged();

protected:
    using Operation = std::function<Status(ChannelDatabase&, ListSelection&)>;
    using Reorder = std::function<Status(ChannelDatabase&, ListSelection&, int target)>;

    ListController(const ListContext& context, QObject* parent);

    const ChannelDatabase& tables() const { return context_.document.tables(); }

    // The group's commands act on `lists` while one of them has the focus, so
    // the same keys of the other groups never clash; the group is the lists'
    // context menu once a list is loaded.
    static void AttachGroup(QMenu* group, std::initializer_list<QAction*> items,
                            std::initializer_list<QListView*> lists);

    // Fills a pick list (a submenu whose n-th item stands for record n + 1)
    // with `rows`, scrolling past `visibleRows`.
    static void RebuildChoices(QMenu* menu, const std::vector<QString>& rows, int visibleRows);
    // The rows of a pick list of satellites.
    std::vector<QString> satelliteChoices() const;
    // The record a pick list's item stands for, counted from 0.
    static int PickedLine(const QMenu* menu, QAction* picked);

    // Tells selectionChanged() for every selection change of `list`.
    void watchSelection(QListView* list);
    // Calls `handler` with the row each selection change of `list` concerns:
    // the first row selected, else the first row deselected.
    void onRowConcerned(QListView* list, std::function<void(int row)> handler);
    // A drop of the selected rows of `list` runs `reorder` with the row dropped on.
    ListDragReorder* reorderOnDrop(QListView* list, Reorder reorder);
    // A double-click over a row of `list`, not over its first picture, runs
    // `open` (the row's editor, for the first selected row).
    void onRowDoubleClicked(QListView* list, std::function<void()> open);
    // Selects row `current` of `list`, or its first row when `current` is
    // past the end, with the focus; returns the row, or -1 for an empty list.
    static int SelectCurrentRow(QListView* list, int current);

    // Runs an operation on the selection of `list` as one edit of the list,
    // with the wait cursor; shows its message when refused, else the
    // selection it leaves.
    void runOperation(QListView* list, const Operation& operation);
    // Runs `change` as one edit of the list; shows its message when refused.
    // True when the edit was done.
    bool applyEdit(const ListDocument::Edit& change);
    // Each "OK" of an editor dialog writes its editor's record as one edit.
    template <class Dialog> void applyOnAccept(Dialog* dialog) {
        connect(dialog, &QDialog::accepted, this, [this, dialog] {
            applyEdit([dialog](ChannelDatabase& tables) { return dialog->editor().apply(tables); });
        });
    }
    bool onScreen() const { return onScreen_; }
    bool confirm(TextKey question) const;
    void showMessage(TextKey message) const;

    ListContext context_;

private:
    bool onScreen_ = false;
};

} // namespace kavrelix
