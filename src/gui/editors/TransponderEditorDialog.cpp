/*
 * Edits one transponder through a TransponderEditor that EditTransponder builds anew on each
 * opening, with the widgets writing into the editor as the user types or chooses. One grid holds
 * two forms: the satellite form shows polarisation, symbol rate and FEC, the other shows a
 * bandwidth list in the symbol rate's cell, and showForm switches between them by the editor's
 * form. Choosing another satellite goes through the editor, which can change the form and the
 * values, so showBoxes redraws every widget from the editor afterwards. tables_ keeps the database
 * given to EditTransponder for the satellite choice and for accept(), so that database must
 * outlive the opening.
 */
#include "gui/editors/TransponderEditorDialog.h"

#include "gui/widgets/AccessKeys.h"
#include "gui/widgets/GradientCaption.h"
#include "model/texts/TextKey.h"
#include "model/ui/RowTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kavrelix {

TransponderEditorDialog::TransponderEditorDialog(const WindowTexts& texts,
                                                 const SingleByteText& names,
                                                 QtUserPrompts& prompts, QWidget* parent)
    : QDialog(parent), texts_(texts), names_(names), prompts_(prompts), Label1(new QLabel(this)),
      ComboBox1(new QComboBox(this)), Label3(new QLabel(this)), Edit1(new QLineEdit(this)),
      RadioButton1(new QRadioButton("VERT", this)), RadioButton2(new QRadioButton("HOR", this)),
      Label5(new QLabel(this)), Edit3(new QLineEdit(this)), ComboBox2(new QComboBox(this)),
      Label2(new QLabel(this)), ComboBox3(new QComboBox(this)), buttons_(this) {
    setObjectName("TForm7");
    setModal(true);
    const std::pair<QWidget*, const char*> named[] = {{Label1, "Label1"},
                                                      {ComboBox1, "ComboBox1"},
                                                      {Label3, "Label3"},
                                                      {Edit1, "Edit1"},
                                                      {RadioButton1, "RadioButton1"},
                                                      {RadioButton2, "RadioButton2"},
                                                      {Label5, "Label5"},
                                                      {Edit3, "Edit3"},
                                                      {ComboBox2, "ComboBox2"},
                                                      {Label2, "Label2"},
                                                      {ComboBox3, "ComboBox3"}};
    for (const auto& [widget, name] : named)
        widget->setObjectName(name);
    // Courier gives every character of the satellite texts the same width; AdjustToContents widens
    // the list to the longest of them, never below 217.
    ComboBox1->setFont(QFont("Courier"));
    ComboBox1->setMinimumWidth(217);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The entry indices are what the editor receives: "7MHz" is entry 1 for chooseBandwidth, "3/4"
    // is entry 3 for fecEntry.
    ComboBox2->addItems({"6MHz", "7MHz", "8MHz"});
    ComboBox3->addItems({"Auto", "1/2", "2/3", "3/4", "5/6", "7/8"});
    // One validator, parented to the dialog, serves both number boxes; it accepts digits and the
    // empty text.
    const auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this);
    for (QLineEdit* edit : {Edit1, Edit3}) {
        edit->setValidator(digits);
        edit->setFixedWidth(97);
    }
    ComboBox2->setFixedWidth(97);
    // Label5's buddy depends on the form, so showForm sets it.
    Label1->setBuddy(ComboBox1);
    Label3->setBuddy(Edit1);
    Label2->setBuddy(ComboBox3);

    // activated fires only on a user's choice, so the setCurrentIndex calls in showBoxes do not
    // run these handlers.
    connect(ComboBox1, &QComboBox::activated, this, &TransponderEditorDialog::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TransponderEditorDialog::ComboBox2Change);
    connect(Edit1, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_->frequency = text.toStdString(); });
    connect(Edit3, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_->symbolRate = text.toStdString(); });
    // RadioButton1 and RadioButton2 are auto-exclusive siblings, so RadioButton2's toggle alone
    // tracks the choice.
    connect(RadioButton2, &QRadioButton::toggled, this,
            [this](bool on) { editor_->horizontal = on; });
    connect(ComboBox3, &QComboBox::activated, this,
            [this](int entry) { editor_->fecEntry = entry; });

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ComboBox1, 0, 1, 1, 3);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(Edit1, 1, 1);
    auto* polarisation = new QHBoxLayout;
    polarisation->addWidget(RadioButton1);
    polarisation->addWidget(RadioButton2);
    grid->addLayout(polarisation, 1, 2, 1, 2);
    grid->addWidget(Label5, 2, 0);
    // The bandwidth list stands where the symbol rate box is.
    grid->addWidget(Edit3, 2, 1);
    // Both share cell (2, 1); showForm hides one of them, so only one is shown at a time.
    grid->addWidget(ComboBox2, 2, 1);
    grid->addWidget(Label2, 2, 2);
    grid->addWidget(ComboBox3, 2, 3);
    auto* content = new QVBoxLayout;
    content->addLayout(grid);
    content->addLayout(buttons_.row);
    SetCaptionedLayout(this, content)->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit* TransponderEditorDialog::box(TransponderBox which) const {
    // Any box other than the frequency maps to the symbol rate box.
    return which == TransponderBox::Frequency ? Edit1 : Edit3;
}

void TransponderEditorDialog::applyTexts() {
    setWindowTitle(texts_.text(TextKey::TransponderEditorCaption));
    Label1->setText(texts_.text(TextKey::Satellite));
    Label3->setText(texts_.text(TextKey::Frequency));
    Label2->setText(texts_.text(TextKey::Fec));
    buttons_.applyTexts(texts_);
}

void TransponderEditorDialog::EditTransponder(const ChannelDatabase& tables, int item) {
    tables_ = &tables;
    editor_.emplace(tables, item);
    applyTexts();
    ComboBox1->clear();
    // Satellites are numbered from 1 in the texts, but entry i is SatelliteTable row i, the index
    // showBoxes takes from editor_->satellite.
    for (int i = 0; i < tables.SatelliteTable.count(); ++i)
        ComboBox1->addItem(names_.shown(EditorSatelliteText(i + 1, tables.SatelliteTable[i])));
    showBoxes();
    Edit1->setFocus();
    Edit1->selectAll();
    show();
}

// Every widget is set from the editor, so after a satellite choice nothing left from the old
// values stays on screen.
void TransponderEditorDialog::showBoxes() {
    ComboBox1->setCurrentIndex(editor_->satellite);
    Edit1->setText(QString::fromStdString(editor_->frequency));
    Edit3->setText(QString::fromStdString(editor_->symbolRate));
    {
        // Setting the buttons from the record is no choice of the user's.
        const QSignalBlocker blocker(RadioButton2);
        RadioButton1->setChecked(!editor_->horizontal);
        RadioButton2->setChecked(editor_->horizontal);
    }
    // A FEC or bandwidth the record has no entry for shows as -1, no selection.
    ComboBox3->setCurrentIndex(editor_->fecEntry.value_or(-1));
    ComboBox2->setCurrentIndex(editor_->bandwidthEntry.value_or(-1));
    showForm();
}

void TransponderEditorDialog::showForm() {
    // Every widget hidden in the satellite form is listed here, except ComboBox2, the only one
    // that shows in the other form.
    const bool satellite = editor_->form == TransponderForm::Satellite;
    for (QWidget* satelliteOnly :
         {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
          static_cast<QWidget*>(Edit3), static_cast<QWidget*>(Label2),
          static_cast<QWidget*>(ComboBox3)})
        satelliteOnly->setVisible(satellite);
    ComboBox2->setVisible(!satellite);
    // The one label names the symbol rate or the bandwidth, and its access key leads to whichever
    // of them is shown.
    Label5->setBuddy(satellite ? static_cast<QWidget*>(Edit3) : ComboBox2);
    Label5->setText(texts_.text(satellite ? TextKey::SymbolRate : TextKey::Bandwidth));
    MarkAccessKeys({{buttons_.Button1, buttons_.Button2},
                    {Label1, Label3, Label5, Label2},
                    {RadioButton1, RadioButton2}});
    // The other form shows other boxes in the same places.
    buttons_.orderTabs();
}

void TransponderEditorDialog::ComboBox1Change(int entry) {
    // -1 comes from an empty list and is no choice.
    if (entry < 0)
        return;
    const Status chosen = editor_->chooseSatellite(*tables_, entry);
    // The boxes are redrawn even when the choice fails, so they match what the editor now holds,
    // and the error shows over the updated form.
    showBoxes();
    if (!chosen)
        prompts_.showError(chosen.failure());
}

void TransponderEditorDialog::ComboBox2Change(int entry) {
    if (entry < 0)
        return;
    editor_->chooseBandwidth(entry);
    // chooseBandwidth can rewrite the symbol rate; the hidden box is kept in step with the editor.
    Edit3->setText(QString::fromStdString(editor_->symbolRate));
}

void TransponderEditorDialog::accept() {
    if (const std::optional<TransponderRefusal> refused = editor_->refusal(*tables_)) {
        prompts_.showError(refused->message);
        // A refused box hidden in this form cannot take focus, so focus stays where it is.
        if (QLineEdit* named = box(refused->box); named->isVisible()) {
            named->setFocus();
            named->selectAll();
        }
        return;
    }
    QDialog::accept();
}

} // namespace kavrelix
