/*
 * Builds and runs the main window. The constructor reads the settings, then creates the actions,
 * menus, tool bars, the four list views over their models, the status bar and the remaining
 * command groups, and only then registers the window as an observer of the document. Commands are
 * QActions found again by object name, so action() must create a name before namedAction() looks
 * it up. The saving commands, context menus and edit-group items start disabled; ShowLoadedList
 * turns the list commands on through enableListCommands. Bar layout is read from its own INI file
 * at construction and written on a confirmed close.
 */
#include "MainWindow.h"

#include "ListModels.h"
#include "ListSelection.h"
#include "SidePanel.h"
#include "SplashWindow.h"
#include "core/Version.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace kavrelix {
namespace {

// Each byte becomes the character with the same code (Latin-1), so no byte is lost or rejected;
// the program title and version text pass through here.
QString FromBytes(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Each list wraps top-to-bottom into columns as the view resizes, and uniform item sizes let the
// view measure one row for all of them. The model gets the same monospaced font, so its row sizing
// agrees with what the view draws. The context menu stays off here; enableListCommands switches it
// on once a list is loaded.
QListView* MakeListView(const char* name, TableListModel* model, QWidget* parent) {
    auto* view = new QListView(parent);
    view->setObjectName(name);
    view->setViewMode(QListView::ListMode);
    view->setFlow(QListView::TopToBottom);
    view->setWrapping(true);
    view->setResizeMode(QListView::Adjust);
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFrameShape(QFrame::NoFrame);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    QFont font("Courier");
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(11);
    view->setFont(font);
    model->setBaseFont(font);
    // The selection stays visible when the view has no focus.
    QPalette palette = view->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    view->setPalette(palette);
    view->setModel(model);
    return view;
}

// Wraps a widget in a margin-free page so it can serve as a tab; the layout reparents the content
// to the sheet.
QWidget* Sheet(const char* name, QWidget* content) {
    auto* sheet = new QWidget;
    sheet->setObjectName(name);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return sheet;
}

// Active tab bold and coloured on light green, the others plain.
QString TabStyle(const char* colour) {
    // PageControl1 passes "green" and PageControl2 "blue", so the selected tab's text colour tells
    // the two tab rows apart.
    return QString("QTabBar::tab:selected { font-weight: bold; color: %1;"
                   " background: rgb(192, 220, 192); }"
                   "QTabBar::tab:!selected { color: black; }")
        .arg(colour);
}

} // namespace

// A failed settings read is reported, but the window is still built. The build order matters:
// menus need the actions from buildActions, tool bars need the View toggles made in buildMenus,
// and the views must exist before the observer registration can lead to ShowLoadedList.
MainWindow::MainWindow(AppFolders folders, QWidget* parent)
    : QMainWindow(parent), folders_(std::move(folders)), prompts_(this),
      flows_(document_, prompts_) {
    setObjectName("TForm1");
    setWindowTitle(FromBytes(kProgramTitle) + " ver. " + FromBytes(kVersionText));
    setMinimumSize(640, 400);

    settingsPath_ = SettingsFilePath(folders_);
    if (const Status read = ReadSettingsAtStartUp(settingsPath_, settings_); !read)
        prompts_.showError(read.message());
    prompts_.setText(dataText_);

    buildActions();
    buildMenus();
    buildToolBars();
    buildCentre();
    buildOperations();
    buildStatusBar();
    buildLanguageMenu();
    buildReceiverCommands();
    ApplyLanguage();
    // After the list models, so that they have the change when the window hears of it.
    document_.addObserver(*this);

    // Bar positions are kept by Qt's own state storage, apart from the
    // program's settings file.
    QSettings layout(layoutFile(), QSettings::IniFormat);
    // An absent or empty state leaves the default bar layout, and a missing key shows the status
    // bar.
    restoreState(layout.value("TForm1/state").toByteArray());
    statusBar()->setVisible(layout.value("TForm1/StatusBar1", true).toBool());
}

MainWindow::~MainWindow() {
    // Unregisters before the members go, so the document never calls back into a window being
    // destroyed.
    document_.removeObserver(*this);
}

QString MainWindow::layoutFile() const {
    // layout.ini in the user config folder; the constructor reads it, and only a confirmed
    // closeEvent writes it.
    return QString::fromStdString((folders_.userConfigFolder / "layout.ini").string());
}

// The object name is what namedAction finds the action by; owner becomes its Qt parent and deletes
// it.
QAction* MainWindow::action(const char* name, QObject* owner) {
    auto* created = new QAction(name, owner);
    created->setObjectName(name);
    return created;
}

// findChild searches all descendants and returns null when no object has the name; every caller
// dereferences the result at once, so the name must already have been created.
QAction* MainWindow::namedAction(const char* name) const {
    return findChild<QAction*>(name);
}

void MainWindow::buildActions() {
    // Menu items and tool-bar buttons that do the same thing share a handler.
    const struct {
        const char* item;
        const char* button;
        void (MainWindow::*handler)();
    } files[] = {
        {"Otwrz", "tbsButton", &MainWindow::OtwrzClick},
        {"Zapisz", "ToolButton2", &MainWindow::ZapiszClick},
        {"Zapiszjako1", "ToolButton3", &MainWindow::Zapiszjako1Click},
        {"ImpSatcoDX", "ImportSatcoDX", nullptr},
        {"Zamknij", "ToolButton4", nullptr},
        {"Odczytlisty1", "ToolButton6", &MainWindow::Odczytlisty1Click},
        {"ZapisListy1", "ToolButton7", &MainWindow::ZapisListy1Click},
        {"Transferoprogramowania1", "ToolButton10", &MainWindow::Transferoprogramowania1Click},
        {"Ustawieniaportu1", "ToolButton8", &MainWindow::Ustawieniaportu1Click},
    };
    // Each entry makes two actions, the menu item and the tool-bar button, wired to the same
    // handler. Of the entries without a handler, only Zamknij gets one, QWidget::close, so
    // quitting passes through closeEvent; ImpSatcoDX is created unconnected.
    for (const auto& f : files) {
        for (const char* name : {f.item, f.button}) {
            QAction* created = action(name, this);
            if (f.handler)
                connect(created, &QAction::triggered, this, f.handler);
            else if (std::string_view(f.item) == "Zamknij")
                connect(created, &QAction::triggered, this, &QWidget::close);
        }
    }
    // Shortcuts go on the menu-item actions only; the button twins share the handler but not the
    // keys, so each key has one owner.
    namedAction("Otwrz")->setShortcut(QKeySequence::Open);
    namedAction("Zapisz")->setShortcut(QKeySequence::Save);
    namedAction("Odczytlisty1")->setShortcut(Qt::Key_F5);
    namedAction("ZapisListy1")->setShortcut(Qt::Key_F6);
    namedAction("Transferoprogramowania1")->setShortcut(Qt::Key_F7);
    // Saving needs a loaded list; enableListCommands enables these six again.
    for (const char* name :
         {"Zapisz", "ToolButton2", "Zapiszjako1", "ToolButton3", "ZapisListy1", "ToolButton7"})
        namedAction(name)->setEnabled(false);
    // Created hidden here; buildToolBars later places them on the Programs bar.
    for (const char* name : {"ToolButton12", "ToolButton13", "Program3Button"})
        action(name, this)->setVisible(false);
    // Only created here; buildToolBars gives it a picture and puts it on the Programs bar.
    action("RemoteButton", this);
    connect(action("About1", this), &QAction::triggered, this, &MainWindow::About1Click);
}

// Every action placed here already exists from buildActions or is created in place with action().
// The View toggles made here are connected by buildToolBars, so that must run after this.
void MainWindow::buildMenus() {
    auto* plik = menuBar()->addMenu("Plik");
    plik->setObjectName("Plik1");
    plik->addActions({namedAction("Otwrz"), namedAction("Zapisz"), namedAction("Zapiszjako1")});
    plik->addSeparator();
    plik->addAction(namedAction("ImpSatcoDX"));
    plik->addSeparator();
    plik->addAction(namedAction("Zamknij"));

    EditMenu = menuBar()->addMenu("Edycja");
    EditMenu->setObjectName("EditMenu");

    auto* widok = menuBar()->addMenu("Widok");
    widok->setObjectName("Widok1");
    for (const char* name :
         {"ViewStandard", "ViewSettings", "ViewPrograms", "ViewInfo", "ViewStatus"}) {
        // Each toggle starts checked; setViewChecks later sets each mark by whether its bar is
        // hidden.
        QAction* toggle = action(name, this);
        toggle->setCheckable(true);
        toggle->setChecked(true);
        widok->addAction(toggle);
    }

    auto* tuner = menuBar()->addMenu("Tuner");
    tuner->setObjectName("Tuner1");
    tuner->addActions({namedAction("Odczytlisty1"), namedAction("ZapisListy1"),
                       namedAction("Transferoprogramowania1")});
    tuner->addSeparator();
    tuner->addAction(namedAction("Ustawieniaportu1"));
    menuBar()->addAction(namedAction("About1"));
    menuBar()->addSeparator();
    LanguagesMenu = menuBar()->addMenu("Languages");
    LanguagesMenu->setObjectName("Languages");

    // Edit group of the channel tab.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    for (const char* name : {"PopEdytuj", "PopDodaj", "PopUsun"})
        PopupMenu1->addAction(action(name, this));
    PopupMenu1->addSeparator();
    for (const char* name : {"PopKopiuj", "PopWytnij", "PopWklej"})
        PopupMenu1->addAction(action(name, this));
    PopupMenu1->addSeparator();
    auto* zaznacz = PopupMenu1->addMenu("PopZaznacz");
    zaznacz->setObjectName("PopZaznacz");
    zaznacz->addActions({action("ZaznWszystkie", this), action("PopZaznBSat", this),
                         action("PopZaznBTransp", this)});
    for (const char* name : {"PopZaznSat", "PopZaznTransp"}) {
        auto* list = zaznacz->addMenu(name);
        list->setObjectName(name);
    }
    auto* wgListy = zaznacz->addMenu("PopWgListy");
    wgListy->setObjectName("PopWgListy");
    for (const char* name : {"PopFAV", "PopNews", "PopScience", "PopSport", "PopMovies", "PopKids",
                             "PopMusic", "PopFashion"})
        wgListy->addAction(action(name, this));
    auto* wgStatusu = zaznacz->addMenu("PopWgStatusu");
    wgStatusu->setObjectName("PopWgStatusu");
    wgStatusu->addActions({action("PopScrambled", this), action("PopLocked", this)});
    zaznacz->addAction(action("PopInwZazn", this));

    auto* wyszukaj = PopupMenu1->addMenu("PopWyszukaj");
    wyszukaj->setObjectName("PopWyszukaj");
    // The search field and the position spin box sit inside their submenus through QWidgetAction,
    // so the user types into them while the menu is open.
    auto* szukaj = new QLineEdit(wyszukaj);
    szukaj->setObjectName("PopSzukaj");
    szukaj->setFixedWidth(150);
    auto* szukajAction = new QWidgetAction(wyszukaj);
    szukajAction->setDefaultWidget(szukaj);
    wyszukaj->addAction(szukajAction);

    auto* przenies = PopupMenu1->addMenu("PopPrzenies");
    przenies->setObjectName("PopPrzenies");
    auto* przedKan = new QSpinBox(przenies);
    przedKan->setObjectName("PopPrzedKan");
    auto* przedKanAction = new QWidgetAction(przenies);
    przedKanAction->setDefaultWidget(przedKan);
    przenies->addAction(przedKanAction);
    PopupMenu1->addAction(action("ZmianaList", this));

    namedAction("PopEdytuj")->setShortcut(Qt::Key_Return);
    namedAction("PopDodaj")->setShortcut(Qt::Key_Insert);
    namedAction("PopUsun")->setShortcut(Qt::Key_Delete);
    namedAction("PopKopiuj")->setShortcut(QKeySequence::Copy);
    namedAction("PopWytnij")->setShortcut(QKeySequence::Cut);
    namedAction("PopWklej")->setShortcut(QKeySequence::Paste);
    namedAction("ZaznWszystkie")->setShortcut(QKeySequence::SelectAll);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    for (const char* name : {"PopTrEdytuj", "PopTrDodaj", "PopTrUsun"})
        PopupMenu2->addAction(action(name, this));
    auto* trZaznacz = PopupMenu2->addMenu("PopTrZaznacz");
    trZaznacz->setObjectName("PopTrZaznacz");
    trZaznacz->addActions({action("ZazTrWszystkie", this), action("ZazTrZBSat", this)});
    auto* trZSat = trZaznacz->addMenu("PopTrZSat");
    trZSat->setObjectName("PopTrZSat");
    trZaznacz->addAction(action("PopTrInwZazn", this));
    namedAction("PopTrEdytuj")->setShortcut(Qt::Key_Return);
    namedAction("PopTrDodaj")->setShortcut(Qt::Key_Insert);
    namedAction("PopTrUsun")->setShortcut(Qt::Key_Delete);
    namedAction("ZazTrWszystkie")->setShortcut(QKeySequence::SelectAll);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    for (const char* name : {"PopSatEdytuj", "PopSatDodaj", "PopSatUsun"})
        PopupMenu3->addAction(action(name, this));
    namedAction("PopSatEdytuj")->setShortcut(Qt::Key_Return);
    namedAction("PopSatDodaj")->setShortcut(Qt::Key_Insert);
    namedAction("PopSatUsun")->setShortcut(Qt::Key_Delete);

    // Every item of the three groups waits for a list.
    for (QMenu* group : {PopupMenu1, PopupMenu2, PopupMenu3})
        for (QAction* item : group->actions())
            item->setEnabled(false);

    // aboutToShow runs each handler just before its menu appears, so the enabling is decided
    // against the selection at that moment.
    connect(PopupMenu1, &QMenu::aboutToShow, this, &MainWindow::PopupMenu1Popup);
    connect(PopupMenu2, &QMenu::aboutToShow, this, &MainWindow::PopupMenu2Popup);
    connect(PopupMenu3, &QMenu::aboutToShow, this, &MainWindow::PopupMenu3Popup);
    connect(EditMenu, &QMenu::aboutToShow, this, &MainWindow::EditMenuPopup);
}

// Each row names the member to fill, the bar's object name, the View toggle that shows or hides
// it, and its buttons by action name; the member pointers let one loop create and store all three
// bars.
void MainWindow::buildToolBars() {
    const struct {
        QToolBar** bar;
        const char* name;
        const char* toggle;
        std::vector<const char*> buttons;
    } bars[] = {
        {&StandardBar,
         "StandardBar",
         "ViewStandard",
         {"tbsButton", "ToolButton2", "ToolButton3", "ImportSatcoDX", "ToolButton6", "ToolButton7",
          "ToolButton10", "ToolButton4"}},
        {&SettingsBar, "SettingsBar", "ViewSettings", {"ToolButton8"}},
        {&ProgramsBar,
         "ProgramsBar",
         "ViewPrograms",
         {"ToolButton12", "ToolButton13", "Program3Button", "RemoteButton"}},
    };
    // The platform style's own pictures for the commands that have a fitting one.
    const std::pair<const char*, QStyle::StandardPixmap> pictures[] = {
        {"tbsButton", QStyle::SP_DialogOpenButton},
        {"ToolButton2", QStyle::SP_DialogSaveButton},
        {"ToolButton3", QStyle::SP_DriveFDIcon},
        {"ImportSatcoDX", QStyle::SP_DriveNetIcon},
        {"ToolButton6", QStyle::SP_ArrowDown},
        {"ToolButton7", QStyle::SP_ArrowUp},
        {"ToolButton10", QStyle::SP_DriveHDIcon},
        {"ToolButton4", QStyle::SP_DialogCloseButton},
        {"ToolButton8", QStyle::SP_FileDialogDetailedView},
        {"RemoteButton", QStyle::SP_ComputerIcon},
    };
    // Pictures go on the button actions only; the matching menu items are separate actions and
    // stay without one.
    for (const auto& [name, picture] : pictures)
        namedAction(name)->setIcon(style()->standardIcon(picture));
    for (const auto& b : bars) {
        *b.bar = addToolBar(b.name);
        (*b.bar)->setObjectName(b.name);
        (*b.bar)->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        for (const char* button : b.buttons)
            (*b.bar)->addAction(namedAction(button));
        QAction* toggle = namedAction(b.toggle);
        // triggered carries the new checked state, so unchecking hides the bar; setViewChecks
        // brings the mark back in line when a bar is hidden some other way.
        connect(toggle, &QAction::triggered, *b.bar, &QWidget::setVisible);
    }
    // InfoBar starts a new row below the three command bars.
    addToolBarBreak();
    InfoBar = addToolBar("InfoBar");
    InfoBar->setObjectName("InfoBar");
    Label1 = new QLabel(InfoBar);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QFont font("Arial");
    font.setPixelSize(16);
    font.setBold(true);
    Label1->setFont(font);
    Label1->setStyleSheet("color: navy;");
    InfoBar->addWidget(Label1);
    connect(namedAction("ViewInfo"), &QAction::triggered, InfoBar, &QWidget::setVisible);
    connect(namedAction("ViewStatus"), &QAction::triggered, this,
            [this](bool shown) { statusBar()->setVisible(shown); });

    // The credit line in the menu-bar row.
    auto* logo = new QWidget(menuBar());
    logo->setObjectName("Logo");
    auto* logoLayout = new QHBoxLayout(logo);
    logoLayout->setContentsMargins(0, 0, 8, 0);
    Label2 = new QLabel(FromBytes(kProgramTitle) + " - Kavrel channel lists", logo);
    Label2->setObjectName("Label2");
    QFont credit("Monotype Corsiva");
    credit.setPixelSize(16);
    credit.setBold(true);
    Label2->setFont(credit);
    logoLayout->addWidget(Label2);
    menuBar()->setCornerWidget(logo);
    // Once a second, Timer1Timer gives the credit line a new random colour; the timer runs for the
    // window's whole life.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1Timer);
    Timer1->start();
}

void MainWindow::buildCentre() {
    // The models come before the views because MakeListView hands each model its font.
    tvModel_ = new ChannelListModel(document_, true, dataText_, this);
    radioModel_ = new ChannelListModel(document_, false, dataText_, this);
    transponderModel_ = new TransponderListModel(document_, dataText_, this);
    satelliteModel_ = new SatelliteListModel(document_, dataText_, this);
    TVList = MakeListView("TVList", tvModel_, this);
    RList = MakeListView("RList", radioModel_, this);
    TranspList = MakeListView("TranspList", transponderModel_, this);
    SatList = MakeListView("SatList", satelliteModel_, this);

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName("PageControl1");
    PageControl1->addTab(Sheet("TabSheet1", TVList), "TV");
    PageControl1->addTab(Sheet("TabSheet2", RList), "Radio");
    PageControl1->tabBar()->setStyleSheet(TabStyle("green"));
    // Sits in the channel tabs' corner; a click clears the document's marks.
    Button1 = new QToolButton(PageControl1);
    Button1->setObjectName("Button1");
    Button1->setFixedSize(33, 22);
    Button1->setText("abc");
    QFont struck = Button1->font();
    struck.setStrikeOut(true);
    Button1->setFont(struck);
    PageControl1->setCornerWidget(Button1, Qt::TopRightCorner);
    connect(Button1, &QToolButton::clicked, this, &MainWindow::Button1Click);

    PageControl2 = new QTabWidget;
    PageControl2->setObjectName("PageControl2");
    PageControl2->addTab(Sheet("TabSheet3", PageControl1), "Kanały");
    PageControl2->addTab(Sheet("TabSheet4", TranspList), "Transpondery");
    PageControl2->addTab(Sheet("TabSheet5", SatList), "Satelity");
    PageControl2->tabBar()->setStyleSheet(TabStyle("blue"));

    sidePanel_ = new SidePanel;
    auto* centre = new QWidget;
    auto* row = new QHBoxLayout(centre);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(sidePanel_);
    row->addWidget(PageControl2, 1);
    setCentralWidget(centre);

    connect(PageControl1, &QTabWidget::currentChanged, this, &MainWindow::PageControl1Change);
    connect(PageControl2, &QTabWidget::currentChanged, this, &MainWindow::PageControl2Change);
    for (QListView* list : {TVList, RList}) {
        // Selection changes on a channel list reach ListSelectItem only while
        // channelSelectionAttached_ is set; ShowLoadedList clears it during refills so emptying
        // and refilling the models does not drive the side panel.
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list] {
            if (channelSelectionAttached_)
                ListSelectItem(list);
        });
        // Key and mouse events of both the list and its viewport go through eventFilter.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
    connect(TranspList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                // The row comes from the newly selected range, or from the deselected range when
                // nothing new was selected: clicking row 7 while row 3 is selected passes 7, and
                // Ctrl-clicking row 4 off a selection of 2 and 4 passes 4. A change with both
                // ranges empty is ignored.
                const QItemSelection& changed = selected.isEmpty() ? deselected : selected;
                if (!changed.isEmpty())
                    TranspListSelectItem(changed.indexes().constFirst().row());
            });
    connect(SatList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                const QItemSelection& changed = selected.isEmpty() ? deselected : selected;
                if (!changed.isEmpty())
                    SatListSelectItem(changed.indexes().constFirst().row());
            });
    // Both channel lists share PopupMenu1, while transponders and satellites each have their own
    // group.
    const std::pair<QListView*, QMenu*> popups[] = {
        {TVList, PopupMenu1}, {RList, PopupMenu1}, {TranspList, PopupMenu2}, {SatList, PopupMenu3}};
    // The signal only fires after enableListCommands sets CustomContextMenu. For a scroll area it
    // gives the point in viewport coordinates, hence the mapping through the viewport.
    for (const auto& [list, menu] : popups)
        connect(list, &QWidget::customContextMenuRequested, this,
                [list, menu](const QPoint& at) { menu->popup(list->viewport()->mapToGlobal(at)); });
}

// Panels 0 to 2 have fixed widths of 100, 20 and 80 pixels and centred text; panel 3, width 0 in
// the table, is added with stretch 1 and takes the rest. Panel 0 shows the receiver type and panel
// 3 the list file name.
void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    const int widths[] = {100, 20, 80, 0};
    for (int i = 0; i < 4; ++i) {
        statusPanels_[i] = new QLabel(bar);
        statusPanels_[i]->setObjectName(QString("StatusPanel%1").arg(i));
        if (widths[i] > 0) {
            statusPanels_[i]->setFixedWidth(widths[i]);
            statusPanels_[i]->setAlignment(Qt::AlignCenter);
            bar->addWidget(statusPanels_[i]);
        } else {
            bar->addWidget(statusPanels_[i], 1);
        }
    }
    statusPanels_[0]->setFrameShadow(QFrame::Raised);
}

void MainWindow::showFileName(const std::string& path) {
    // decodeName turns the path bytes from the local file-name encoding into a QString.
    statusPanels_[3]->setText(QFile::decodeName(QByteArray::fromStdString(path)));
}

void MainWindow::fileNameChanged() {
    showFileName(document_.ListFileName());
}

void MainWindow::showListReceiverType(std::uint8_t listReceiverType) {
    // Only 0 reads as the plain type; any other value, 1 or 255 alike, shows the ST type.
    statusPanels_[0]->setText(listReceiverType == 0 ? "KR 411" : "KR 411 ST");
}

void MainWindow::FillSatelliteList() {
    satelliteModel_->fill();
}

void MainWindow::FillTransponderList() {
    transponderModel_->fill();
}

// A captions-only refresh rewrites the existing rows and keeps their count, so it suits changes
// that keep the number of records; adding or deleting needs a full fill.
void MainWindow::FillChannelList(bool tv, bool captionsOnly) {
    ChannelListModel* model = tv ? tvModel_ : radioModel_;
    if (captionsOnly)
        model->refreshCaptions();
    else
        model->fill();
}

// Besides the save commands, switching the views to CustomContextMenu is what lets a right-click
// open the edit groups.
void MainWindow::enableListCommands() {
    for (const char* name :
         {"ToolButton2", "ToolButton3", "ToolButton7", "Zapisz", "Zapiszjako1", "ZapisListy1"})
        namedAction(name)->setEnabled(true);
    for (QListView* list : {TVList, RList, TranspList, SatList})
        list->setContextMenuPolicy(Qt::CustomContextMenu);
    listLoaded_ = true;
}

void MainWindow::setChannelSelectionAttached(bool attached) {
    channelSelectionAttached_ = attached;
}

// The channel selection is detached while the four models refill and attached again before the
// first channel rows are selected. Satellites and transponders get row 0 selected only when their
// table has records, and the channel lists only when their model has rows. The tabs are switched
// with both tab widgets' signals blocked, so PageControl2Change runs from the direct call rather
// than from the signals. The blockers last until the function returns.
void MainWindow::ShowLoadedList() {
    enableListCommands();
    updateUndoCommands();
    setChannelSelectionAttached(false);
    showListReceiverType(tables().ListReceiverType);
    showFileName(document_.ListFileName());

    FillSatelliteList();
    if (tables().SatelliteTable.count() > 0)
        selectOnly(SatList, 0);
    FillTransponderList();
    if (tables().TransponderTable.count() > 0)
        selectOnly(TranspList, 0);
    FillChannelList(true, false);
    FillChannelList(false, false);

    setChannelSelectionAttached(true);
    for (QListView* list : {TVList, RList})
        if (list->model()->rowCount() > 0)
            selectOnly(list, 0);

    const QSignalBlocker outer(PageControl2);
    const QSignalBlocker inner(PageControl1);
    PageControl2->setCurrentIndex(0);
    PageControl1->setCurrentIndex(0);
    TVList->setFocus();
    PageControl2Change();
    if (SelectedCount(TVList) > 0)
        ListSelectItem(TVList);
    enableEditCommands();
}

void MainWindow::OtwrzClick() {
    flows_.OpenListFile();
}

void MainWindow::ZapiszClick() {
    flows_.SaveListFile();
}

void MainWindow::Zapiszjako1Click() {
    flows_.SaveListFileAs();
}

void MainWindow::About1Click() {
    // The About window is made on first use and kept as a child; later clicks show and raise the
    // same one.
    if (!about_)
        about_ = new SplashWindow(SplashWindow::Role::About, this);
    about_->show();
    about_->activateWindow();
}

void MainWindow::Button1Click() {
    document_.clearMarks();
}

void MainWindow::Timer1Timer() {
    // A colour value of the form 0x00BBGGRR below 0xFFFF.
    const quint32 value = QRandomGenerator::global()->bounded(0xFFFF);
    Label2->setStyleSheet(QString("color: rgb(%1, %2, %3);")
                              .arg(value & 0xFF)
                              .arg((value >> 8) & 0xFF)
                              .arg((value >> 16) & 0xFF));
}

// isHidden is true only after an explicit hide, so a bar counts as shown even while the window is
// minimised. This brings the marks back in line after restoreState or any other hide.
void MainWindow::setViewChecks() {
    namedAction("ViewStandard")->setChecked(!StandardBar->isHidden());
    namedAction("ViewSettings")->setChecked(!SettingsBar->isHidden());
    namedAction("ViewPrograms")->setChecked(!ProgramsBar->isHidden());
    namedAction("ViewInfo")->setChecked(!InfoBar->isHidden());
    namedAction("ViewStatus")->setChecked(!statusBar()->isHidden());
}

// Called through event() each time the window becomes active.
void MainWindow::FormActivate() {
    setViewChecks();
    RefreshPrograms();
    ApplyLanguage();
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    // The event always goes on to QMainWindow, so the normal activation handling still runs.
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Declining the discard question ignores the event: the window stays open and nothing is
    // saved. Otherwise the channel selection is detached first, so the views going away do not
    // call ListSelectItem, and then the bar state and status-bar visibility go to the layout file.
    if (!flows_.ConfirmDiscard()) {
        event->ignore();
        return;
    }
    setChannelSelectionAttached(false);
    QSettings layout(layoutFile(), QSettings::IniFormat);
    layout.setValue("TForm1/state", saveState());
    layout.setValue("TForm1/StatusBar1", !statusBar()->isHidden());
    event->accept();
}

} // namespace kavrelix
