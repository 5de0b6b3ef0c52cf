#pragma once

#include "gui/widgets/OkCancelButtons.h"
#include "gui/widgets/QtUserPrompts.h"
#include "gui/widgets/WindowTexts.h"
#include "model/editors/SatelliteEditor.h"
#include "platform/SingleByteText.h"

#include <QDialog>
#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kavrelix {

// TForm9: one satellite's name, position and direction, LNB frequencies and
// switching codes. Created once and reused; never opened for the
// terrestrial entry of a KR 411 ST list.
class SatelliteEditorDialog : public QDialog {
    Q_OBJECT
public:
    SatelliteEditorDialog(const WindowTexts& texts, const SingleByteText& names,
                          QtUserPrompts& prompts, QWidget* parent);

    // Opens the dialog, not waiting, for satellite `item` (from 0), one that
    // SatelliteEditor::Edits(); accepted() tells of an "OK", after which
    // editor() holds the result.
    void EditSatellite(const ChannelDatabase& tables, int item);
    const SatelliteEditor& editor() const { return *editor_; }

    // "OK": a name or number that cannot be stored keeps the dialog open on it;
    // the receiver's placeholder name is warned about and stored.
    void accept() override;

private:
    void applyTexts();
    void Edit2Exit();
    void Edit2Change(const QString& text);

    const WindowTexts& texts_;
    const SingleByteText& names_;
    QtUserPrompts& prompts_;
    std::optional<SatelliteEditor> editor_;
    bool nameStored_ = true;

    std::array<QLabel*, 9> labels_{};       // Label1 .. Label9
    QLineEdit* Edit1;                       // name
    QLineEdit* Edit2;                       // position
    QRadioButton* RadioButton1;             // E
    QRadioButton* RadioButton2;             // W
    QLineEdit* Edit3;                       // LNB1
    QLineEdit* Edit4;                       // LNB2
    std::array<QComboBox*, 5> codeLists_{}; // ComboBox1 .. ComboBox5
    OkCancelButtons buttons_;
};

} // namespace kavrelix
