/*
 * Shows the remote as a frameless, always-on-top tool window cut to the outline of the drawn
 * picture, with one invisible child area over each key of kRemoteKeys. An event filter on those
 * areas and on the "OFF" label turns left clicks into KeyClick, which sends the key's packet over
 * serial_ and opens the port first if needed. The port is opened on activation and closed on
 * deactivation and on hiding, and a failed open is reported once per showing. The position is read
 * from the layout file at construction and written on hiding and at destruction while visible;
 * without a saved place, the first showing puts the window beside its parent.
 */
#include "gui/receiver/RemoteControlWindow.h"

#include "gui/receiver/QueuedMessage.h"
#include "gui/receiver/RemotePicture.h"
#include "model/link/RemoteKeys.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace kavrelix {
namespace {

// Passed to serial_.open together with the device name each time the port opens.
constexpr std::size_t kDriverQueueBytes = 1024;
// Dynamic property that marks a child widget as a key area and holds its index into kRemoteKeys;
// eventFilter tests it to tell key areas from other widgets.
constexpr const char* kKeyIndex = "keyIndex";
// The same key is read by the constructor and written by savePosition.
constexpr const char* kPositionKey = "TForm10/pos";

} // namespace

// With no frame there is no caption, which is why Esc, the "OFF" label and dragging by the body
// close and move the window.
RemoteControlWindow::RemoteControlWindow(std::function<std::string()> portDevice,
                                         QtUserPrompts& prompts, QString layoutFile,
                                         QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      portDevice_(std::move(portDevice)), prompts_(prompts), layoutFile_(std::move(layoutFile)) {
    setObjectName("TForm10");
    // Showing does not take the focus from the main window, so the port opens only at a later
    // activation or at the first key click.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kRemotePictureWidth, kRemotePictureHeight);

    const QPixmap picture = DrawRemotePicture();
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(picture);
    Image1->setGeometry(rect());
    // Pixels in the see-through colour become transparent in the mask, so the window takes the
    // remote's outline and those pixels are not part of it.
    setMask(picture.createMaskFromColor(kRemoteSeeThrough, Qt::MaskInColor));

    // Areas are created after Image1, so they lie above the picture and get the mouse; index i
    // lets eventFilter find kRemoteKeys[i] again.
    for (std::size_t i = 0; i < kRemoteKeys.size(); ++i) {
        const RemoteKey& key = kRemoteKeys[i];
        auto* area = new QWidget(this);
        area->setObjectName(QString::fromLatin1(key.area.data(), qsizetype(key.area.size())));
        area->setGeometry(key.place.left, key.place.top, key.place.width, key.place.height);
        area->setToolTip(QString::fromLatin1(key.hint.data(), qsizetype(key.hint.size())));
        area->setCursor(Qt::PointingHandCursor);
        area->setProperty(kKeyIndex, static_cast<int>(i));
        area->installEventFilter(this);
    }

    // Bolded on hover and closing the window on a left click, both in eventFilter.
    Label1 = new QLabel("OFF", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(40, 8, 65, 13);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: white;");
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->installEventFilter(this);

    QSettings layout(layoutFile_, QSettings::IniFormat);
    // A place on a screen no longer attached would leave the remote out of reach.
    const QPoint saved = layout.value(kPositionKey).toPoint();
    // The contains check is needed because a missing key reads as the point (0,0), which usually
    // lies on a screen; placed_ then stops showEvent from moving the window.
    if (layout.contains(kPositionKey) && QGuiApplication::screenAt(saved)) {
        move(saved);
        placed_ = true;
    }
}

void RemoteControlWindow::showEvent(QShowEvent* event) {
    // std::exchange returns the old flag and sets it, so placement beside the parent happens at
    // most once, and later showings keep wherever the user dragged the window.
    if (!std::exchange(placed_, true))
        placeBesideParent();
    QWidget::showEvent(event);
}

void RemoteControlWindow::placeBesideParent() {
    const QWidget* main = parentWidget();
    if (!main)
        return;
    const QRect beside = main->frameGeometry();
    const QScreen* screen = main->screen();
    // Without a screen, the parent's own frame serves as the room to fit into.
    const QRect room = screen ? screen->availableGeometry() : beside;
    // Right of the main window, level with its top, else left of it; with no
    // room either side, in the screen's bottom right corner, below the menus.
    const int lowest = std::max(room.top(), room.bottom() + 1 - height());
    // QRect::right() is left + width - 1; e.g. parent right 999, width 150, room right 1919: 1149
    // fits, so the window goes to x 1000. With room top 0, bottom 1039 and height 400, lowest is
    // 640, so a parent top of 800 is clamped to 640.
    if (beside.right() + width() <= room.right())
        move(beside.right() + 1, std::clamp(beside.top(), room.top(), lowest));
    else if (beside.left() - width() >= room.left())
        move(beside.left() - width(), std::clamp(beside.top(), room.top(), lowest));
    else
        move(room.right() + 1 - width(), lowest);
}

// A window still shown when destroyed has its place written here.
RemoteControlWindow::~RemoteControlWindow() {
    if (isVisible())
        savePosition();
}

// portDevice_ is called on every open, so a port changed in the settings is used at the next
// opening.
Status RemoteControlWindow::openPort() {
    return serial_.open(portDevice_(), kDriverQueueBytes);
}

// A successful open clears openFailureTold_, so a later failure is reported again.
void RemoteControlWindow::activated() {
    // Topmost already by its flags; raising keeps it above a window shown since.
    raise();
    if (serial_.isOpen())
        return;
    const Status opened = openPort();
    if (opened) {
        openFailureTold_ = false;
        return;
    }
    if (openFailureTold_)
        return;
    // Set before the message, so the activation regained when the box closes fails again quietly
    // at the check above.
    openFailureTold_ = true;
    QueueMessage(this, prompts_, opened.failure());
}

void RemoteControlWindow::deactivated() {
    // The receiver's replies are never read; closing the port drops them.
    serial_.close();
}

// Unlike activation, each failed open or write here shows its error, with no once-only flag.
void RemoteControlWindow::KeyClick(const RemoteKey& key) {
    // A click may come before the activation it causes: open first, then send.
    Status sent = serial_.isOpen() ? Status::Ok() : openPort();
    if (sent) {
        const CommandPacket packet = RemoteKeyPacket(key.code());
        sent = serial_.write(packet);
    }
    if (!sent)
        prompts_.showError(sent.failure());
}

void RemoteControlWindow::keyPressEvent(QKeyEvent* event) {
    // A window without a caption closes with Esc.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Activation events are passed on to the base class after being handled.
bool RemoteControlWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        activated();
    else if (event->type() == QEvent::WindowDeactivate)
        deactivated();
    return QWidget::event(event);
}

// Label1 is handled first and passes every event on except the left release that closes; key areas
// consume press, double-click and release; any other widget goes to the base filter.
bool RemoteControlWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == Label1) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            QFont font = Label1->font();
            font.setBold(event->type() == QEvent::Enter);
            Label1->setFont(font);
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            close();
            return true;
        }
        return false;
    }
    if (!widget || !widget->property(kKeyIndex).isValid())
        return QWidget::eventFilter(watched, event);
    // A key takes its own presses, so they never start a drag.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint()))
            KeyClick(kRemoteKeys[static_cast<std::size_t>(widget->property(kKeyIndex).toInt())]);
        return true;
    }
    return false;
}

// Clearing the flag lets the next showing report an open failure again.
void RemoteControlWindow::hideEvent(QHideEvent* event) {
    // Closing by "OFF" or by the tool-bar button deactivates the window too.
    deactivated();
    openFailureTold_ = false;
    savePosition();
    QWidget::hideEvent(event);
}

// Key areas consume their own presses, so only presses on the body arrive here.
void RemoteControlWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The system moves a window without a caption as it moves one by its caption.
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    // Fallback where the system move is not available: e.g. window at (100,200), press at
    // (130,250) gives offset (30,50), and the cursor at (330,450) moves it to (300,400).
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - pos();
}

void RemoteControlWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - dragOffset_);
}

void RemoteControlWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
}

// The layout file is opened and written on each call.
void RemoteControlWindow::savePosition() const {
    QSettings layout(layoutFile_, QSettings::IniFormat);
    layout.setValue(kPositionKey, pos());
}

} // namespace kavrelix
