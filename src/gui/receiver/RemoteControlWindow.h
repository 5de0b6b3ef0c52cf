#pragma once

#include "gui/widgets/QtUserPrompts.h"
#include "platform/QtSerialPort.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

class QLabel;

namespace kavrelix {

struct RemoteKey;

// TForm10: the receiver's remote on screen. A click on a key sends its packet;
// the port is open only while the window is active.
class RemoteControlWindow : public QWidget {
    Q_OBJECT
public:
    // `portDevice` gives the configured port each time it is opened;
    // `layoutFile` keeps the window's position between runs.
    RemoteControlWindow(std::function<std::string()> portDevice, QtUserPrompts& prompts,
                        QString layoutFile, QWidget* parent = nullptr);
    ~RemoteControlWindow() override;

    // The window's activation and deactivation, also for platforms that send none.
    void activated();
    void deactivated();
    bool portOpen() const { return serial_.isOpen(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void KeyClick(const RemoteKey& key);
    Status openPort();
    void savePosition() const;
    // Beside the main window, on its screen, never over its menus.
    void placeBesideParent();

    std::function<std::string()> portDevice_;
    QtUserPrompts& prompts_;
    QString layoutFile_;
    QtSerialPort serial_;
    // An open failure is told once per showing: the box itself takes the
    // activation, and getting it back must not ask again.
    bool openFailureTold_ = false;
    bool placed_ = false; // a place restored, or found at the first showing
    bool dragging_ = false;
    QPoint dragOffset_;

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
};

} // namespace kavrelix
