// The commands that talk to the receiver (list read and write), the settings
// dialog, the external program buttons and the remote.
#include "MainWindow.h"
#include "app/ExternalPrograms.h"
#include "app/SettingsDialog.h"
#include "receiver/FirmwareWindow.h"
#include "receiver/ListTransferWindow.h"
#include "receiver/ReceiverListRead.h"
#include "receiver/RemoteControlWindow.h"
#include "receiver/UploadEncoder.h"

#include <QAction>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>

namespace kavrelix {
namespace {

// The buttons of Prog1 to Prog3.
constexpr const char* kProgramButtons[] = {"ToolButton12", "ToolButton13", "Program3Button"};

} // namespace

void MainWindow::buildReceiverCommands() {
    for (std::size_t i = 0; i < std::size(kProgramButtons); ++i)
        connect(namedAction(kProgramButtons[i]), &QAction::triggered, this,
                [this, i] { ProgramClick(i); });
    connect(namedAction("RemoteButton"), &QAction::triggered, this, &MainWindow::RemoteButtonClick);
    RefreshPrograms();
}

WindowTexts MainWindow::windowTexts() const {
    return WindowTexts(applied_.texts, uiText_);
}

void MainWindow::Odczytlisty1Click() {
    showListTransfer(true);
}

void MainWindow::ZapisListy1Click() {
    // Refused before the window opens; the tables never change by a write.
    if (const Status fits = CheckUpload(tables(), settings_.ReceiverType); !fits) {
        prompts_.showError(fits.message());
        return;
    }
    showListTransfer(false);
}

void MainWindow::showListTransfer(bool read) {
    ListTransferWindow::Setup setup;
    setup.mode = read ? ListTransfer::Mode::Read : ListTransfer::Mode::Write;
    setup.receiverType = settings_.ReceiverType;
    setup.comPort = settings_.COMPort;
    setup.device = PortDevice(settings_);
    auto* window = new ListTransferWindow(document_, setup, windowTexts(), prompts_, this);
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

} // namespace kavrelix

namespace kavrelix {

void MainWindow::Ustawieniaportu1Click() {
    auto* dialog = new SettingsDialog(settings_, windowTexts(), prompts_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // "OK" and the window's close button alike.
    connect(dialog, &QDialog::finished, this, &MainWindow::settingsClosed);
    dialog->show();
}

void MainWindow::settingsClosed() {
    Status written = WriteDialogSettings(settingsPath_, settings_);
    if (written)
        written = WritePortDevices(settingsPath_, settings_);
    if (!written)
        prompts_.showError(written.message());
    RefreshPrograms();
    applied_.banner = SettingsBanner(settings_, applied_.messages);
    Label1->setText(uiText(applied_.banner));
}

void MainWindow::RefreshPrograms() {
    for (std::size_t i = 0; i < std::size(kProgramButtons); ++i) {
        QAction* button = namedAction(kProgramButtons[i]);
        const std::optional<std::string> hint = ExternalProgramHint(settings_.Prog[i]);
        button->setVisible(hint.has_value());
        button->setEnabled(hint.has_value());
        if (!hint)
            continue;
        const QString path = QString::fromLocal8Bit(settings_.Prog[i].c_str());
        button->setToolTip(QString::fromLocal8Bit(hint->c_str()));
        button->setText(button->toolTip());
        button->setIcon(QFileIconProvider().icon(QFileInfo(path)));
    }
}

void MainWindow::ProgramClick(std::size_t program) {
    const QString path = QString::fromLocal8Bit(settings_.Prog[program].c_str());
    // Started on its own with nothing passed; the program does not wait for it.
    if (!QFileInfo(path).isFile() || !QProcess::startDetached(path, {}))
        prompts_.showError(message(TextKey::ProgramMissing).toLocal8Bit().toStdString());
}

} // namespace kavrelix

namespace kavrelix {

void MainWindow::Transferoprogramowania1Click() {
    // Kept between openings: a transfer goes on after the window is closed.
    if (!firmware_)
        firmware_ = new FirmwareWindow(windowTexts(), prompts_, this);
    firmware_->prepare({settings_.ReceiverType, settings_.COMPort, PortDevice(settings_)},
                       windowTexts());
    firmware_->show();
}

} // namespace kavrelix

namespace kavrelix {

void MainWindow::RemoteButtonClick() {
    if (remote_ && remote_->isVisible()) {
        remote_->close();
        return;
    }
    // The port is looked up at each opening: the settings may change meanwhile.
    if (!remote_)
        remote_ = new RemoteControlWindow([this] { return PortDevice(settings_); }, prompts_,
                                          layoutFile(), this);
    remote_->show();
}

} // namespace kavrelix
