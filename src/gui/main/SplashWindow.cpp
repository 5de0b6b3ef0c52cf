#include "gui/main/SplashWindow.h"

#include "model/app/Version.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace kavrelix {

QPainterPath SplashWindow::Outline() {
    QPainterPath frame;
    frame.addRoundedRect(QRectF(15, 15, 421, 438), 40, 40);
    return frame;
}

QPixmap SplashWindow::Picture() {
    QPixmap picture(451, 468);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // A night sky in a rounded frame, a satellite over a receiving dish.
    QLinearGradient sky(0, 20, 0, 440);
    sky.setColorAt(0, QColor(10, 20, 70));
    sky.setColorAt(1, QColor(40, 110, 170));
    p.fillPath(Outline(), sky);
    p.setPen(Qt::white);
    for (const QPointF star : {QPointF(60, 60), QPointF(120, 110), QPointF(380, 70),
                               QPointF(300, 140), QPointF(210, 50), QPointF(90, 200)})
        p.drawEllipse(star, 1.5, 1.5);
    p.setBrush(QColor(200, 200, 210));
    p.setPen(QPen(QColor(230, 230, 240), 2));
    p.drawRect(QRectF(300, 90, 30, 20));
    p.setBrush(QColor(60, 90, 200));
    p.drawRect(QRectF(250, 93, 45, 14));
    p.drawRect(QRectF(335, 93, 45, 14));
    p.setPen(QPen(QColor(255, 230, 120, 160), 2, Qt::DashLine));
    p.drawLine(QPointF(310, 115), QPointF(150, 280));
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.setBrush(QColor(225, 225, 230));
    QPainterPath dish;
    dish.moveTo(80, 230);
    dish.quadTo(100, 340, 220, 330);
    dish.closeSubpath();
    p.drawPath(dish);
    p.drawLine(QPointF(130, 300), QPointF(150, 280));
    p.drawLine(QPointF(150, 330), QPointF(140, 400));
    p.drawLine(QPointF(100, 400), QPointF(190, 400));
    QFont title("Arial");
    title.setPixelSize(48);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(15, 170, 421, 60), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromLatin1(kProgramTitle.data(), kProgramTitle.size()) + "  ");
    return picture;
}

SplashWindow::SplashWindow(Role role, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint |
                          (role == Role::Splash ? Qt::WindowStaysOnTopHint : Qt::Widget)) {
    setObjectName("TForm3");
    setFixedSize(450, 467);
    // The window has the picture's rounded outline: a shape, so that no
    // compositor is needed for the corners to be see-through.
    setMask(QRegion(Outline().toFillPolygon().toPolygon()));
    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    image->setPixmap(Picture());
    image->setGeometry(0, 0, 451, 468);
    auto* version = new QLabel(QString::fromLatin1(kVersionText.data(), kVersionText.size()), this);
    version->setObjectName("Label2");
    QFont font("Arial");
    font.setPixelSize(27);
    font.setBold(true);
    font.setItalic(true);
    version->setFont(font);
    version->setStyleSheet("color: rgb(200, 215, 240); background: transparent;");
    version->move(226, 364);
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
