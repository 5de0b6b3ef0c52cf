#include "ReceiverCommands.h"

#include "FirmwareWindow.h"
#include "ListTransferWindow.h"
#include "RemoteControlWindow.h"
#include "receiver/ReceiverListRead.h"
#include "receiver/UploadEncoder.h"

#include <QWidget>

namespace kavrelix {

ReceiverCommands::ReceiverCommands(ListDocument& document, const Settings& settings,
                                   QtUserPrompts& prompts, const WindowTexts& texts,
                                   QString layoutFile, QWidget* window)
    : QObject(window), document_(document), settings_(settings), prompts_(prompts), texts_(texts),
      layoutFile_(std::move(layoutFile)), window_(window) {}

void ReceiverCommands::Odczytlisty1Click() {
    showListTransfer(true);
}

void ReceiverCommands::ZapisListy1Click() {
    // Refused before the window opens; the tables never change by a write.
    if (const Status fits = CheckUpload(document_.tables(), settings_.ReceiverType); !fits) {
        prompts_.showError(fits.message());
        return;
    }
    showListTransfer(false);
}

void ReceiverCommands::showListTransfer(bool read) {
    ListTransferWindow::Setup setup;
    setup.mode = read ? ListTransfer::Mode::Read : ListTransfer::Mode::Write;
    setup.receiverType = settings_.ReceiverType;
    setup.comPort = settings_.COMPort;
    setup.device = PortDevice(settings_);
    auto* window = new ListTransferWindow(document_, setup, texts_, prompts_, window_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QDialog::finished, this, [this, window, read] {
        if (!read || !window->TransferSucceeded())
            return;
        const ImageDecodeReport report = ReadListFromImage(
            document_, window->transfer().received().bytes, settings_.ReceiverType);
        if (report.dropped() > 0)
            prompts_.showError(report.message());
    });
    window->show();
}

void ReceiverCommands::Transferoprogramowania1Click() {
    if (!firmware_)
        firmware_ = new FirmwareWindow(texts_, prompts_, window_);
    firmware_->prepare({settings_.ReceiverType, settings_.COMPort, PortDevice(settings_)}, texts_);
    firmware_->show();
}

void ReceiverCommands::RemoteButtonClick() {
    if (remote_ && remote_->isVisible()) {
        remote_->close();
        return;
    }
    // The port is looked up at each opening: the settings may change meanwhile.
    if (!remote_)
        remote_ = new RemoteControlWindow([this] { return PortDevice(settings_); }, prompts_,
                                          layoutFile_, window_);
    remote_->show();
}

} // namespace kavrelix
