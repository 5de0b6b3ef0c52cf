/*
 * A frame holding a check-box list under a header box that ticks or clears every line, plus an "X"
 * button that slides it away. A timer moves it one step of kStepHeight pixels per tick, growing
 * upward with its bottom edge fixed at kBaseLine. step_ counts the steps, showing_ gives the
 * direction and sliding_ says whether a slide is under way; slideIn and slideOut set them and
 * start the timer, step moves the frame, and hideNow stops everything at once.
 */
#include "gui/satcodx/FilterPanel.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kavrelix {
namespace {

// Fast enough not to keep the user waiting, slow enough to be seen.
constexpr int kStepMilliseconds = 4;

} // namespace

// The panel starts hidden; only slideIn shows it.
FilterPanel::FilterPanel(const QString& name, int left, QWidget* dialog)
    : QFrame(dialog), header_(new QCheckBox(this)), list_(new QListWidget(this)),
      close_(new QPushButton("X", this)), timer_(new QTimer(this)), left_(left) {
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    header_->setObjectName(name + "All");
    list_->setObjectName(name + "List");
    close_->setObjectName(name + "Close");
    close_->setFixedSize(22, 22);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* top = new QHBoxLayout;
    top->addWidget(header_, 1);
    top->addWidget(close_);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    hide();

    // The header box sets every line to its own state whenever it changes.
    connect(header_, &QCheckBox::toggled, this, [this](bool on) {
        for (int i = 0; i < list_->count(); ++i)
            list_->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    });
    connect(close_, &QPushButton::clicked, this, &FilterPanel::slideOut);
    timer_->setInterval(kStepMilliseconds);
    connect(timer_, &QTimer::timeout, this, &FilterPanel::step);
}

// Replaces every line and sets all of them, and the header, to the same state.
void FilterPanel::setLines(const QStringList& lines, bool ticked) {
    list_->clear();
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(line, list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    // Blocked so that setting the header does not fire the toggled handler and set every line a
    // second time.
    const QSignalBlocker quiet(header_);
    header_->setChecked(ticked);
}

// One entry per line, in the order the lines were given to setLines.
std::vector<bool> FilterPanel::ticks() const {
    std::vector<bool> ticks;
    for (int i = 0; i < list_->count(); ++i)
        ticks.push_back(list_->item(i)->checkState() == Qt::Checked);
    return ticks;
}

void FilterPanel::setHeaderText(const QString& text) {
    header_->setText(text);
}

// The bottom stays at kBaseLine: a height of 30 gives a top of 451.
void FilterPanel::placeAtStep(int height) {
    setGeometry(left_, kBaseLine - height, kWidth, height);
}

// A panel that is sliding down turns round from its current height: 200 gives step_ 19; a hidden
// panel starts at step_ 0, 10 pixels high.
void FilterPanel::slideIn() {
    if (isVisible() && showing_)
        return;
    showing_ = true;
    sliding_ = true;
    step_ = isVisible() ? height() / kStepHeight - 1 : 0;
    placeAtStep(kStepHeight * (step_ + 1));
    show();
    raise();
    timer_->start();
}

void FilterPanel::slideOut() {
    // Returns when hidden or already sliding down; a rising panel turns round from its present
    // height.
    if (!isVisible() || (!showing_ && sliding_))
        return;
    showing_ = false;
    sliding_ = true;
    // At full height 420 this gives step_ 42.
    step_ = height() / kStepHeight;
    timer_->start();
}

void FilterPanel::hideNow() {
    timer_->stop();
    sliding_ = false;
    showing_ = false;
    hide();
}

void FilterPanel::step() {
    if (showing_) {
        // Steps 0..41: top 471 - 10i, height 10(i + 1).
        placeAtStep(kStepHeight * (step_ + 1));
        // The tick that places the full 420-pixel height brings step_ to kSteps and stops the
        // timer.
        if (++step_ == kSteps) {
            timer_->stop();
            sliding_ = false;
        }
        return;
    }
    // Steps 42..1: top 481 - 10n, height 10n, then out of sight.
    if (step_ >= 1) {
        placeAtStep(kStepHeight * step_);
        --step_;
        return;
    }
    // Reached when step_ is 0, after the 10-pixel placement.
    hideNow();
}

} // namespace kavrelix
