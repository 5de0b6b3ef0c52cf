#include "gui/receiver/ReceiverCommands.h"

#include "gui/check/ListCheckWindow.h"
#include "gui/receiver/FirmwareWindow.h"
#include "gui/receiver/ListTransferWindow.h"
#include "gui/receiver/RemoteControlWindow.h"
#include "model/receiver/ReceiverListRead.h"
#include "model/texts/TextKey.h"

#include <QTimer>
#include <QWidget>

namespace kavrelix {

ReceiverCommands::ReceiverCommands(ListDocument& document, ListFileFlows& flows,
                                   const Settings& settings, QtUserPrompts& prompts,
                                   const WindowTexts& texts, ListCheckWindow& check,
                                   QString layoutFile, std::filesystem::path backupFolder,
                                   QWidget* window)
    : QObject(window), document_(document), flows_(flows), settings_(settings), prompts_(prompts),
      texts_(texts), check_(check), layoutFile_(std::move(layoutFile)),
      backupFolder_(std::move(backupFolder)), window_(window) {}

void ReceiverCommands::Odczytlisty1Click() {
    // A read replaces the list in memory: unsaved changes are asked about first.
    if (!flows_.ConfirmDiscard())
        return;
    showListTransfer(true);
}

void ReceiverCommands::ZapisListy1Click() {
    // Refused before the window opens; the tables never change by a write.
    if (document_.ListDamaged()) {
        prompts_.showError({TextKey::DamagedListNotWritten});
        return;
    }
    std::vector<CheckFinding> findings = CheckList(document_.tables(), settings_.ReceiverType);
    if (CountFindings(findings, CheckFinding::Severity::Error) > 0) {
        check_.showFindings(std::move(findings), true);
        return;
    }
    // Only warnings remain, and errors come first: the first finding is a warning.
    if (!findings.empty() && !prompts_.askYesNo({TextKey::CheckWarningsWriteQuestion,
                                                 {Plain(static_cast<long long>(findings.size())),
                                                  Nested(FindingText(findings.front()))}},
                                                {TextKey::ConfirmCaption}, UserPrompts::Answer::No))
        return;
    showListTransfer(false);
}

void ReceiverCommands::SprawdzListe1Click() {
    std::vector<CheckFinding> findings = CheckList(document_.tables(), settings_.ReceiverType);
    if (findings.empty()) {
        prompts_.showInformation({TextKey::CheckListIsFine});
        return;
    }
    check_.showFindings(std::move(findings), false);
}

void ReceiverCommands::showListTransfer(bool read) {
    ListTransferWindow::Setup setup;
    setup.mode = read ? ListTransfer::Mode::Read : ListTransfer::Mode::Write;
    setup.receiverType = settings_.ReceiverType;
    setup.comPort = settings_.COMPort;
    setup.device = PortDevice(settings_);
    if (!read && settings_.BackupBeforeWrite)
        setup.backupFolder = backupFolder_;
    auto* window = new ListTransferWindow(document_, setup, texts_, prompts_, window_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QDialog::finished, this, [this, window, read] {
        if (!window->TransferSucceeded()) {
            if (window->transfer().endUnconfirmed())
                QTimer::singleShot(0, this, &ReceiverCommands::offerReadBack);
            else if (window->transfer().partlyWritten())
                QTimer::singleShot(0, this, &ReceiverCommands::offerWriteAgain);
            return;
        }
        if (read)
            takeRead(window->transfer().received().bytes);
        else if (window->keptBackup().isEmpty())
            emit transferDone(texts_.text(TextKey::ListWasWritten));
        else
            emit transferDone(texts_.text(TextKey::ListWasWritten) + ' ' +
                              texts_.message({TextKey::ReceiverListKept,
                                              {Native(window->keptBackup().toStdString())}}));
    });
    window->show();
}

void ReceiverCommands::takeRead(std::span<const std::uint8_t> image) {
    ReceiverRead read = DecodeReceiverRead(image, settings_.ReceiverType);
    if (read.damaged()) {
        if (!prompts_.askYesNo({TextKey::DamagedReadQuestion, {Nested(read.report.message())}},
                               {TextKey::ConfirmCaption}, UserPrompts::Answer::No))
            return;
    }
    const bool damaged = read.damaged();
    AdoptReceiverRead(document_, std::move(read));
    emit transferDone(texts_.text(damaged ? TextKey::ListWasReadDamaged : TextKey::ListWasRead));
}

void ReceiverCommands::offerWriteAgain() {
    if (prompts_.askYesNo({TextKey::WriteAgainQuestion}, {TextKey::ConfirmCaption},
                          UserPrompts::Answer::Yes))
        ZapisListy1Click();
}

void ReceiverCommands::offerReadBack() {
    if (prompts_.askYesNo({TextKey::WriteEndNotConfirmed}, {TextKey::ConfirmCaption},
                          UserPrompts::Answer::Yes))
        Odczytlisty1Click();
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
