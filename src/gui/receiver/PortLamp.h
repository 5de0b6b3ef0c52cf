#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace kavrelix {

// A small round lamp that lights for a moment each time bytes pass.
class PortLamp : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLitMs = 100;

    PortLamp(const QColor& colour, QWidget* parent = nullptr);

    void flash();
    bool isLit() const { return lit_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    bool lit_ = false;
    QTimer dark_;
};

} // namespace kavrelix
