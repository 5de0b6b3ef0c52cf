#pragma once

#include "gui/widgets/QtUserPrompts.h"
#include "gui/widgets/WindowTexts.h"
#include "model/app/Settings.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace kavrelix {

// TForm4: receiver type, port and the three external programs. Every control
// changes the settings at once; there is no cancel.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(Settings& settings, const WindowTexts& texts, QtUserPrompts& prompts,
                   QWidget* parent = nullptr);

private:
    void SpeedButtonClick(std::size_t program);

    Settings& settings_;
    QtUserPrompts& prompts_;

    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    std::array<QLineEdit*, 3> Edit{};
    std::array<QComboBox*, kComPortCount> DeviceBox{};
    QCheckBox* BackupBox = nullptr;
    QCheckBox* VerifyBox = nullptr;
};

} // namespace kavrelix
