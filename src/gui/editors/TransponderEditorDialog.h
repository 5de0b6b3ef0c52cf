#pragma once

#include "gui/widgets/OkCancelButtons.h"
#include "gui/widgets/QtUserPrompts.h"
#include "gui/widgets/WindowTexts.h"
#include "model/editors/TransponderEditor.h"
#include "platform/SingleByteText.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kavrelix {

// TForm7: one transponder's satellite, frequency, polarisation, symbol rate
// and FEC, or its bandwidth in the terrestrial form. Created once and reused.
class TransponderEditorDialog : public QDialog {
    Q_OBJECT
public:
    TransponderEditorDialog(const WindowTexts& texts, const SingleByteText& names,
                            QtUserPrompts& prompts, QWidget* parent);

    // Opens the dialog, not waiting, for transponder `item` (from 0);
    // accepted() tells of an "OK", after which editor() holds the result.
    void EditTransponder(const ChannelDatabase& tables, int item);
    const TransponderEditor& editor() const { return *editor_; }

    // "OK": a box that cannot be stored keeps the dialog open on it.
    void accept() override;

private:
    void applyTexts();
    void showForm();
    void showBoxes();
    void ComboBox1Change(int entry);
    void ComboBox2Change(int entry);
    QLineEdit* box(TransponderBox which) const;

    const WindowTexts& texts_;
    const SingleByteText& names_;
    QtUserPrompts& prompts_;
    const ChannelDatabase* tables_ = nullptr;
    std::optional<TransponderEditor> editor_;

    QLabel* Label1;
    QComboBox* ComboBox1; // satellite
    QLabel* Label3;
    QLineEdit* Edit1;           // frequency
    QRadioButton* RadioButton1; // VERT
    QRadioButton* RadioButton2; // HOR
    QLabel* Label5;
    QLineEdit* Edit3;     // symbol rate
    QComboBox* ComboBox2; // bandwidth
    QLabel* Label2;
    QComboBox* ComboBox3; // FEC
    OkCancelButtons buttons_;
};

} // namespace kavrelix
