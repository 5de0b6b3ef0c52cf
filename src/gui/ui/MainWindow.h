/*
 * Declares the main window, which owns the list document, the settings, the text decoders and the
 * file flows, shows the document through four list views and a side panel, and hears of its
 * changes as a privately inherited ListDocumentObserver. A replaced list runs ShowLoadedList, and
 * a new file name updates the status bar. The widgets are plain pointers owned by their Qt
 * parents. Member order matters: flows_ is built from document_ and prompts_, which are declared
 * before it.
 */
#pragma once

#include "app/AppFolders.h"
#include "app/ApplyLanguage.h"
#include "app/LanguageMenu.h"
#include "app/QtUserPrompts.h"
#include "app/Settings.h"
#include "core/ChannelOperations.h"
#include "document/ListDocument.h"
#include "listfile/ListFileFlows.h"
#include "platform/SingleByteText.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QItemSelection;
class QLabel;
class QListView;
class QMenu;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;

namespace kavrelix {

class ChannelListModel;
class SatelliteListModel;
class SidePanel;
class SplashWindow;
class TableListModel;
class TransponderListModel;
class FirmwareWindow;
class RemoteControlWindow;
class WindowTexts;

// TForm1: the list in memory in four list views, the side panel, the menus,
// tool bars and status bar.
class MainWindow : public QMainWindow, private ListDocumentObserver {
    Q_OBJECT
public:
    // The folders are taken by value and moved into folders_; both the settings path and the
    // layout file derive from them.
    explicit MainWindow(AppFolders folders, QWidget* parent = nullptr);
    ~MainWindow() override;

    ListDocument& document() { return document_; }
    QtUserPrompts& prompts() { return prompts_; }
    const Settings& settings() const { return settings_; }

    // Refresh routines for whatever changes the tables.
    void FillSatelliteList();
    void FillTransponderList();
    void FillChannelList(bool tv, bool captionsOnly);
    void ShowLoadedList();

    int CurrentTransponder() const { return currentTransponder_; }
    int CurrentSatellite() const { return currentSatellite_; }

    // Picking an item of the Languages submenu.
    void LangOnClick(const std::string& baseName);
    // FormActivate: layout, the view check marks and the language again.
    void FormActivate();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ListDocumentObserver
    void listReplaced() override { ShowLoadedList(); }
    void tablesChanged(const TableChanges& changes) override;
    void fileNameChanged() override;

    // A read-only view of the document's tables, used for record counts and the receiver type.
    const ChannelDatabase& tables() const { return document_.tables(); }
    void showFileName(const std::string& path);
    void showListReceiverType(std::uint8_t listReceiverType);

    void buildActions();
    void buildMenus();
    void buildToolBars();
    void buildCentre();
    void buildStatusBar();
    void buildLanguageMenu();
    QAction* action(const char* name, QObject* owner);
    QAction* namedAction(const char* name) const;
    // Bar positions and window places, kept apart from the settings file.
    QString layoutFile() const;

    void ApplyLanguage();
    void applyTexts(const LanguageFile& texts);
    // Interface strings are decoded with uiText_, kept apart from dataText_, which the list models
    // use for record text.
    QString uiText(const std::string& bytes) const { return uiText_.decode(bytes); }
    QString message(TextKey key) const;

    void enableListCommands();
    void setChannelSelectionAttached(bool attached);

    // Selection and side panel.
    QListView* activeChannelList() const;
    bool tvTabActive() const;
    void ListSelectItem(QListView* list);
    void TranspListSelectItem(int rowConcerned);
    void SatListSelectItem(int rowConcerned);
    void PageControl1Change();
    void PageControl2Change();
    void showTabCaptions();
    void ShowSatelliteDetails(int number);
    void ShowTransponderDetails(int number);
    void ShowChannelDetails(bool tv, int number);
    void fillSideChannels(int transponder, bool clearFirst);
    void selectOnly(QListView* list, int row);
    void flipFavourite(QListView* list, int row);
    void showSelectionCount(QListView* list, int count);

    // Command enabling.
    void PopupMenu1Popup();
    void PopupMenu2Popup();
    void PopupMenu3Popup();
    void EditMenuPopup();
    void rebuildChoiceLists();
    QMenu* activeEditGroup() const;

    // Operations on the tables, undo and redo (MainWindowOperations.cpp).
    using Operation = std::function<Status(ChannelDatabase&, std::vector<int>&)>;
    void buildOperations();
    void buildDragAndDrop();
    std::vector<int> selectionOf(const QListView* list) const;
    void showSelection(QListView* list, const std::vector<int>& selection);
    // Runs an operation on the selection of `list` as one edit of the list
    // and shows the selection it leaves.
    void runOperation(QListView* list, const Operation& operation);
    void updateUndoCommands();
    // The side panel again for the list on screen, after its records changed.
    void refreshSidePanel();
    bool confirm(TextKey question);
    void showMessage(TextKey key);
    ChannelList activeChannelKind() const;
    void closeEditMenus();
    void enableEditCommands();
    void enableChannelCommands();
    void enableTransponderCommands();
    void PopDodajClick();
    void PopUsunClick();
    void PopKopiujClick();
    void PopWytnijClick();
    void PopWklejClick();
    void PopPrzedKanAccept();
    void PopSzukajAccept();
    void PopTrDodajClick();
    void PopTrUsunClick();
    void PopSatDodajClick();
    void PopSatUsunClick();
    // False, after a beep for the terrestrial entry, when the selected
    // satellites may not be added to or deleted.
    bool satelliteSelectionMayChange() const;
    void FlagBoxClick();
    void CofnijClick();
    void PonowClick();

    void OtwrzClick();
    void ZapiszClick();
    void Zapiszjako1Click();
    void About1Click();
    void Button1Click();
    void Timer1Timer();
    void setViewChecks();

    // The receiver commands (MainWindowReceiver.cpp).
    WindowTexts windowTexts() const;
    void Odczytlisty1Click();
    void ZapisListy1Click();
    void showListTransfer(bool read);
    void buildReceiverCommands();
    void Ustawieniaportu1Click();
    void settingsClosed();
    void RefreshPrograms();
    void ProgramClick(std::size_t program);
    void Transferoprogramowania1Click();
    void RemoteButtonClick();

    // Construction follows this order, so document_ and prompts_ exist before flows_ takes
    // references to them.
    AppFolders folders_;
    std::filesystem::path settingsPath_;
    Settings settings_;
    AppliedLanguage applied_;
    std::vector<LanguageMenuItem> languageItems_;
    ListDocument document_;
    SingleByteText dataText_;
    SingleByteText uiText_;
    QtUserPrompts prompts_;
    ListFileFlows flows_;

    // Each pointer stays null until its build routine runs; Qt parents own and delete the widgets.
    QMenu* EditMenu = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QMenu* LanguagesMenu = nullptr;
    QToolBar* StandardBar = nullptr;
    QToolBar* SettingsBar = nullptr;
    QToolBar* ProgramsBar = nullptr;
    QToolBar* InfoBar = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QTimer* Timer1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QToolButton* Button1 = nullptr;
    QListView* TVList = nullptr;
    QListView* RList = nullptr;
    QListView* TranspList = nullptr;
    QListView* SatList = nullptr;
    ChannelListModel* tvModel_ = nullptr;
    ChannelListModel* radioModel_ = nullptr;
    TransponderListModel* transponderModel_ = nullptr;
    SatelliteListModel* satelliteModel_ = nullptr;
    SidePanel* sidePanel_ = nullptr;
    // Panel 0 shows the receiver type and panel 3 the list file name.
    QLabel* statusPanels_[4] = {};
    // Created on the first About click and reused afterwards.
    SplashWindow* about_ = nullptr;
    FirmwareWindow* firmware_ = nullptr;
    RemoteControlWindow* remote_ = nullptr;

    // Set by enableListCommands once a list has been shown.
    bool listLoaded_ = false;
    // While false, selection changes on the TV and radio lists do not reach ListSelectItem;
    // ShowLoadedList and closeEvent clear it.
    bool channelSelectionAttached_ = true;
    bool PanelUpdating = false;
    int LastTvRow = 0;
    int LastRadioRow = 0;
    // Returned by CurrentTransponder and CurrentSatellite; both start at 0.
    int currentTransponder_ = 0;
    int currentSatellite_ = 0;
};

} // namespace kavrelix
