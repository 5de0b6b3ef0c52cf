#pragma once

#include "gui/widgets/OkCancelButtons.h"
#include "gui/widgets/QtUserPrompts.h"
#include "gui/widgets/WindowTexts.h"
#include "model/editors/ChannelEditor.h"
#include "platform/SingleByteText.h"

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kavrelix {

// TForm2: one TV or radio channel's name, satellite and transponder, five
// PIDs and ten flags, on a working copy that "OK" hands back for one edit
// of the list. Created once and reused; each opening refills every control.
class ChannelEditorDialog : public QDialog {
    Q_OBJECT
public:
    ChannelEditorDialog(const WindowTexts& texts, const SingleByteText& names,
                        QtUserPrompts& prompts, QWidget* parent);

    // Opens the dialog, not waiting, for channel `item` (from 0) of `list`;
    // accepted() tells of an "OK", after which editor() holds the result.
    // `tables` must not change while the dialog is open (it is modal).
    void EditChannel(const ChannelDatabase& tables, ChannelList list, int item);
    const ChannelEditor& editor() const { return *editor_; }

    // "OK": a box whose text cannot be stored keeps the dialog open on it.
    void accept() override;

private:
    void applyTexts();
    void fillTransponders();
    void SatelitaChange(int entry);
    void TransponderChange(int entry);
    void NazwaChange(const QString& text);
    Status numberChanged(ChannelNumberBox box);
    void numberLeft(ChannelNumberBox box);
    void OptionClick();
    QLineEdit* numberBox(ChannelNumberBox box) const;

    const WindowTexts& texts_;
    const SingleByteText& names_;
    QtUserPrompts& prompts_;
    const ChannelDatabase* tables_ = nullptr;
    std::optional<ChannelEditor> editor_;
    bool nameStored_ = true;

    QLabel* Label1;
    QLineEdit* Nazwa;
    QComboBox* Satelita;
    QComboBox* Transponder;
    std::array<QLabel*, 5> numberLabels_{};   // Label9 .. Label13
    std::array<QLineEdit*, 5> numberBoxes_{}; // ChID, VPID, APID, PRC, TXT
    std::array<QCheckBox*, 10> flagBoxes_{};  // in the order of kChannelFlagMembers
    OkCancelButtons buttons_;
};

} // namespace kavrelix
