#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace kavrelix {

// TForm3: the splash picture with the version, shown while the windows are
// created, and again as the about window.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    enum class Role { Splash, About };

    explicit SplashWindow(Role role, QWidget* parent = nullptr);

    // The splash's version, shown and painted at once: the start calls it
    // once the picture is on screen.
    void showVersion();

    // After every window exists: the splash closes a few ticks later and
    // enables `mainWindow`.
    void startExpire(QWidget* mainWindow);

signals:
    // The main window has just been enabled: it can take the user's input.
    void mainWindowEnabled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ExpireTimer();
    void closeCheck();

    QLabel* version_;
    QTimer* Expire;
    QTimer* Closer;
    QWidget* mainWindow_ = nullptr;
};

} // namespace kavrelix
