/*
 * A non-modal window lists the list check's findings through a CheckFindingsModel and reports a
 * chosen row by emitting recordChosen with its place. showFindings sets the refused-write flag,
 * refreshes the texts, loads the findings and brings the window forward with the first row
 * selected. After that, the document's change callbacks run CheckList again, but only while the
 * window is visible. A double-click on the table and Return or Enter in it both go to chooseRow.
 * The window registers with the document in the constructor and leaves in the destructor, so the
 * document must outlive it.
 */
#include "gui/check/ListCheckWindow.h"

#include "gui/widgets/AccessKeys.h"
#include "gui/widgets/EventHook.h"
#include "gui/widgets/GradientCaption.h"
#include "model/texts/TextKey.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace kavrelix {

ListCheckWindow::ListCheckWindow(const ListDocument& document, const Settings& settings,
                                 const WindowTexts& texts, QWidget* parent)
    : QDialog(parent), document_(document), settings_(settings), texts_(texts),
      model_(new CheckFindingsModel(texts, this)), Label1(new QLabel(this)),
      Label2(new QLabel(this)), CheckTable(new QTableView(this)), Label3(new QLabel(this)),
      Button1(new QPushButton(this)) {
    setObjectName("TForm12");
    setModal(false);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setStyleSheet("color: maroon; font-weight: bold;");
    Label2->setObjectName("Label2");
    Label3->setObjectName("Label3");
    Label3->setWordWrap(true);
    CheckTable->setObjectName("CheckTable");
    CheckTable->setModel(model_);
    CheckTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    CheckTable->setSelectionMode(QAbstractItemView::SingleSelection);
    CheckTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CheckTable->setTabKeyNavigation(false);
    CheckTable->setWordWrap(false);
    CheckTable->verticalHeader()->hide();
    // Rows as high as their text, so that more findings fit on screen.
    CheckTable->verticalHeader()->setDefaultSectionSize(CheckTable->fontMetrics().height() + 6);
    QHeaderView* header = CheckTable->horizontalHeader();
    header->setSectionResizeMode(CheckFindingsModel::KindColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(CheckFindingsModel::PlaceColumn, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    // The hook sits on the viewport because the view's mouse events arrive there. Other events
    // return false and pass on. A double-click below the last row gives row -1, which chooseRow
    // ignores.
    HookEvents(CheckTable->viewport(), [this](QEvent* event) {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        chooseRow(CheckTable->indexAt(mouse->position().toPoint()).row());
        return true;
    });
    HookEvents(CheckTable, [this](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // With no current index the row is -1 and nothing is chosen.
        chooseRow(CheckTable->currentIndex().row());
        return true;
    });
    Button1->setObjectName("Button1");
    // Enter belongs to the table's rows, never to closing the window.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label3, 1);
    buttons->addWidget(Button1);
    auto* content = new QVBoxLayout;
    content->addWidget(Label1);
    content->addWidget(Label2);
    content->addWidget(CheckTable, 1);
    content->addLayout(buttons);
    SetCaptionedLayout(this, content);
    resize(760, 420);
    // The window is registered last, once the model and labels exist, because a change callback
    // reaches setFindings.
    document_.addObserver(*this);
}

ListCheckWindow::~ListCheckWindow() {
    document_.removeObserver(*this);
}

void ListCheckWindow::showFindings(std::vector<CheckFinding> findings, bool writeRefused) {
    // The flag is stored before setFindings, which reads it to decide on Label1.
    writeRefused_ = writeRefused;
    applyTexts();
    setFindings(std::move(findings));
    show();
    raise();
    activateWindow();
    CheckTable->setFocus();
    // Row 0 is selected only when there is one, so an empty check selects nothing.
    if (model_->rowCount() > 0)
        CheckTable->selectRow(0);
}

void ListCheckWindow::checkAgain() {
    // A hidden window is checked when it opens again.
    if (isVisible())
        setFindings(CheckList(document_.tables(), settings_.ReceiverType));
}

void ListCheckWindow::setFindings(std::vector<CheckFinding> findings) {
    // The counts are taken before the vector is moved into the model, which leaves it empty.
    const int errors = CountFindings(findings, CheckFinding::Severity::Error);
    const int warnings = CountFindings(findings, CheckFinding::Severity::Warning);
    model_->setFindings(std::move(findings));
    // The refused-write line needs both the flag and an error: once the last error is corrected it
    // hides, though the flag stays set until the next showFindings.
    Label1->setVisible(writeRefused_ && errors > 0);
    Label2->setText(texts_.message({TextKey::CheckSummary, {Plain(errors), Plain(warnings)}}));
}

void ListCheckWindow::applyTexts() {
    setWindowTitle(texts_.text(TextKey::ListCheckTitle));
    Label1->setText(texts_.text(TextKey::CheckWriteRefused));
    Label3->setText(texts_.text(TextKey::CheckHint));
    Button1->setText(texts_.text(TextKey::Close));
    MarkAccessKeys({{Button1}, {}, {}});
}

void ListCheckWindow::stayClearOf(const QRect& row) {
    const QRect frame = frameGeometry();
    if (row.isEmpty() || !frame.intersects(row))
        return;
    // The room is the screen's area less its panels, on the screen the window is on.
    const QRect room = screen()->availableGeometry();
    // Along an edge of the row as far as the screen lets it.
    const auto across = [](int at, int length, int roomStart, int roomLength) {
        // The start is clamped so the whole length fits in the room, e.g. at 1800, length 760,
        // room 0 to 1920 gives 1160; a window longer than the room is pinned at the room's start.
        return std::clamp(at, roomStart, std::max(roomStart, roomStart + roomLength - length));
    };
    const int x = across(frame.left(), frame.width(), room.left(), room.width());
    const int y = across(frame.top(), frame.height(), room.top(), room.height());
    // Beside the row, else below or above it: the first place on the screen.
    const QPoint places[] = {{row.right() + 1, y},
                             {row.left() - frame.width(), y},
                             {x, row.bottom() + 1},
                             {x, row.top() - frame.height()}};
    // The first place that fits wholly on the screen wins; if none fits, the window stays where it
    // is.
    for (const QPoint& place : places) {
        const QRect moved(place, frame.size());
        if (room.contains(moved)) {
            // move() takes pos(), which can differ from the frame's corner by the title bar, so
            // the window is moved by the difference rather than to the place itself.
            move(pos() + (place - frame.topLeft()));
            return;
        }
    }
}

void ListCheckWindow::chooseRow(int row) {
    // A row outside the model, such as -1, emits nothing.
    if (row >= 0 && row < model_->rowCount())
        emit recordChosen(model_->findings()[static_cast<std::size_t>(row)].place);
}

} // namespace kavrelix
