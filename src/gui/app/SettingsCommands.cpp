/*
 * Wires three external-program buttons and the settings dialog. The dialog runs without blocking
 * and deletes itself on close. When it finishes, the dialog settings and then the port devices are
 * written to the settings file, the buttons are refreshed and settingsChanged is emitted. Button i
 * starts the program in settings_.Prog[i].
 */
#include "gui/app/SettingsCommands.h"

#include "gui/app/SettingsDialog.h"
#include "model/app/ExternalPrograms.h"
#include "model/texts/TextKey.h"

#include <QAction>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QProcess>

namespace kavrelix {

SettingsCommands::SettingsCommands(Settings& settings, std::filesystem::path settingsPath,
                                   QtUserPrompts& prompts, const WindowTexts& texts,
                                   std::array<QAction*, 3> programButtons, QWidget* window)
    : QObject(window), settings_(settings), settingsPath_(std::move(settingsPath)),
      prompts_(prompts), texts_(texts), programButtons_(programButtons), window_(window) {
    for (std::size_t i = 0; i < programButtons_.size(); ++i)
        connect(programButtons_[i], &QAction::triggered, this, [this, i] { ProgramClick(i); });
    RefreshPrograms();
}

void SettingsCommands::Ustawieniaportu1Click() {
    auto* dialog = new SettingsDialog(settings_, texts_, prompts_, window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // "OK" and the window's close button alike.
    connect(dialog, &QDialog::finished, this, &SettingsCommands::settingsClosed);
    dialog->show();
}

void SettingsCommands::settingsClosed() {
    Status written = WriteDialogSettings(files_, settingsPath_, settings_);
    // The port devices are written only when the dialog settings were, so at most one error is
    // shown.
    if (written)
        written = WritePortDevices(files_, settingsPath_, settings_);
    if (!written)
        prompts_.showError(written.failure());
    RefreshPrograms();
    emit settingsChanged();
}

void SettingsCommands::RefreshPrograms() {
    for (std::size_t i = 0; i < programButtons_.size(); ++i) {
        QAction* button = programButtons_[i];
        const std::optional<std::string> hint = ExternalProgramHint(settings_.Prog[i]);
        // A program without a hint has its button hidden and disabled, keeping its old text and
        // icon.
        button->setVisible(hint.has_value());
        button->setEnabled(hint.has_value());
        if (!hint)
            continue;
        const QString path = QString::fromLocal8Bit(settings_.Prog[i].c_str());
        button->setToolTip(QString::fromLocal8Bit(hint->c_str()));
        // The button's text is the hint as well.
        button->setText(button->toolTip());
        button->setIcon(QFileIconProvider().icon(QFileInfo(path)));
    }
}

void SettingsCommands::ProgramClick(std::size_t program) {
    // An error is shown when the path is not a regular file or the program fails to start.
    const QString path = QString::fromLocal8Bit(settings_.Prog[program].c_str());
    // Started on its own with nothing passed; the program does not wait for it.
    if (!QFileInfo(path).isFile() || !QProcess::startDetached(path, {}))
        prompts_.showError({TextKey::ProgramMissing});
}

} // namespace kavrelix
