#pragma once

#include "gui/app/QtTranslation.h"
#include "gui/app/RecoveryKeeper.h"
#include "gui/lists/EditGroups.h"
#include "gui/lists/StatusPanels.h"
#include "gui/main/MainActions.h"
#include "gui/widgets/QtUserPrompts.h"
#include "gui/widgets/WindowTexts.h"
#include "model/app/AppFolders.h"
#include "model/app/ApplyLanguage.h"
#include "model/app/LanguageMenu.h"
#include "model/app/Settings.h"
#include "model/csv/CsvFlows.h"
#include "model/document/ListDocument.h"
#include "model/listfile/ListFileFlows.h"
#include "platform/DiskFileStore.h"
#include "platform/LibrarySheetCodec.h"
#include "platform/SingleByteConverter.h"
#include "platform/SingleByteText.h"

#include <QMainWindow>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

namespace kavrelix {

class ComparisonController;
class ImportCommand;
class ListCheckWindow;
class ListPages;
class PrintCommands;
class RecentFilesMenu;
class ReceiverCommands;
class SettingsCommands;
class SplashWindow;

// TForm1: the list in memory on its pages, the menus, tool bars and status
// bar. The window builds the menus and bars and routes their commands to
// the list file flows, the list pages and the receiver and settings commands.
class MainWindow : public QMainWindow, private ListDocumentObserver {
    Q_OBJECT
public:
    explicit MainWindow(AppFolders folders, QWidget* parent = nullptr);
    ~MainWindow() override;

    ListDocument& document() { return document_; }
    ListPages& pages() { return *pages_; }
    ComparisonController& comparison() { return *comparison_; }
    QtUserPrompts& prompts() { return prompts_; }
    const Settings& settings() const { return settings_; }
    RecoveryKeeper& recovery() { return recovery_; }

    // After the start: offers the unsaved list of a copy that died.
    void offerRecovery() { recovery_.offerRestore(prompts_); }
    // The list file named on the command line, once the window can be used.
    void openAtStart(const std::string& path) {
        if (flows_.ConfirmDiscard())
            flows_.OpenNamedListFile(path);
    }

    // Picking an item of the Languages submenu.
    void LangOnClick(const std::string& baseName);
    // FormActivate: the view check marks, the program buttons and the language again.
    void FormActivate();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // ListDocumentObserver
    // The list commands work from the first list on.
    void listReplaced() override;
    void tablesChanged(const TableChanges& changes) override;
    void fileNameChanged() override;
    void listChangedChanged() override;
    void undoStepsDropped() override;

    void buildMenus();
    void buildToolBars();
    void buildStatusBar();
    void buildLanguageMenu();
    void routeCommands();
    // Bar positions and window places, kept apart from the settings file.
    QString layoutFile() const;

    void ApplyLanguage();
    void applyTexts();
    void showBanner();
    // Underlined letters in the menus, set after every change of texts.
    void markAccessKeys();
    // The title names the list's file, "*" marking unsaved changes.
    void showTitle();
    void updateUndoCommands();
    void showListReceiverType();
    void setViewChecks();
    void EditMenuPopup();
    void OtwrzClick();
    void About1Click();
    void Timer1Timer();

    AppFolders folders_;
    std::filesystem::path settingsPath_;
    Settings settings_;
    AppliedLanguage applied_;
    std::vector<LanguageMenuItem> languageItems_;
    ListDocument document_;
    RecoveryKeeper recovery_;
    // Record texts in the data code page; window texts in the language's.
    SingleByteText dataText_;
    SingleByteText uiText_;
    WindowTexts texts_{applied_.texts, uiText_, dataText_};
    QtTranslation qtTexts_;
    QtUserPrompts prompts_;
    DiskFileStore files_;
    ListFileFlows flows_;
    SingleByteConverter dataConverter_{dataText_};
    LibrarySheetCodec sheetCodec_;
    CsvFlows csvFlows_{document_, prompts_, dataConverter_, files_, sheetCodec_};

    MainActions actions_{this};
    ChannelGroup channelGroup_{this};
    TransponderGroup transponderGroup_{this};
    SatelliteGroup satelliteGroup_{this};
    QMenu* Plik1 = nullptr;
    QAction* closingSeparator_ = nullptr; // before "Zamknij"
    QMenu* EditMenu = nullptr;
    QMenu* Widok1 = nullptr;
    QMenu* Tuner1 = nullptr;
    QMenu* LanguagesMenu = nullptr;
    QToolBar* StandardBar = nullptr;
    QToolBar* SettingsBar = nullptr;
    QToolBar* ProgramsBar = nullptr;
    QToolBar* InfoBar = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QTimer* Timer1 = nullptr;
    StatusPanels status_;
    // What refers to the members above comes after them, so that it goes
    // first: the document outlives every view of it. A child widget deleted
    // before its parent leaves the parent's children.
    std::unique_ptr<ListPages> pages_;
    std::unique_ptr<ListCheckWindow> check_;
    std::unique_ptr<ReceiverCommands> receiver_;
    std::unique_ptr<SettingsCommands> settingsCommands_;
    std::unique_ptr<ImportCommand> import_;
    std::unique_ptr<PrintCommands> print_;
    std::unique_ptr<RecentFilesMenu> recentFiles_;
    // Marks the rows of the pages: it goes before them.
    std::unique_ptr<ComparisonController> comparison_;
    SplashWindow* about_ = nullptr;
    bool listShown_ = false;
};

} // namespace kavrelix
