#pragma once

#include "model/app/Settings.h"
#include "model/listfile/ListFileFlows.h"
#include "model/texts/UserPrompts.h"
#include "platform/DiskFileStore.h"

#include <QObject>
#include <array>
#include <filesystem>

class QAction;
class QMenu;

namespace kavrelix {

// The lists opened or saved last, at the end of the "Plik" menu: "&1 name"
// to "&8 name", newest first, each with its full path as its hint. The list
// is the settings' and is written to the settings file as it changes.
class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    // The entries go into `menu` before `before`.
    RecentFilesMenu(QMenu* menu, QAction* before, Settings& settings,
                    std::filesystem::path settingsPath, ListFileFlows& flows, UserPrompts& prompts,
                    QObject* parent);

    // Choosing entry `index` (from 0): the save prompt, then the file. A
    // file that is gone is dropped at once: no list would replace this one.
    void RecentFileClick(std::size_t index);

signals:
    // The settings file could not keep the list.
    void notStored(const kavrelix::Message& why);

private:
    void remember(const std::string& path);
    void store();
    void show();

    Settings& settings_;
    std::filesystem::path settingsPath_;
    DiskFileStore files_;
    ListFileFlows& flows_;
    UserPrompts& prompts_;
    QAction* separator_;
    std::array<QAction*, kRecentFileCount> entries_{};
};

} // namespace kavrelix
