/*
 * Builds a modal dialog whose controls write straight into the shared Settings the moment they
 * change, so the caller sees every edit without an accept step. The constructor reads each setting
 * once to set up its control and then connects that control to a lambda that stores the new value
 * back. The external program paths are the exception: their edits are read-only, and they change
 * only through SpeedButtonClick, which asks the prompts for a file and updates both the setting
 * and the edit. Settings and prompts are held by reference and must outlive the dialog.
 */
#include "gui/app/SettingsDialog.h"

#include "gui/widgets/GradientCaption.h"
#include "gui/widgets/ScreenTabOrder.h"
#include "model/receiver/ReceiverName.h"
#include "model/texts/TextKey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QToolButton>
#include <QVBoxLayout>

namespace kavrelix {

SettingsDialog::SettingsDialog(Settings& settings, const WindowTexts& texts, QtUserPrompts& prompts,
                               QWidget* parent)
    : QDialog(parent), settings_(settings), prompts_(prompts) {
    setObjectName("TForm4");
    setWindowTitle(texts.text(TextKey::Settings));
    setModal(true);

    GroupBox1 = new QGroupBox(texts.text(TextKey::ReceiverType), this);
    GroupBox1->setObjectName("GroupBox1");
    RadioButton1 = new QRadioButton(QString::fromLatin1(ReceiverName(0).data()), GroupBox1);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(QString::fromLatin1(ReceiverName(1).data()), GroupBox1);
    RadioButton2->setObjectName("RadioButton2");
    // Neither is checked for a type other than 0 and 1.
    RadioButton1->setAutoExclusive(false);
    RadioButton2->setAutoExclusive(false);
    // With auto-exclusion off, both buttons start from the stored type alone, so a type of 2
    // leaves both unchecked.
    RadioButton1->setChecked(settings_.ReceiverType == 0);
    RadioButton2->setChecked(settings_.ReceiverType == 1);
    auto* types = new QVBoxLayout(GroupBox1);
    types->addWidget(RadioButton1);
    types->addWidget(RadioButton2);
    // Without exclusivity a click on the checked button unchecks it, so each handler re-checks its
    // own button and clears the other while it stores the type.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] {
        settings_.ReceiverType = 0;
        RadioButton1->setChecked(true);
        RadioButton2->setChecked(false);
    });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] {
        settings_.ReceiverType = 1;
        RadioButton1->setChecked(false);
        RadioButton2->setChecked(true);
    });

    auto* form = new QFormLayout;
    Label1 = new QLabel(texts.text(TextKey::ComPortLabel), this);
    Label1->setObjectName("Label1");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    // The entries are COM1 up to COM<kComPortCount>, so list index i stands for port i + 1.
    for (std::size_t i = 1; i <= kComPortCount; ++i)
        ComboBox1->addItem(QStringLiteral("COM%1").arg(i));
    // COMPort 3 selects index 2; a port of 0 or above kComPortCount selects nothing, and the
    // stored value stays as it is until the user picks an entry.
    ComboBox1->setCurrentIndex(
        settings_.COMPort >= 1 && settings_.COMPort <= kComPortCount ? settings_.COMPort - 1 : -1);
    // activated is emitted only for a user's choice, not for the setCurrentIndex above, so opening
    // the dialog never writes COMPort.
    connect(ComboBox1, &QComboBox::activated, this,
            [this](int index) { settings_.COMPort = static_cast<std::uint8_t>(index + 1); });
    form->addRow(Label1, ComboBox1);

    // Where each COM port is on this system. Qt lists the serial devices it
    // finds; others (a pseudo-terminal) can be typed.
    QStringList devices;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        devices << port.systemLocation();
    // Every device box gets the same list of found devices, one box per COM port.
    for (std::size_t i = 0; i < kComPortCount; ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("DeviceBox%1").arg(i + 1));
        box->setEditable(true);
        box->addItems(devices);
        // The box is editable, so a stored device that Qt did not find is still shown as typed
        // text.
        box->setCurrentText(QString::fromLocal8Bit(settings_.PortDevices[i].c_str()));
        // currentTextChanged follows each typed character, so the setting tracks the text as it is
        // edited; it is connected after setCurrentText, so setup writes nothing.
        connect(box, &QComboBox::currentTextChanged, this, [this, i](const QString& text) {
            settings_.PortDevices[i] = text.toLocal8Bit().toStdString();
        });
        DeviceBox[i] = box;
        // The port name is filled into the language's label, e.g. i = 0 gives COM1.
        auto* label = new QLabel(
            texts.message({TextKey::PortDeviceLabel, {Plain("COM" + std::to_string(i + 1))}}),
            this);
        label->setObjectName(QStringLiteral("DeviceLabel%1").arg(i + 1));
        label->setBuddy(box);
        form->addRow(label, box);
    }

    constexpr TextKey kProgramLabels[] = {TextKey::ExternalProgram1, TextKey::ExternalProgram2,
                                          TextKey::ExternalProgram3};
    // The label table must match Edit's size, so kProgramLabels[i] stays in range in the loop
    // below.
    static_assert(std::size(kProgramLabels) == std::tuple_size_v<decltype(Edit)>);
    for (std::size_t i = 0; i < Edit.size(); ++i) {
        auto* label = new QLabel(texts.text(kProgramLabels[i]), this);
        // The labels are numbered from 2 because Label1 is the COM port label.
        label->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        Edit[i] = new QLineEdit(QString::fromLocal8Bit(settings_.Prog[i].c_str()), this);
        Edit[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        // Typed text is not taken: a path changes only through its picker.
        Edit[i]->setReadOnly(true);
        label->setBuddy(Edit[i]);
        auto* picker = new QToolButton(this);
        picker->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        picker->setText("...");
        // i is captured by value, so each picker changes only its own program slot.
        connect(picker, &QToolButton::clicked, this, [this, i] { SpeedButtonClick(i); });
        auto* row = new QHBoxLayout;
        row->addWidget(Edit[i], 1);
        row->addWidget(picker);
        form->addRow(label, row);
    }

    BackupBox = new QCheckBox(texts.text(TextKey::BackupBeforeWriteOption), this);
    BackupBox->setObjectName("BackupBox");
    BackupBox->setChecked(settings_.BackupBeforeWrite);
    // Connected after setChecked, so only the user's toggles write the setting; the same holds for
    // VerifyBox below.
    connect(BackupBox, &QCheckBox::toggled, this,
            [this](bool checked) { settings_.BackupBeforeWrite = checked; });
    VerifyBox = new QCheckBox(texts.text(TextKey::VerifyWriteOption), this);
    VerifyBox->setObjectName("VerifyBox");
    VerifyBox->setChecked(settings_.VerifyWriteByRead);
    connect(VerifyBox, &QCheckBox::toggled, this,
            [this](bool checked) { settings_.VerifyWriteByRead = checked; });

    auto* button = new QPushButton(texts.text(TextKey::Ok), this);
    button->setObjectName("Button1");
    button->setDefault(true);
    // OK only closes the dialog; every value is already in the settings.
    connect(button, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout;
    layout->addWidget(GroupBox1);
    layout->addLayout(form);
    layout->addWidget(BackupBox);
    layout->addWidget(VerifyBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button);
    layout->addLayout(buttons);
    // The fixed-size constraint keeps the dialog at its content's size, so it cannot be resized.
    SetCaptionedLayout(this, layout)->setSizeConstraint(QLayout::SetFixedSize);
    KeepTabsAsShown(this, {button});
}

// program indexes both Settings::Prog and Edit, so it must be below Edit.size().
void SettingsDialog::SpeedButtonClick(std::size_t program) {
    const std::optional<std::string> chosen = prompts_.chooseOpenFile(
        // The language's filter names Windows programs; programs here have no extension.
        {{}, Joined({{TextKey::ApplicationFilter}, {TextKey::AllProgramsFilter}}, "|"), "exe"});
    // Cancelling the picker empties the path.
    settings_.Prog[program] = chosen.value_or(std::string());
    // The edit is set from the stored value rather than from the choice, so the two always agree.
    Edit[program]->setText(QString::fromLocal8Bit(settings_.Prog[program].c_str()));
}

} // namespace kavrelix
