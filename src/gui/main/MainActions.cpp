/*
 * Builds every command of the main window as a QAction owned by the window, with its object name
 * as its text until applyTexts puts in the language's words. The helpers compose: Named makes the
 * action, Toggle makes it a switch that starts checked, and WithPicture adds a style icon to an
 * action already made. The constructor sets the shortcut keys and starts the list, undo and
 * external-program commands off or hidden. applyTexts can run again at each language change,
 * because it only overwrites texts.
 */
#include "gui/main/MainActions.h"

#include "model/texts/TextKey.h"

#include <QAction>
#include <QKeySequence>
#include <QStyle>
#include <QWidget>

namespace kavrelix {
namespace {

// The name serves as both object name and first text, so an action has a readable caption before
// any language is applied.
QAction* Named(QWidget* owner, const char* name) {
    auto* action = new QAction(name, owner);
    action->setObjectName(name);
    return action;
}

// Starts checked because each bar it controls starts shown; MainWindow later sets the check from
// the bar's real visibility.
QAction* Toggle(QWidget* owner, const char* name) {
    QAction* toggle = Named(owner, name);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    return toggle;
}

// Takes an action already made and returns it, so it can wrap Named inside the member initialiser
// list; the icon comes from the owner's style and so follows the platform's look.
QAction* WithPicture(QAction* button, QWidget* owner, QStyle::StandardPixmap picture) {
    button->setIcon(owner->style()->standardIcon(picture));
    return button;
}

} // namespace

MainActions::MainActions(QWidget* owner)
    : Otwrz(WithPicture(Named(owner, "Otwrz"), owner, QStyle::SP_DialogOpenButton)),
      Zapisz(WithPicture(Named(owner, "Zapisz"), owner, QStyle::SP_DialogSaveButton)),
      Zapiszjako1(WithPicture(Named(owner, "Zapiszjako1"), owner, QStyle::SP_DriveFDIcon)),
      Drukuj1(Named(owner, "Drukuj1")), ZapiszPDF1(Named(owner, "ZapiszPDF1")),
      ImpSatcoDX(WithPicture(Named(owner, "ImpSatcoDX"), owner, QStyle::SP_DriveNetIcon)),
      EksportCSV(Named(owner, "EksportCSV")), ImportCSV(Named(owner, "ImportCSV")),
      EksportArkusza(Named(owner, "EksportArkusza")), ImportArkusza(Named(owner, "ImportArkusza")),
      KolejnoscWzorcowa(Named(owner, "KolejnoscWzorcowa")),
      Zamknij(WithPicture(Named(owner, "Zamknij"), owner, QStyle::SP_DialogCloseButton)),
      ViewStandard(Toggle(owner, "ViewStandard")), ViewSettings(Toggle(owner, "ViewSettings")),
      ViewPrograms(Toggle(owner, "ViewPrograms")), ViewInfo(Toggle(owner, "ViewInfo")),
      ViewStatus(Toggle(owner, "ViewStatus")),
      Odczytlisty1(WithPicture(Named(owner, "Odczytlisty1"), owner, QStyle::SP_ArrowDown)),
      ZapisListy1(WithPicture(Named(owner, "ZapisListy1"), owner, QStyle::SP_ArrowUp)),
      SprawdzListe1(Named(owner, "SprawdzListe1")),
      Transferoprogramowania1(
          WithPicture(Named(owner, "Transferoprogramowania1"), owner, QStyle::SP_DriveHDIcon)),
      Ustawieniaportu1(
          WithPicture(Named(owner, "Ustawieniaportu1"), owner, QStyle::SP_FileDialogDetailedView)),
      Pilot1(WithPicture(Named(owner, "Pilot1"), owner, QStyle::SP_ComputerIcon)),
      About1(Named(owner, "About1")), programButtons{Named(owner, "ToolButton12"),
                                                     Named(owner, "ToolButton13"),
                                                     Named(owner, "Program3Button")},
      Cofnij(Named(owner, "Cofnij")), Ponow(Named(owner, "Ponow")) {
    // Open, Save, Print and Undo take the platform's standard keys, the three receiver commands
    // fixed function keys F5 to F7, and redo an explicit Ctrl+Y.
    Otwrz->setShortcut(QKeySequence::Open);
    Zapisz->setShortcut(QKeySequence::Save);
    Drukuj1->setShortcut(QKeySequence::Print);
    Odczytlisty1->setShortcut(Qt::Key_F5);
    ZapisListy1->setShortcut(Qt::Key_F6);
    Transferoprogramowania1->setShortcut(Qt::Key_F7);
    Cofnij->setShortcut(QKeySequence::Undo);
    Ponow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    // With no list in memory, saving, printing, checking and the spreadsheet commands have nothing
    // to work on, so they start disabled.
    for (QAction* command : listCommands())
        command->setEnabled(false);
    // Nothing can be undone or redone before the first change.
    for (QAction* undo : {Cofnij, Ponow})
        undo->setEnabled(false);
    // The three external-program buttons start hidden, so at first the programs bar shows only the
    // remote.
    for (QAction* program : programButtons)
        program->setVisible(false);
}

// Works in two passes: every command first gets its menu text, then the tool-bar commands get an
// icon text and a hint of their own. Zamknij and Ustawieniaportu1 are the two that differ:
// CloseProgram and Settings on the bar, but Close and ProgramSettings in the menu.
void MainActions::applyTexts(const WindowTexts& texts) {
    const std::pair<QAction*, TextKey> items[] = {
        {Otwrz, TextKey::Open},
        {Zapisz, TextKey::Save},
        {Zapiszjako1, TextKey::SaveAs},
        {Drukuj1, TextKey::Print},
        {ZapiszPDF1, TextKey::SaveAsPdf},
        {ImpSatcoDX, TextKey::ImportSatcoDx},
        {EksportCSV, TextKey::CsvExport},
        {ImportCSV, TextKey::CsvImport},
        {EksportArkusza, TextKey::SheetExport},
        {ImportArkusza, TextKey::SheetImport},
        {KolejnoscWzorcowa, TextKey::ApplyReferenceOrder},
        {Zamknij, TextKey::Close},
        {ViewStandard, TextKey::StandardBar},
        {ViewSettings, TextKey::SettingsBar},
        {ViewPrograms, TextKey::ProgramsBar},
        {ViewInfo, TextKey::InfoBar},
        {ViewStatus, TextKey::StatusBar},
        {Odczytlisty1, TextKey::ReadList},
        {ZapisListy1, TextKey::WriteList},
        {SprawdzListe1, TextKey::CheckListCommand},
        {Transferoprogramowania1, TextKey::FirmwareTransfer},
        {Ustawieniaportu1, TextKey::ProgramSettings},
        {Pilot1, TextKey::Remote},
        {About1, TextKey::About},
        {Cofnij, TextKey::Undo},
        {Ponow, TextKey::Redo},
    };
    for (const auto& [item, key] : items)
        item->setText(texts.text(key));
    // On a tool bar a command shows its icon text, which is also its hint;
    // two of them say more there than the menu does.
    const std::pair<QAction*, TextKey> buttons[] = {
        {Otwrz, TextKey::Open},
        {Zapisz, TextKey::Save},
        {Zapiszjako1, TextKey::SaveAs},
        {ImpSatcoDX, TextKey::ImportSatcoDx},
        {Zamknij, TextKey::CloseProgram},
        {Odczytlisty1, TextKey::ReadList},
        {ZapisListy1, TextKey::WriteList},
        {Transferoprogramowania1, TextKey::FirmwareTransfer},
        {Ustawieniaportu1, TextKey::Settings},
        {Pilot1, TextKey::Remote},
    };
    // The hint repeats the icon text, because the standard bar shows only icons and the hint is
    // then the only place its words appear.
    for (const auto& [button, key] : buttons) {
        button->setIconText(texts.text(key));
        button->setToolTip(texts.text(key));
    }
}

} // namespace kavrelix
