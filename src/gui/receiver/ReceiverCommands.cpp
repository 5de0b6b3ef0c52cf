/*
 * Carries out the menu commands that talk to the receiver. Checks and confirmations run before a
 * ListTransferWindow opens, and the window's finished signal passes its result on by purpose: a
 * read is adopted into the document, a write is reported, and a compare asks for the differences.
 * A failure that leaves a write unconfirmed or partial queues an offer to read back or to write
 * again. The firmware and remote-control windows are made once and reused. Results leave through
 * the transferDone and differencesWanted signals.
 */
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
    showListTransfer(Purpose::Read);
}

void ReceiverCommands::ZapisListy1Click() {
    // Refused before the window opens; the tables never change by a write.
    if (document_.ListDamaged()) {
        prompts_.showError({TextKey::DamagedListNotWritten});
        return;
    }
    // The same check as the check command, for the receiver type in the settings.
    std::vector<CheckFinding> findings = CheckList(document_.tables(), settings_.ReceiverType);
    // Any error opens the check window instead of writing.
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
    showListTransfer(Purpose::Write);
}

void ReceiverCommands::SprawdzListe1Click() {
    std::vector<CheckFinding> findings = CheckList(document_.tables(), settings_.ReceiverType);
    if (findings.empty()) {
        prompts_.showInformation({TextKey::CheckListIsFine});
        return;
    }
    check_.showFindings(std::move(findings), false);
}

void ReceiverCommands::CompareWithReceiverClick() {
    showListTransfer(Purpose::Compare);
}

// The window is created on the heap under window_ and deletes itself once closed.
void ReceiverCommands::showListTransfer(Purpose purpose) {
    const bool write = purpose == Purpose::Write;
    ListTransferWindow::Setup setup;
    setup.mode = write ? ListTransfer::Mode::Write : ListTransfer::Mode::Read;
    setup.receiverType = settings_.ReceiverType;
    setup.comPort = settings_.COMPort;
    setup.device = PortDevice(settings_);
    // Only writes get a backup folder, and only when the setting asks for one.
    if (write && settings_.BackupBeforeWrite)
        setup.backupFolder = backupFolder_;
    setup.verifyByRead = write && settings_.VerifyWriteByRead;
    auto* window = new ListTransferWindow(document_, setup, texts_, prompts_, window_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QDialog::finished, this, [this, window, purpose] {
        // A shown list is passed on even after a failure, as when the user chose to see the
        // differences instead of writing.
        if (const auto& shown = window->shownList())
            queueDifferences(shown->list, shown->name);
        if (!window->TransferSucceeded()) {
            // An unconfirmed end is asked about before a partial write. Each offer is deferred, so
            // its prompt opens only after the window has gone.
            if (window->transfer().endUnconfirmed())
                QTimer::singleShot(0, this, &ReceiverCommands::offerReadBack);
            else if (window->transfer().partlyWritten())
                QTimer::singleShot(0, this, &ReceiverCommands::offerWriteAgain);
            return;
        }
        switch (purpose) {
        case Purpose::Read:
            takeRead(window->transfer().received().bytes);
            break;
        case Purpose::Write:
            tellWritten(*window);
            break;
        case Purpose::Compare:
            compareRead(window->transfer().received().bytes);
            break;
        }
    });
    window->show();
}

// Builds one line such as "written", then "verified" if the read back matched, then where the
// receiver's list was kept, joined by spaces.
void ReceiverCommands::tellWritten(const ListTransferWindow& window) {
    QString line = texts_.text(TextKey::ListWasWritten);
    if (window.heldAsSent())
        line += ' ' + texts_.text(TextKey::WriteVerified);
    if (!window.keptBackup().isEmpty())
        line += ' ' + texts_.message(
                          {TextKey::ReceiverListKept, {Native(window.keptBackup().toStdString())}});
    emit transferDone(line);
}

void ReceiverCommands::takeRead(std::span<const std::uint8_t> image) {
    ReceiverRead read = DecodeReceiverRead(image, settings_.ReceiverType);
    // A damaged read is adopted only if the user agrees; the default is No.
    if (read.damaged()) {
        if (!prompts_.askYesNo({TextKey::DamagedReadQuestion, {Nested(read.report.message())}},
                               {TextKey::ConfirmCaption}, UserPrompts::Answer::No))
            return;
    }
    // Taken before the read is moved into the document.
    const bool damaged = read.damaged();
    AdoptReceiverRead(document_, std::move(read));
    emit transferDone(texts_.text(damaged ? TextKey::ListWasReadDamaged : TextKey::ListWasRead));
}

// A damaged read is reported and not compared.
void ReceiverCommands::compareRead(std::span<const std::uint8_t> image) {
    ReceiverRead read = DecodeReceiverRead(image, settings_.ReceiverType);
    if (read.damaged()) {
        prompts_.showError({TextKey::DamagedReadNotCompared, {Nested(read.report.message())}});
        return;
    }
    queueDifferences(std::move(read.tables), texts_.text(TextKey::ReceiverListName));
}

void ReceiverCommands::queueDifferences(std::shared_ptr<const ChannelDatabase> list,
                                        const QString& name) {
    // The signal is emitted from the event loop, after the calling code has returned.
    QTimer::singleShot(
        0, this, [this, list = std::move(list), name] { emit differencesWanted(list, name); });
}

// Yes repeats the whole write command, with its checks and questions.
void ReceiverCommands::offerWriteAgain() {
    if (prompts_.askYesNo({TextKey::WriteAgainQuestion}, {TextKey::ConfirmCaption},
                          UserPrompts::Answer::Yes))
        ZapisListy1Click();
}

// Yes runs the read command, which first asks about unsaved changes.
void ReceiverCommands::offerReadBack() {
    if (prompts_.askYesNo({TextKey::WriteEndNotConfirmed}, {TextKey::ConfirmCaption},
                          UserPrompts::Answer::Yes))
        Odczytlisty1Click();
}

// A single firmware window is kept and given the current settings and texts before each showing.
void ReceiverCommands::Transferoprogramowania1Click() {
    if (!firmware_)
        firmware_ = new FirmwareWindow(texts_, prompts_, window_);
    firmware_->prepare({settings_.ReceiverType, settings_.COMPort, PortDevice(settings_)}, texts_);
    firmware_->show();
}

// The same command closes the window when it is open.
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
