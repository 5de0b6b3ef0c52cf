/*
 * Edits one satellite record through a SatelliteEditor that EditSatellite creates anew on each
 * opening; the widgets write into that editor as the user types or chooses, so the editor, not the
 * widgets, holds the values that editor() hands back. The name and position pass through the
 * single-byte encoding, the LNB boxes and the five code lists are stored as typed or chosen, and
 * leaving the position or an LNB box rewrites its text through the editor and shows the result.
 * accept() checks the position, then the name's encoding, then the LNB numbers, and keeps the
 * dialog open on the first box that fails. The handlers reach the editor directly, so
 * EditSatellite has to run before the user can touch any widget.
 */
#include "gui/editors/SatelliteEditorDialog.h"

#include "gui/widgets/AccessKeys.h"
#include "gui/widgets/BoxLeaving.h"
#include "gui/widgets/GradientCaption.h"
#include "model/editors/BoxText.h"
#include "model/texts/TextKey.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kavrelix {
namespace {

// The labels in screen order: name, position, LNB1, LNB2, then the five lists.
constexpr std::array<TextKey, 9> kLabels = {
    TextKey::SatelliteName, TextKey::OrbitalPosition, TextKey::Lnb1,   TextKey::Lnb2,
    TextKey::LnbType,       TextKey::Tone22kHz,       TextKey::DiSEqC, TextKey::Band,
    TextKey::Volt012};

// The entries of the five code lists, in the order of kSatelliteCodeLists.
const std::array<QStringList, 5> kCodeEntries = {
    QStringList{"Normal", "Universal", "LNBF"}, QStringList{"None", "0 kHz", "22 kHz"},
    QStringList{"None", "A", "B", "C", "D"},    QStringList{"None", "0/12 Volt", "0/22 kHz"},
    QStringList{"None", "0 Volt", "12 Volt"},
};

} // namespace

SatelliteEditorDialog::SatelliteEditorDialog(const WindowTexts& texts, const SingleByteText& names,
                                             QtUserPrompts& prompts, QWidget* parent)
    : QDialog(parent), texts_(texts), names_(names), prompts_(prompts), Edit1(new QLineEdit(this)),
      Edit2(new QLineEdit(this)), RadioButton1(new QRadioButton("E", this)),
      RadioButton2(new QRadioButton("W", this)), Edit3(new QLineEdit(this)),
      Edit4(new QLineEdit(this)), buttons_(this) {
    setObjectName("TForm9");
    setModal(true);
    const std::pair<QWidget*, const char*> named[] = {{Edit1, "Edit1"},
                                                      {Edit2, "Edit2"},
                                                      {RadioButton1, "RadioButton1"},
                                                      {RadioButton2, "RadioButton2"},
                                                      {Edit3, "Edit3"},
                                                      {Edit4, "Edit4"}};
    for (const auto& [widget, name] : named)
        widget->setObjectName(name);
    // Caps the typed characters at kNameLength.
    Edit1->setMaxLength(static_cast<int>(kNameLength));
    Edit1->setFixedWidth(185);
    // Digits with one decimal point; a typed "," becomes ".".
    Edit2->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*[.,]?[0-9]*"), this));
    // One validator serves both LNB boxes; it has the dialog as parent, so it lives as long as
    // they do. It accepts digits only, and also the empty text.
    const auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this);
    for (QLineEdit* edit : {Edit2, Edit3, Edit4})
        edit->setFixedWidth(81);
    Edit3->setValidator(digits);
    Edit4->setValidator(digits);

    // A text the encoding cannot hold leaves editor_->name at its last encodable value and clears
    // nameStored_, which accept() checks; once the text is encodable again, the flag is set and
    // the name stored.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        const std::optional<std::string> bytes = names_.encode(text);
        nameStored_ = bytes.has_value();
        if (bytes)
            editor_->name = *bytes;
    });
    // textEdited comes only from typing, so the setText calls in EditSatellite and Edit2Exit do
    // not run Edit2Change again.
    connect(Edit2, &QLineEdit::textEdited, this, &SatelliteEditorDialog::Edit2Change);
    OnLeave(Edit2, [this] { Edit2Exit(); });
    // Only RadioButton2 is connected: the two buttons are auto-exclusive siblings, so its toggle
    // fires on either choice and sets west to match.
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) { editor_->west = on; });
    for (QLineEdit* edit : {Edit3, Edit4}) {
        // A pointer to the member lets one pair of handlers serve both LNB boxes.
        std::string SatelliteEditor::*field =
            edit == Edit3 ? &SatelliteEditor::lnb1 : &SatelliteEditor::lnb2;
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            editor_.value().*field = text.toStdString();
        });
        // Leaving the box lets LeaveNumberBox rewrite the stored text, and the box then shows what
        // was stored; the guard covers a leave before any satellite was opened.
        OnLeave(edit, [this, edit, field] {
            if (!editor_)
                return;
            SatelliteEditor::LeaveNumberBox(editor_.value().*field);
            edit->setText(QString::fromStdString(editor_.value().*field));
        });
    }

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    // Label1 to Label9 fill column 0 in kLabels order: rows 0 to 3 for the four boxes, rows 4 to 8
    // for the code lists.
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        labels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(labels_[i], static_cast<int>(i), 0);
    }
    grid->setColumnMinimumWidth(0, 144);
    grid->addWidget(Edit1, 0, 1, 1, 2);
    auto* position = new QHBoxLayout;
    position->addWidget(Edit2);
    position->addWidget(RadioButton1);
    position->addWidget(RadioButton2);
    position->addStretch();
    grid->addLayout(position, 1, 1, 1, 2);
    grid->addWidget(Edit3, 2, 1);
    grid->addWidget(Edit4, 3, 1);
    const std::array<QWidget*, 4> boxes = {Edit1, Edit2, Edit3, Edit4};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        labels_[i]->setBuddy(boxes[i]);
    // Each list's entry index is stored as the code; choosing "B" in the DiSEqC list (i = 2)
    // stores 2 in codes[2]. activated fires only on a user's choice, so setCurrentIndex in
    // EditSatellite stores nothing.
    for (std::size_t i = 0; i < codeLists_.size(); ++i) {
        codeLists_[i] = new QComboBox(this);
        codeLists_[i]->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        codeLists_[i]->addItems(kCodeEntries[i]);
        codeLists_[i]->setFixedWidth(121);
        connect(codeLists_[i], &QComboBox::activated, this,
                [this, i](int entry) { editor_->codes[i] = entry; });
        // The code list labels start after the four box labels, hence 4 + i.
        labels_[4 + i]->setBuddy(codeLists_[i]);
        grid->addWidget(codeLists_[i], static_cast<int>(4 + i), 1);
    }
    auto* content = new QVBoxLayout;
    content->addLayout(grid);
    content->addLayout(buttons_.row);
    // SetFixedSize keeps the dialog at its layout's size hint, so it cannot be resized.
    SetCaptionedLayout(this, content)->setSizeConstraint(QLayout::SetFixedSize);
}

// Runs on every opening, so texts changed since the last opening are shown.
void SatelliteEditorDialog::applyTexts() {
    setWindowTitle(texts_.text(TextKey::SatelliteEditorCaption));
    for (std::size_t i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(texts_.text(kLabels[i]));
    buttons_.applyTexts(texts_);
    MarkAccessKeys({{buttons_.Button1, buttons_.Button2},
                    {labels_.begin(), labels_.end()},
                    {RadioButton1, RadioButton2}});
}

void SatelliteEditorDialog::EditSatellite(const ChannelDatabase& tables, int item) {
    // Replacing the editor drops whatever an earlier opening left in it.
    editor_.emplace(tables, item);
    // The loaded name came from the record, so it counts as stored until an unencodable edit.
    nameStored_ = true;
    applyTexts();
    Edit1->setText(names_.decode(editor_->name));
    Edit2->setText(names_.decode(editor_->position));
    {
        // Only RadioButton2 is connected, so only its signal needs blocking while the record sets
        // the buttons.
        const QSignalBlocker blocker(RadioButton2);
        RadioButton1->setChecked(!editor_->west);
        RadioButton2->setChecked(editor_->west);
    }
    Edit3->setText(QString::fromStdString(editor_->lnb1));
    Edit4->setText(QString::fromStdString(editor_->lnb2));
    for (std::size_t i = 0; i < codeLists_.size(); ++i)
        codeLists_[i]->setCurrentIndex(editor_->codes[i].value_or(-1));
    Edit1->setFocus();
    Edit1->selectAll();
    show();
}

// Turns each comma into a point as it is typed, so "19,2" shows and is stored as "19.2"; setText
// would move the cursor to the end, so its position is put back.
void SatelliteEditorDialog::Edit2Change(const QString& text) {
    QString point = text;
    point.replace(',', '.');
    if (point != text) {
        const int cursor = Edit2->cursorPosition();
        Edit2->setText(point);
        Edit2->setCursorPosition(cursor);
    }
    // A text the encoding cannot hold leaves the stored position unchanged.
    if (const std::optional<std::string> bytes = names_.encode(point))
        editor_->position = *bytes;
}

// leavePosition checks and rewrites the stored position; on failure the message is shown, and in
// either case the box shows the position the editor now holds.
void SatelliteEditorDialog::Edit2Exit() {
    if (!editor_)
        return;
    if (const Status left = editor_->leavePosition(); !left)
        prompts_.showError(left.failure());
    Edit2->setText(names_.decode(editor_->position));
}

void SatelliteEditorDialog::accept() {
    // Enter in the position box confirms before the box is left: it is left
    // now, and a text that is no number is stored as it stands.
    if (const std::optional<Message> refused = editor_->positionRefusal()) {
        prompts_.showError(*refused);
        Edit2->setFocus();
        Edit2->selectAll();
        return;
    }
    // Its Status goes unchecked here; positionRefusal above is what can stop "OK" for the
    // position.
    editor_->leavePosition();
    // The name is checked after the position, so the position box takes focus first when both
    // fail.
    if (!nameStored_) {
        prompts_.showError({TextKey::NameNotEncodable});
        Edit1->setFocus();
        return;
    }
    if (const std::optional<SatelliteBox> bad = editor_->unconvertible()) {
        // The editor names the failing LNB box; the message quotes that box's text, and focus
        // moves there.
        QLineEdit* box = *bad == SatelliteBox::Lnb1 ? Edit3 : Edit4;
        prompts_.showError({TextKey::BoxNotAnInteger, {ListText(box->text().toStdString())}});
        box->setFocus();
        return;
    }
    // Only a warning: the name is the user's to keep.
    if (SatelliteEditor::IsPlaceholderName(editor_->name))
        prompts_.showInformation({TextKey::SatellitePlaceholderNameTyped});
    QDialog::accept();
}

} // namespace kavrelix
