/*
 * Builds and runs the main window: its menus, tool bars and status bar, the list pages, and the
 * command objects for the receiver, settings, import, printing and comparison, which share one
 * document, one settings record and one set of prompts. The constructor's order matters: settings
 * are read first, widgets built next, then the command objects that need them; after that
 * routeCommands wires the actions to them, the language is applied, and the window starts
 * observing the document. The document calls back listReplaced, tablesChanged and the other
 * observer methods, which enable commands and refresh the title and status panels. Each activation
 * syncs the View checks and reapplies the language, and closing asks about unsaved changes before
 * it stores the bar layout.
 */
#include "gui/main/MainWindow.h"

#include "gui/app/RecentFilesMenu.h"
#include "gui/app/SettingsCommands.h"
#include "gui/check/ListCheckWindow.h"
#include "gui/compare/ComparePane.h"
#include "gui/compare/ComparisonController.h"
#include "gui/lists/ListPages.h"
#include "gui/main/SplashWindow.h"
#include "gui/print/PrintCommands.h"
#include "gui/receiver/ReceiverCommands.h"
#include "gui/satcodx/ImportCommand.h"
#include "gui/widgets/AccessKeys.h"
#include "model/app/CharsetCodePages.h"
#include "model/app/Version.h"
#include "model/texts/TextKey.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace kavrelix {
namespace {

// Converts byte by byte as Latin-1 with the explicit length, so the view needs no terminating
// zero.
QString FromBytes(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A language's flag; checked, a tick over it, since a menu item with a
// picture shows no check box of its own.
QIcon FlagIcon(const QPixmap& flag) {
    // The plain flag is the icon's off state; the copy with the tick is added below as the on
    // state.
    QIcon icon(flag);
    QPixmap ticked = flag;
    QPainter painter(&ticked);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tick's points are fractions of the flag inset by one pixel; on a 16 by 16 flag the area
    // is 14 wide, so the tick starts at x 1 + 14 × 0.15 = 3.1 and y 1 + 14 × 0.55 = 8.7.
    const QRectF area = QRectF(ticked.rect()).adjusted(1, 1, -1, -1);
    QPainterPath tick;
    tick.moveTo(area.left() + area.width() * 0.15, area.top() + area.height() * 0.55);
    tick.lineTo(area.left() + area.width() * 0.42, area.top() + area.height() * 0.85);
    tick.lineTo(area.left() + area.width() * 0.9, area.top() + area.height() * 0.15);
    // The tick is drawn twice, a wide white stroke under a narrow green one, so a white rim keeps
    // it visible on any flag colour.
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(QPen(QColor(0, 110, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.end();
    // The on picture is set for both Normal and Active modes, so the tick stays when the mouse is
    // over the item.
    icon.addPixmap(ticked, QIcon::Normal, QIcon::On);
    icon.addPixmap(ticked, QIcon::Active, QIcon::On);
    return icon;
}

// The object name is set alongside the title, which applyTexts later replaces with the language's
// words.
QMenu* NamedMenu(QMenuBar* bar, const char* name) {
    QMenu* menu = bar->addMenu(name);
    menu->setObjectName(name);
    return menu;
}

} // namespace

MainWindow::MainWindow(AppFolders folders, QWidget* parent)
    : QMainWindow(parent), folders_(std::move(folders)),
      recovery_(document_, QString::fromStdString((UserDataFolder(folders_) / "Unsaved").string()),
                nullptr),
      prompts_(this), flows_(document_, prompts_, files_) {
    setObjectName("TForm1");
    showTitle();
    setMinimumSize(640, 400);

    // prompts_ needs the texts before the settings are read, since a read failure is shown through
    // it.
    prompts_.setTexts(texts_);
    settingsPath_ = SettingsFilePath(folders_);
    // A settings file that cannot be read is reported, and the constructor goes on with whatever
    // settings_ then holds.
    if (const Status read = ReadSettingsAtStartUp(files_, settingsPath_, settings_); !read)
        prompts_.showError(read.failure());
    // Pickers start where a file was last picked, this run or the one before.
    prompts_.setLastFolder(settings_.LastFolder);
    prompts_.onFolderUsed([this](const std::string& folder) {
        settings_.LastFolder = folder;
        // A settings file that cannot be written was reported at the start.
        (void)WriteLastFolder(files_, settingsPath_, folder);
    });

    // buildStatusBar fills status_'s panels before status_ is handed to ListPages below.
    buildMenus();
    buildToolBars();
    buildStatusBar();
    pages_ = std::make_unique<ListPages>(
        document_, prompts_, texts_, dataText_, status_,
        ListPages::Groups{channelGroup_, transponderGroup_, satelliteGroup_}, this);
    // A compared list takes the right of the window.
    auto* split = new QSplitter(this);
    split->setObjectName("CompareSplitter");
    split->setChildrenCollapsible(false);
    split->addWidget(pages_.get());
    setCentralWidget(split);
    // The check window is made before the receiver commands, which take it by reference.
    check_ = std::make_unique<ListCheckWindow>(document_, settings_, texts_, this);
    receiver_ = std::make_unique<ReceiverCommands>(document_, flows_, settings_, prompts_, texts_,
                                                   *check_, layoutFile(),
                                                   UserDataFolder(folders_) / "Backups", this);
    settingsCommands_ = std::make_unique<SettingsCommands>(settings_, settingsPath_, prompts_,
                                                           texts_, actions_.programButtons, this);
    import_ = std::make_unique<ImportCommand>(document_, flows_, settings_, prompts_, texts_,
                                              dataText_, folders_, this);
    print_ = std::make_unique<PrintCommands>(document_, prompts_, texts_, dataText_, this);
    comparison_ = std::make_unique<ComparisonController>(
        ComparisonController::Context{document_, *pages_, prompts_, texts_, dataText_, files_,
                                      UserDataFolder(folders_) / "Backups"},
        this);
    // The comparison pane becomes the splitter's second widget, to the right of the pages.
    split->addWidget(&comparison_->pane());
    // Each list gets half the window whenever a comparison opens.
    connect(comparison_.get(), &ComparisonController::comparingChanged, split,
            [split](bool comparing) {
                if (comparing)
                    split->setSizes({split->width() / 2, split->width() / 2});
            });
    {
        const CompareActions& compare = comparison_->actions();
        // The comparison commands go before closingSeparator_, after the import and export block,
        // and the separator inserted before the first of them sets them off as their own group.
        Plik1->insertActions(closingSeparator_, {compare.PorownajPlik, compare.PorownajKopie,
                                                 compare.PorownajTuner, compare.ZamknijPorownanie});
        Plik1->insertSeparator(compare.PorownajPlik);
        for (QAction* command : {compare.PorownajPlik, compare.PorownajKopie, compare.PorownajTuner,
                                 compare.ZamknijPorownanie})
            MarkAfterOthers(command);
    }
    // The recent lists come last before closing, as desktop editors have them.
    recentFiles_ = std::make_unique<RecentFilesMenu>(Plik1, closingSeparator_, settings_,
                                                     settingsPath_, flows_, prompts_, this);
    // The language menu must exist before ApplyLanguage, which checks its items; routeCommands
    // must follow every command object made above, since it connects to each.
    buildLanguageMenu();
    routeCommands();
    ApplyLanguage();
    document_.addObserver(*this);

    // Bar positions are kept by Qt's own state storage, apart from the
    // program's settings file.
    QSettings layout(layoutFile(), QSettings::IniFormat);
    // Qt's saveState and restoreState match tool bars by object name, which is why each bar gets
    // one; the status bar is not part of that state, so its visibility is stored under a key of
    // its own.
    restoreState(layout.value("TForm1/state").toByteArray());
    statusBar()->setVisible(layout.value("TForm1/StatusBar1", true).toBool());
}

MainWindow::~MainWindow() {
    // Matches the addObserver at the end of the constructor, so the document never calls back into
    // a destroyed window.
    document_.removeObserver(*this);
}

QString MainWindow::layoutFile() const {
    return QString::fromStdString((folders_.userConfigFolder / "layout.ini").string());
}

void MainWindow::buildMenus() {
    Plik1 = NamedMenu(menuBar(), "Plik1");
    Plik1->addActions({actions_.Otwrz, actions_.Zapisz, actions_.Zapiszjako1});
    Plik1->addSeparator();
    Plik1->addActions({actions_.Drukuj1, actions_.ZapiszPDF1});
    Plik1->addSeparator();
    Plik1->addActions({actions_.ImpSatcoDX, actions_.EksportCSV, actions_.ImportCSV,
                       actions_.EksportArkusza, actions_.ImportArkusza,
                       actions_.KolejnoscWzorcowa});
    // The separator is kept as an anchor: the comparison commands and the recent-files menu are
    // inserted before it, so Zamknij stays last.
    closingSeparator_ = Plik1->addSeparator();
    Plik1->addAction(actions_.Zamknij);

    // Filled with the edit group of the tab on screen each time it opens.
    EditMenu = NamedMenu(menuBar(), "EditMenu");
    // Undo and redo work from anywhere in the window, with the menu closed too.
    addActions({actions_.Cofnij, actions_.Ponow});

    Widok1 = NamedMenu(menuBar(), "Widok1");
    Widok1->addActions({actions_.ViewStandard, actions_.ViewSettings, actions_.ViewPrograms,
                        actions_.ViewInfo, actions_.ViewStatus});

    Tuner1 = NamedMenu(menuBar(), "Tuner1");
    Tuner1->addActions({actions_.Odczytlisty1, actions_.ZapisListy1, actions_.SprawdzListe1,
                        actions_.Transferoprogramowania1, actions_.Pilot1});
    Tuner1->addSeparator();
    Tuner1->addAction(actions_.Ustawieniaportu1);
    menuBar()->addAction(actions_.About1);
    menuBar()->addSeparator();
    // Made without NamedMenu only because its object name differs from the text shown.
    LanguagesMenu = menuBar()->addMenu("Languages");
    LanguagesMenu->setObjectName("Languages");
}

void MainWindow::buildToolBars() {
    // The standard bar's eight commands show their pictures, their texts as
    // hints: with the texts beside them they would not fit a 1024-pixel window.
    const struct {
        QToolBar** bar;
        const char* name;
        QAction* toggle;
        Qt::ToolButtonStyle look;
        std::vector<QAction*> buttons;
    } bars[] = {
        {&StandardBar,
         "StandardBar",
         actions_.ViewStandard,
         Qt::ToolButtonIconOnly,
         {actions_.Otwrz, actions_.Zapisz, actions_.Zapiszjako1, actions_.ImpSatcoDX,
          actions_.Odczytlisty1, actions_.ZapisListy1, actions_.Transferoprogramowania1,
          actions_.Zamknij}},
        {&SettingsBar,
         "SettingsBar",
         actions_.ViewSettings,
         Qt::ToolButtonTextBesideIcon,
         {actions_.Ustawieniaportu1}},
        {&ProgramsBar,
         "ProgramsBar",
         actions_.ViewPrograms,
         Qt::ToolButtonTextBesideIcon,
         {actions_.programButtons[0], actions_.programButtons[1], actions_.programButtons[2],
          actions_.Pilot1}},
    };
    // Toolbar pointers are written through the table's addresses, so StandardBar and the others
    // are set once the loop ends. Each View switch is wired to its bar's setVisible, and a
    // checkable action's triggered signal carries its new checked state.
    for (const auto& b : bars) {
        *b.bar = addToolBar(b.name);
        (*b.bar)->setObjectName(b.name);
        (*b.bar)->setToolButtonStyle(b.look);
        (*b.bar)->addActions(QList<QAction*>(b.buttons.begin(), b.buttons.end()));
        connect(b.toggle, &QAction::triggered, *b.bar, &QWidget::setVisible);
    }
    // The break puts the info bar on a row of its own below the three command bars.
    addToolBarBreak();
    InfoBar = addToolBar("InfoBar");
    InfoBar->setObjectName("InfoBar");
    Label1 = new QLabel(InfoBar);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    // An expanding policy lets the banner label take the whole width of its row, so centred text
    // sits in the middle of the window.
    Label1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QFont font("Arial");
    font.setPixelSize(16);
    font.setBold(true);
    Label1->setFont(font);
    Label1->setStyleSheet("color: navy;");
    InfoBar->addWidget(Label1);
    connect(actions_.ViewInfo, &QAction::triggered, InfoBar, &QWidget::setVisible);
    connect(actions_.ViewStatus, &QAction::triggered, this,
            [this](bool shown) { statusBar()->setVisible(shown); });

    // The credit line in the menu-bar row.
    auto* logo = new QWidget(menuBar());
    logo->setObjectName("Logo");
    auto* logoLayout = new QHBoxLayout(logo);
    logoLayout->setContentsMargins(0, 0, 8, 0);
    Label2 = new QLabel(logo);
    Label2->setObjectName("Label2");
    QFont credit("Monotype Corsiva");
    credit.setPixelSize(16);
    credit.setBold(true);
    Label2->setFont(credit);
    logoLayout->addWidget(Label2);
    menuBar()->setCornerWidget(logo);
    // Once a second Timer1Timer gives the credit line a new colour.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1Timer);
    Timer1->start();
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    QLabel** panels[] = {&status_.receiverType, &status_.page, &status_.selection,
                         &status_.fileName};
    // A width of zero marks the file-name panel, which is added with stretch 1 and takes whatever
    // width the three fixed panels leave.
    const int widths[] = {100, 20, 80, 0};
    for (int i = 0; i < 4; ++i) {
        QLabel* panel = *panels[i] = new QLabel(bar);
        panel->setObjectName(QString("StatusPanel%1").arg(i));
        if (widths[i] > 0) {
            panel->setFixedWidth(widths[i]);
            panel->setAlignment(Qt::AlignCenter);
            bar->addWidget(panel);
        } else {
            bar->addWidget(panel, 1);
        }
    }
    // Only the first panel gets the raised frame.
    status_.receiverType->setFrameShadow(QFrame::Raised);
}

void MainWindow::routeCommands() {
    connect(actions_.Otwrz, &QAction::triggered, this, &MainWindow::OtwrzClick);
    connect(actions_.Zapisz, &QAction::triggered, this, [this] { flows_.SaveListFile(); });
    connect(actions_.Zapiszjako1, &QAction::triggered, this, [this] { flows_.SaveListFileAs(); });
    connect(actions_.Zamknij, &QAction::triggered, this, &QWidget::close);
    connect(actions_.Odczytlisty1, &QAction::triggered, receiver_.get(),
            &ReceiverCommands::Odczytlisty1Click);
    connect(actions_.ZapisListy1, &QAction::triggered, receiver_.get(),
            &ReceiverCommands::ZapisListy1Click);
    connect(actions_.Transferoprogramowania1, &QAction::triggered, receiver_.get(),
            &ReceiverCommands::Transferoprogramowania1Click);
    connect(actions_.Ustawieniaportu1, &QAction::triggered, settingsCommands_.get(),
            &SettingsCommands::Ustawieniaportu1Click);
    connect(actions_.ImpSatcoDX, &QAction::triggered, import_.get(),
            &ImportCommand::ImportSatcoDXClick);
    connect(actions_.SprawdzListe1, &QAction::triggered, receiver_.get(),
            &ReceiverCommands::SprawdzListe1Click);
    // The pages show the chosen record, and the check window moves clear of where it is shown; the
    // main window is then brought forward, since the check window had focus.
    connect(check_.get(), &ListCheckWindow::recordChosen, this, [this](const CheckPlace& place) {
        check_->stayClearOf(pages_->showRecord(place));
        activateWindow();
    });
    connect(actions_.Pilot1, &QAction::triggered, receiver_.get(),
            &ReceiverCommands::RemoteButtonClick);
    // The export works on a copy of the stored separator; if it comes back different, settings_
    // takes the new one and it is written to the settings file, with a write failure ignored.
    connect(actions_.EksportCSV, &QAction::triggered, this, [this] {
        char separator = CsvSeparatorOf(settings_);
        csvFlows_.ExportCsv(separator);
        if (separator != CsvSeparatorOf(settings_)) {
            settings_.CsvSeparator = separator;
            (void)WriteCsvSeparator(files_, settingsPath_, separator);
        }
    });
    connect(actions_.ImportCSV, &QAction::triggered, this, [this] { csvFlows_.ImportCsv(); });
    connect(actions_.EksportArkusza, &QAction::triggered, this,
            [this] { csvFlows_.ExportSheet(); });
    connect(actions_.ImportArkusza, &QAction::triggered, this, [this] { csvFlows_.ImportSheet(); });
    connect(actions_.KolejnoscWzorcowa, &QAction::triggered, this,
            [this] { csvFlows_.ApplyReferenceOrder(); });
    connect(actions_.Drukuj1, &QAction::triggered, print_.get(), &PrintCommands::PrintClick);
    connect(actions_.ZapiszPDF1, &QAction::triggered, print_.get(), &PrintCommands::SavePdfClick);
    connect(recentFiles_.get(), &RecentFilesMenu::notStored, this,
            [this](const Message& why) { statusBar()->showMessage(texts_.message(why), 5000); });
    connect(actions_.About1, &QAction::triggered, this, &MainWindow::About1Click);
    // The rows a step brings back are selected and shown.
    connect(actions_.Cofnij, &QAction::triggered, this, [this] {
        // An empty optional means there was no step to undo, and nothing is shown.
        if (const std::optional<TableChanges> changes = document_.undo())
            pages_->showTouched(*changes);
    });
    connect(actions_.Ponow, &QAction::triggered, this, [this] {
        if (const std::optional<TableChanges> changes = document_.redo())
            pages_->showTouched(*changes);
    });
    connect(EditMenu, &QMenu::aboutToShow, this, &MainWindow::EditMenuPopup);
    // F10 opens the menu bar's first menu, as desktop programs do.
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(Plik1->menuAction()); });
    connect(settingsCommands_.get(), &SettingsCommands::settingsChanged, this,
            &MainWindow::showBanner);
    connect(import_.get(), &ImportCommand::settingsChanged, this, &MainWindow::showBanner);
    connect(receiver_.get(), &ReceiverCommands::transferDone, this,
            [this](const QString& line) { statusBar()->showMessage(line, 10000); });
    // The receiver commands read the list from the tuner and hand it back through
    // differencesWanted, which the comparison shows under the name given.
    connect(comparison_->actions().PorownajTuner, &QAction::triggered, receiver_.get(),
            &ReceiverCommands::CompareWithReceiverClick);
    connect(receiver_.get(), &ReceiverCommands::differencesWanted, comparison_.get(),
            [this](const std::shared_ptr<const ChannelDatabase>& list, const QString& name) {
                comparison_->showReceiverList(*list, name);
            });
    connect(comparison_.get(), &ComparisonController::said, this,
            [this](const QString& line) { statusBar()->showMessage(line, 5000); });
}

// Called when the document holds a new list. listShown_ is set before fileNameChanged, so
// showTitle switches from the bare program title to the file's name.
void MainWindow::listReplaced() {
    listShown_ = true;
    for (QAction* command : actions_.listCommands())
        command->setEnabled(true);
    // The comparison's open commands, like the list commands, only make sense once a list is
    // loaded.
    for (QAction* command : comparison_->actions().openCommands())
        command->setEnabled(true);
    updateUndoCommands();
    showListReceiverType();
    fileNameChanged();
}

void MainWindow::tablesChanged(const TableChanges&) {
    updateUndoCommands();
    // An import and its undo change the list's type.
    showListReceiverType();
}

void MainWindow::showListReceiverType() {
    // A ListReceiverType of zero gives the shorter type text, and any other value the longer one.
    status_.receiverType->setText(document_.tables().ListReceiverType == 0 ? "KR 411"
                                                                           : "KR 411 ST");
}

void MainWindow::fileNameChanged() {
    status_.fileName->setText(
        QFile::decodeName(QByteArray::fromStdString(document_.ListFileName())));
    showTitle();
}

void MainWindow::listChangedChanged() {
    setWindowModified(document_.ListChanged());
}

void MainWindow::undoStepsDropped() {
    // The budget is shifted right by 20 to turn bytes into whole megabytes: 67108864 gives 64.
    const auto megabytes = static_cast<long long>(UndoHistory::kDefaultMemoryBudget >> 20);
    statusBar()->showMessage(texts_.message({TextKey::UndoStepsDropped, {Plain(megabytes)}}), 5000);
}

void MainWindow::showTitle() {
    const QString program = FromBytes(kProgramTitle) + " ver. " + FromBytes(kVersionText);
    // Until a list has been loaded, the title is the program's name and version only.
    if (!listShown_) {
        setWindowTitle(program);
        return;
    }
    const QString path = QFile::decodeName(QByteArray::fromStdString(document_.ListFileName()));
    const QString name =
        path.isEmpty() ? texts_.text(TextKey::Untitled) : QFileInfo(path).fileName();
    // Qt replaces the "[*]" placeholder with an asterisk while the window is marked modified, so a
    // changed list shows as, for example, "list.dat* - " followed by the program's name.
    setWindowTitle(name + "[*] - " + program);
    setWindowModified(document_.ListChanged());
}

void MainWindow::updateUndoCommands() {
    actions_.Cofnij->setEnabled(document_.canUndo());
    actions_.Ponow->setEnabled(document_.canRedo());
}

void MainWindow::EditMenuPopup() {
    // The "Edycja" menu shows the group of the tab on screen.
    EditMenu->clear();
    EditMenu->addActions(pages_->activeEditGroup()->actions());
    EditMenu->addSeparator();
    EditMenu->addActions({actions_.Cofnij, actions_.Ponow});
    if (comparison_->comparing()) {
        const CompareActions& compare = comparison_->actions();
        EditMenu->addSeparator();
        EditMenu->addActions({compare.NastepnaRoznica, compare.PoprzedniaRoznica,
                              compare.KopiujDoMojej, compare.PrzyjmijZmiane});
    }
    // The group enables its commands by the current selection before the menu appears.
    pages_->prepareActiveEditGroup();
}

void MainWindow::OtwrzClick() {
    flows_.OpenListFile();
}

void MainWindow::About1Click() {
    // The About window is made once and reused; later clicks only show it and raise it.
    if (!about_)
        about_ = new SplashWindow(SplashWindow::Role::About, this);
    about_->show();
    about_->activateWindow();
}

void MainWindow::Timer1Timer() {
    // A colour value of the form 0x00BBGGRR below 0xFFFF.
    const quint32 value = QRandomGenerator::global()->bounded(0xFFFF);
    Label2->setStyleSheet(QString("color: rgb(%1, %2, %3);")
                              .arg(value & 0xFF)
                              .arg((value >> 8) & 0xFF)
                              .arg((value >> 16) & 0xFF));
}

// isHidden reports only explicit hiding, so each check reflects whether its bar was hidden, even
// while the window itself is not shown yet.
void MainWindow::setViewChecks() {
    actions_.ViewStandard->setChecked(!StandardBar->isHidden());
    actions_.ViewSettings->setChecked(!SettingsBar->isHidden());
    actions_.ViewPrograms->setChecked(!ProgramsBar->isHidden());
    actions_.ViewInfo->setChecked(!InfoBar->isHidden());
    actions_.ViewStatus->setChecked(!statusBar()->isHidden());
}

void MainWindow::FormActivate() {
    setViewChecks();
    settingsCommands_->RefreshPrograms();
    ApplyLanguage();
}

bool MainWindow::event(QEvent* event) {
    // Every activation of the window, including a return from another program, runs FormActivate
    // before Qt's normal handling.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // If the user keeps the changes, the event is ignored and the window stays open, leaving the
    // recovery data and layout untouched.
    if (!flows_.ConfirmDiscard()) {
        event->ignore();
        return;
    }
    // After the user agrees, the recovery data is discarded and the bar layout and status-bar
    // visibility are written for the next start.
    recovery_.discard();
    QSettings layout(layoutFile(), QSettings::IniFormat);
    layout.setValue("TForm1/state", saveState());
    layout.setValue("TForm1/StatusBar1", !statusBar()->isHidden());
    event->accept();
}

void MainWindow::showBanner() {
    // The banner is built from the settings in the applied language and converted through that
    // language's code page.
    applied_.banner = SettingsBanner(settings_, applied_.texts);
    Label1->setText(uiText_.shown(applied_.banner));
}

void MainWindow::applyTexts() {
    // The texts are set first and the access keys marked last, because markAccessKeys picks keys
    // from the words just put in.
    actions_.applyTexts(texts_);
    channelGroup_.applyTexts(texts_);
    transponderGroup_.applyTexts(texts_);
    satelliteGroup_.applyTexts(texts_);
    comparison_->applyTexts();
    const std::pair<QMenu*, TextKey> menus[] = {{Plik1, TextKey::File},
                                                {EditMenu, TextKey::Edit},
                                                {Widok1, TextKey::View},
                                                {Tuner1, TextKey::Tuner}};
    for (const auto& [menu, key] : menus)
        menu->setTitle(texts_.text(key));
    // The one title no language changes.
    LanguagesMenu->setTitle("Languages");
    pages_->applyTexts();
    // The stored banner is converted again because the code page may have changed with the
    // language.
    Label1->setText(uiText_.shown(applied_.banner));
    Label2->setText(texts_.message({TextKey::CreditLine, {Plain(std::string(kProgramTitle))}}));
    showTitle();
    markAccessKeys();
}

void MainWindow::markAccessKeys() {
    MarkAccessKeys(menuBar());
    for (QMenu* menu : {Plik1, Widok1, Tuner1, LanguagesMenu})
        MarkAccessKeys(menu);
    // Undo and redo follow whichever group the "Edycja" menu shows.
    QString undoKeys;
    // Undo and redo are marked first, and each group is marked with the same undoKeys, so no group
    // takes their keys.
    actions_.Cofnij->setText(WithAccessKey(actions_.Cofnij->text(), undoKeys));
    actions_.Ponow->setText(WithAccessKey(actions_.Ponow->text(), undoKeys));
    channelGroup_.markAccessKeys(undoKeys);
    transponderGroup_.markAccessKeys(undoKeys);
    satelliteGroup_.markAccessKeys(undoKeys);
    // The comparison's commands follow every group, keeping the groups' keys as they were.
    QString compareKeys = undoKeys + AccessKeysOf(channelGroup_.PopupMenu1) +
                          AccessKeysOf(transponderGroup_.PopupMenu2) +
                          AccessKeysOf(satelliteGroup_.PopupMenu3);
    const CompareActions& compare = comparison_->actions();
    for (QAction* command : {compare.NastepnaRoznica, compare.PoprzedniaRoznica,
                             compare.KopiujDoMojej, compare.PrzyjmijZmiane})
        command->setText(WithAccessKey(command->text(), compareKeys));
}

void MainWindow::ApplyLanguage() {
    // A failure does not stop the rest: the texts in force are applied anyway, and the failure is
    // shown at the end in those texts.
    const Status status =
        kavrelix::ApplyLanguage(files_, LanguageFolder(folders_, settings_.CurrentLanguage),
                                settings_, settingsPath_, applied_);
    // Qt's fonts know no character sets: the language's texts are decoded in
    // the code page of its character set instead.
    uiText_ = SingleByteText(CodePageForCharset(applied_.LanguageCharset));
    qtTexts_.apply(applied_.texts.Locale(), {{"Return", texts_.text(TextKey::KeyNameReturn)},
                                             {"Ins", texts_.text(TextKey::KeyNameInsert)},
                                             {"Del", texts_.text(TextKey::KeyNameDelete)}});
    applyTexts();

    // The current language's item is checked. Its flag stays in the menu: a
    // menu bar shows a menu's picture instead of its name, not beside it.
    const std::optional<std::size_t> checked =
        CheckedLanguageItem(languageItems_, settings_.CurrentLanguage);
    const QList<QAction*> items = LanguagesMenu->actions();
    // The menu's items are in the order of languageItems_, since buildLanguageMenu adds them in
    // that order; with no checked item, every item is unchecked.
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setChecked(checked && *checked == static_cast<std::size_t>(i));
    if (!status)
        statusBar()->showMessage(texts_.message(status.failure()), 5000);
}

void MainWindow::buildLanguageMenu() {
    languageItems_ = BuildLanguageMenu(files_, LanguageFolders(folders_));
    // One language at a time: items with a flag show their check as a radio mark.
    auto* group = new QActionGroup(LanguagesMenu);
    // ExclusiveOptional allows no item to be checked, which ApplyLanguage needs when no language
    // matches the setting.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const LanguageMenuItem& item : languageItems_) {
        // Each caption is converted through its own language's code page, so every language's name
        // shows correctly whatever language is current.
        const SingleByteText captionText(CodePageForCharset(item.charset));
        QAction* entry = LanguagesMenu->addAction(captionText.shown(item.caption));
        entry->setObjectName(QString::fromStdString(item.baseName));
        entry->setCheckable(true);
        group->addAction(entry);
        if (item.flag)
            entry->setIcon(FlagIcon(QPixmap(QString::fromStdString(item.flag->string()))));
        // The name is copied into the lambda, since the handler runs long after the loop's item
        // reference is gone.
        const std::string baseName = item.baseName;
        connect(entry, &QAction::triggered, this, [this, baseName] { LangOnClick(baseName); });
    }
}

void MainWindow::LangOnClick(const std::string& baseName) {
    // The choice is stored in settings_ and applied at once.
    settings_.CurrentLanguage = baseName;
    ApplyLanguage();
}

} // namespace kavrelix
