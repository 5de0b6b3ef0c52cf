#pragma once

#include "gui/widgets/QtUserPrompts.h"
#include "gui/widgets/WindowTexts.h"
#include "model/app/Settings.h"
#include "platform/DiskFileStore.h"

#include <QObject>
#include <array>
#include <filesystem>

class QAction;
class QWidget;

namespace kavrelix {

// The settings dialog and the buttons of the external programs it sets.
class SettingsCommands : public QObject {
    Q_OBJECT
public:
    SettingsCommands(Settings& settings, std::filesystem::path settingsPath, QtUserPrompts& prompts,
                     const WindowTexts& texts, std::array<QAction*, 3> programButtons,
                     QWidget* window);

    // "Ustawienia programu": the dialog; its settings are written when it closes.
    void Ustawieniaportu1Click();
    // Shows a button for each program set that exists, with its icon and hint.
    void RefreshPrograms();

signals:
    // The dialog closed: the settings may be new.
    void settingsChanged();

private:
    void settingsClosed();
    void ProgramClick(std::size_t program);

    Settings& settings_;
    std::filesystem::path settingsPath_;
    DiskFileStore files_;
    QtUserPrompts& prompts_;
    const WindowTexts& texts_;
    std::array<QAction*, 3> programButtons_;
    QWidget* window_;
};

} // namespace kavrelix
