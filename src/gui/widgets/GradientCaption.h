#pragma once

#include <QWidget>

class QDialog;
class QLayout;

namespace kavrelix {

// The caption strip across the top of a dialog: its window title in bold
// white on a blue gradient, following the title as the language changes.
class GradientCaption : public QWidget {
    Q_OBJECT
public:
    explicit GradientCaption(QWidget* window);

    QString text() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFont captionFont() const;
};

// Lays `dialog` out as its caption strip over `content` with the usual
// margins; returns the dialog's outer layout, for its size constraint.
QLayout* SetCaptionedLayout(QDialog* dialog, QLayout* content);

} // namespace kavrelix
