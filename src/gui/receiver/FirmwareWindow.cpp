/*
 * Dialog that reads the receiver's firmware into a file or writes a file into it over a serial
 * link. One link serves two exchanges, read_ and write_, which share its port, its timer and the
 * state. The link's handlers pass arrived bytes and ticks to whichever exchange is running, and
 * port failures to both. The exchanges report back through progress, blockCounter, message and
 * finished, which move the bar, show the block counter, queue texts and re-enable the buttons.
 * prepare must run before a click, since the clicks use the setup it stores.
 */
#include "gui/receiver/FirmwareWindow.h"

#include "gui/receiver/QueuedMessage.h"
#include "gui/widgets/AccessKeys.h"
#include "gui/widgets/GradientCaption.h"
#include "model/texts/TextKey.h"
#include "platform/DiskFileStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

namespace kavrelix {
// read_ and write_ take the link's port and timer and the shared state, so link_, state_ and
// files_ must be built before them.
FirmwareWindow::FirmwareWindow(const WindowTexts& texts, QtUserPrompts& prompts, QWidget* parent)
    : QDialog(parent), texts_(texts), prompts_(prompts),
      read_(link_.port(), link_.timer(), *state_, *this, files_),
      write_(link_.port(), link_.timer(), *state_, *this) {
    setObjectName("TForm6");
    setModal(true);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setStyleSheet("color: red; font-weight: bold;");
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton(this);
    Button2->setObjectName("Button2");
    // Either exchange starts only at a click or its access key, never at Enter.
    for (QPushButton* button : {Button1, Button2})
        button->setAutoDefault(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    // The bar counts firmware blocks, from none to all of them.
    ProgressBar1->setRange(0, kFirmwareBlocks);
    ProgressBar1->setTextVisible(false);

    auto* layout = new QVBoxLayout;
    // As wide as the system's window at least, and as the language's texts need.
    SetCaptionedLayout(this, layout)->setSizeConstraint(QLayout::SetMinimumSize);
    ProgressBar1->setMinimumWidth(420);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    auto* status = new QHBoxLayout;
    status->addWidget(link_.transmitLamp());
    status->addWidget(link_.receiveLamp());
    status->addWidget(Label1);
    status->addStretch();
    status->addWidget(Label2);
    layout->addLayout(status);
    layout->addWidget(ProgressBar1);

    connect(Button1, &QPushButton::clicked, this, &FirmwareWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &FirmwareWindow::Button2Click);
    // One port for two exchanges: the one running hears it.
    link_.setHandlers([this] { read_.running() ? read_.bytesArrived() : write_.bytesArrived(); },
                      [this](const Message& message) {
                          // A port failure goes to both exchanges, the idle one as well.
                          read_.portFailed(message);
                          write_.portFailed(message);
                      },
                      [this] { read_.running() ? read_.tick() : write_.tick(); });
}

FirmwareWindow::~FirmwareWindow() {
    // Both exchanges are abandoned before the link and the other members go.
    read_.abandon();
    write_.abandon();
}

void FirmwareWindow::prepare(Setup setup, const WindowTexts& texts) {
    setup_ = std::move(setup);
    texts_ = texts;
    // Title, button texts and model label come from the texts passed in, and each button gets its
    // own access key; keys gathers the letters already taken.
    setWindowTitle(texts_.text(TextKey::FirmwareTransfer));
    QString keys;
    Button1->setText(WithAccessKey(texts_.text(TextKey::ReadFirmware), keys));
    Button2->setText(WithAccessKey(texts_.text(TextKey::WriteFirmware), keys));
    // Receiver type 1 is named as the Combo model, any other value as the Single.
    Label2->setText(setup_.receiverType == 1 ? "KAVREL KR 411 ST (Combo)"
                                             : "KAVREL KR 411 (Single)");
}

void FirmwareWindow::setButtonsEnabled(bool enabled) {
    Button1->setEnabled(enabled);
    Button2->setEnabled(enabled);
}

void FirmwareWindow::Button1Click() {
    const std::optional<std::string> target = prompts_.chooseSaveFile(
        {{TextKey::SaveFirmwareAs}, {TextKey::BinaryFileFilter}, "bin", "rom.bin"});
    if (!target)
        return;
    // The port goes to the exchange as its decimal number: port 3 as "3".
    const std::string portNumber = std::to_string(setup_.comPort);
    if (const Status started = read_.start(setup_.device, portNumber, *target); !started)
        QueueMessage(this, prompts_, started.failure());
    // The buttons are locked only while an exchange actually runs, whatever start returned;
    // finished unlocks them.
    if (read_.running())
        setButtonsEnabled(false);
}

void FirmwareWindow::Button2Click() {
    const Message question = Joined(
        {{TextKey::FirmwareWriteWarning}, {TextKey::AtYourOwnRisk}, {TextKey::CheckedAllSettings}},
        "\n\r");
    // Enter must not flash the firmware.
    if (!prompts_.askYesNo(question, {TextKey::ConfirmCaption}, UserPrompts::Answer::No))
        return;
    const std::optional<std::string> source = prompts_.chooseOpenFile(
        {{TextKey::ChooseFirmwareFile}, {TextKey::BinaryFileFilter}, "bin"});
    if (!source)
        return;
    // A file of any other size is refused below without being read.
    std::error_code error;
    const auto size = std::filesystem::file_size(*source, error);
    std::vector<std::uint8_t> file;
    // Only a file of exactly kFirmwareFileSize bytes is read; otherwise, or when its size cannot
    // be found, an empty buffer reaches load.
    if (!error && size == kFirmwareFileSize)
        if (const Status read = DiskFileStore().read(*source, kFirmwareFileSize, file); !read) {
            prompts_.showError(read.failure());
            return;
        }
    // load gets the bytes and the receiver type; any text it returns is shown and nothing is sent.
    if (const auto refusal = write_.load(file, setup_.receiverType)) {
        prompts_.showError({*refusal});
        return;
    }
    const std::string portNumber = std::to_string(setup_.comPort);
    if (const Status started = write_.start(setup_.device, portNumber); !started)
        QueueMessage(this, prompts_, started.failure());
    if (write_.running())
        setButtonsEnabled(false);
}

void FirmwareWindow::progress(int value) {
    ProgressBar1->setValue(value);
}

void FirmwareWindow::blockCounter(const std::string& text) {
    Label1->setText(QString::fromStdString(text));
}

void FirmwareWindow::message(const LinkMessage& message) {
    // Texts are queued together with whether they report success.
    QueueMessage(this, prompts_, message.text, message.success);
}

void FirmwareWindow::finished(bool) {
    // Whatever the outcome, the buttons come back and the bar is emptied.
    setButtonsEnabled(true);
    ProgressBar1->setValue(0);
}

} // namespace kavrelix
