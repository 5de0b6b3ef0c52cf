/*
 * Runs the SatcoDX import through the dialog and hands its result to the document. The constructor
 * loads the support files once and builds the dialog on them. ImportSatcoDXClick checks the
 * satellite list and the discard prompt, then opens the dialog; the dialog's importRequested calls
 * runImport, and its finished signal calls takeOver, which reports a failure or imports the
 * accepted list.
 */
#include "gui/satcodx/ImportCommand.h"

#include "gui/satcodx/ImportDialog.h"
#include "model/texts/TextKey.h"
#include "platform/ListingDownload.h"

namespace kavrelix {

// files_ is used by LoadImportSupport and loaded_ by the dialog; this works because the header
// declares files_, loaded_ and dialog_ in that order.
ImportCommand::ImportCommand(ListDocument& document, ListFileFlows& flows, Settings& settings,
                             QtUserPrompts& prompts, const WindowTexts& texts,
                             const SingleByteText& names, const AppFolders& folders,
                             QWidget* window)
    : QObject(window), document_(document), flows_(flows), settings_(settings), prompts_(prompts),
      supportFolder_(QString::fromStdString(UserDataFolder(folders).string())),
      temporaryFile_(ListingTempFilePath(folders)), loaded_(LoadImportSupport(files_, folders)),
      dialog_(new ImportDialog(loaded_.support, loaded_.notes, texts, names, window)) {
    connect(dialog_, &ImportDialog::importRequested, this, &ImportCommand::runImport);
    connect(dialog_, &QDialog::finished, this, &ImportCommand::takeOver);
}

void ImportCommand::ImportSatcoDXClick() {
    // With no satellite list the dialog is never opened: the load notes are shown with a line
    // naming the support folder.
    if (loaded_.satListMissing) {
        // Nothing to import from: say which file is missing and where it goes.
        std::vector<Message> lines = loaded_.notes;
        lines.push_back({TextKey::ImportNeedsSupportFiles,
                         {Native(supportFolder_.toLocal8Bit().toStdString())}});
        prompts_.showError(Joined(lines, "\n"));
        return;
    }
    if (!flows_.ConfirmDiscard())
        return;
    dialog_->openFor(settings_.ReceiverType);
}

void ImportCommand::runImport() {
    // The temporary listing goes when the run ends, however it ends.
    DownloadedListingSource source(temporaryFile_);
    dialog_->runImport(document_.tables(), source);
}

void ImportCommand::takeOver(int result) {
    // Read before takeOutcome, from the controls as the user left them.
    const bool newList = !dialog_->choices().appendChannels;
    ImportOutcome outcome = dialog_->takeOutcome();
    // A failure is shown even though the dialog was closed by rejecting.
    if (!outcome.status) {
        prompts_.showError(outcome.status.failure());
        return;
    }
    if (result != QDialog::Accepted || !outcome.tables)
        return;
    // The receiver type is set and signalled before the list enters the document.
    settings_.ReceiverType = outcome.tables->ListReceiverType;
    emit settingsChanged();
    document_.importList(*outcome.tables, newList);
    if (!outcome.notes.empty())
        prompts_.showInformation(Joined(outcome.notes, "\n"));
}

} // namespace kavrelix
