#pragma once

#include <QFrame>
#include <QStringList>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;
class QTimer;

namespace kavrelix {

// One of the import dialog's two filter panels: a list of check boxes under
// a box that ticks or clears them all, and an "X" that hides the panel. It
// slides up from a line of the dialog in 42 steps and back down.
class FilterPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kSteps = 42;
    static constexpr int kWidth = 280;
    static constexpr int kBaseLine = 481; // the line it slides up from
    static constexpr int kStepHeight = 10;

    // `left` is its place across the dialog.
    FilterPanel(const QString& name, int left, QWidget* dialog);

    void setLines(const QStringList& lines, bool ticked);
    std::vector<bool> ticks() const;
    void setHeaderText(const QString& text);

    // Sliding: up to full height, or down out of sight.
    void slideIn();
    void slideOut();
    // Out of sight at once.
    void hideNow();
    bool shown() const { return isVisible() && !sliding_; }

    QCheckBox* header() const { return header_; }
    QListWidget* list() const { return list_; }
    QPushButton* closeButton() const { return close_; }

private:
    void step();
    void placeAtStep(int height);

    QCheckBox* header_;
    QListWidget* list_;
    QPushButton* close_;
    QTimer* timer_;
    int left_;
    int step_ = 0;
    bool showing_ = false;
    bool sliding_ = false;
};

} // namespace kavrelix
