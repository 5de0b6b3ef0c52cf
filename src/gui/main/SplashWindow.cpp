#include "gui/main/SplashWindow.h"

#include "model/app/Version.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace kavrelix {

SplashWindow::SplashWindow(Role role, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint |
                          (role == Role::Splash ? Qt::WindowStaysOnTopHint : Qt::Widget)) {
    setObjectName("TForm3");
    setFixedSize(450, 467);
    const QPixmap picture(":/pictures/splash.png");
    // The window has the picture's rounded outline: a shape, so that no
    // compositor is needed for the corners to be see-through.
    setMask(picture.mask());
    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    image->setPixmap(picture);
    image->setGeometry(picture.rect());
    version_ = new QLabel(QString::fromLatin1(kVersionText.data(), kVersionText.size()), this);
    version_->setObjectName("Label2");
    QFont font("Arial");
    font.setPixelSize(27);
    font.setBold(true);
    font.setItalic(true);
    version_->setFont(font);
    QPalette colours = version_->palette();
    colours.setColor(QPalette::WindowText, QColor(200, 215, 240));
    version_->setPalette(colours);
    version_->move(226, 364);
    // The first text loads the fonts, which takes longer than the picture:
    // the splash shows its version once the picture is on screen.
    if (role == Role::Splash)
        version_->hide();
    Expire = new QTimer(this);
    Expire->setObjectName("Expire");
    Expire->setInterval(1);
    Closer = new QTimer(this);
    Closer->setObjectName("Closer");
    Closer->setInterval(1);
    connect(Expire, &QTimer::timeout, this, &SplashWindow::ExpireTimer);
    connect(Closer, &QTimer::timeout, this, &SplashWindow::closeCheck);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashWindow::showVersion() {
    version_->show();
    version_->repaint();
}

void SplashWindow::startExpire(QWidget* mainWindow) {
    mainWindow_ = mainWindow;
    Expire->setInterval(1);
    Expire->start();
}

void SplashWindow::ExpireTimer() {
    activateWindow();
    if (Expire->interval() == 1) {
        Expire->setInterval(2);
        return;
    }
    Expire->stop();
    // Started first: what the window asks on mainWindowEnabled waits in an
    // event loop of its own, where the splash, on top of everything, would
    // otherwise cover the question until it is answered.
    Closer->start();
    if (mainWindow_) {
        mainWindow_->setEnabled(true);
        mainWindow_->unsetCursor();
        emit mainWindowEnabled();
    }
}

void SplashWindow::closeCheck() {
    if (!Expire->isActive())
        close();
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
    closeCheck();
    QWidget::keyPressEvent(event);
}

void SplashWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        closeCheck();
    QWidget::changeEvent(event);
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    Expire->stop();
    Closer->stop();
    hide();
    event->ignore();
}

} // namespace kavrelix
