/*
 * Keeps one action per slot of the recent-file list, all made once before `before`, and shows or
 * hides them to match the settings' list. A file the flows report as used is added by
 * RememberFile, written to the settings file and shown again. A click reads the path at its index
 * when it happens.
 */
#include "gui/app/RecentFilesMenu.h"

#include "gui/widgets/AccessKeys.h"
#include "model/texts/TextKey.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace kavrelix {
namespace {

// Paths are kept in the local file name encoding, so they are decoded as such for the menu.
QString NativeText(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

} // namespace

RecentFilesMenu::RecentFilesMenu(QMenu* menu, QAction* before, Settings& settings,
                                 std::filesystem::path settingsPath, ListFileFlows& flows,
                                 UserPrompts& prompts, QObject* parent)
    : QObject(parent), settings_(settings), settingsPath_(std::move(settingsPath)), flows_(flows),
      prompts_(prompts), separator_(menu->insertSeparator(before)) {
    separator_->setObjectName("RecentFilesSeparator");
    menu->setToolTipsVisible(true);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        QAction* entry = entries_[i] = new QAction(menu);
        menu->insertAction(before, entry);
        entry->setObjectName(QString("RecentFile%1").arg(i + 1));
        // Entry i keeps access key '1' plus i, so the first is 1 and the eighth is 8.
        KeepOwnAccessKey(entry, QChar('1' + static_cast<int>(i)));
        connect(entry, &QAction::triggered, this, [this, i] { RecentFileClick(i); });
    }
    flows_.onFileUsed([this](const std::string& path) { remember(path); });
    show();
}

void RecentFilesMenu::RecentFileClick(std::size_t index) {
    // A click on a slot beyond the list does nothing.
    if (index >= settings_.RecentFiles.size())
        return;
    // A copy: the list changes under it when the file opens.
    const std::string path = settings_.RecentFiles[index];
    // A file that is gone leaves the list, which is written and shown again before the error.
    if (DropIfMissing(settings_.RecentFiles, path)) {
        store();
        show();
        prompts_.showError({TextKey::RecentFileMissing, {Native(path)}});
        return;
    }
    // When the user keeps the current list, nothing is opened and the recent list stays as it was.
    if (flows_.ConfirmDiscard())
        flows_.OpenNamedListFile(path);
}

void RecentFilesMenu::remember(const std::string& path) {
    RememberFile(settings_.RecentFiles, path);
    store();
    show();
}

void RecentFilesMenu::store() {
    if (const Status stored = WriteRecentFiles(files_, settingsPath_, settings_.RecentFiles);
        !stored)
        emit notStored(stored.failure());
}

void RecentFilesMenu::show() {
    const RecentFileList& files = settings_.RecentFiles;
    separator_->setVisible(!files.empty());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        QAction* entry = entries_[i];
        entry->setVisible(i < files.size());
        if (i < files.size()) {
            entry->setText(NativeText(RecentFileMenuText(i, files[i])));
            entry->setToolTip(NativeText(files[i]));
        }
    }
}

} // namespace kavrelix
