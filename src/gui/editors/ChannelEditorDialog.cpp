/*
 * A modal dialog edits one channel through a ChannelEditor working copy. Each control writes into
 * the editor as the user changes it. EditChannel must run first: it creates the editor that every
 * handler dereferences and refills every control. Choosing a satellite refills the transponder
 * list from what the editor offers. A name is taken only if the single-byte text can encode it.
 * Number boxes are stored on each edit, reported and rewritten on leaving, and stored again on OK,
 * which stays open on the first box that fails.
 */
#include "gui/editors/ChannelEditorDialog.h"

#include "gui/widgets/AccessKeys.h"
#include "gui/widgets/BoxLeaving.h"
#include "gui/widgets/GradientCaption.h"
#include "model/editors/BoxText.h"
#include "model/texts/TextKey.h"
#include "model/ui/RowTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kavrelix {
namespace {

// The labels of the number boxes, in the order of kChannelNumberBoxes.
constexpr std::array<TextKey, 5> kNumberLabels = {
    TextKey::ChannelId, TextKey::VideoPid, TextKey::AudioPid, TextKey::PcrPid, TextKey::TxtPid};
// Object names of the number boxes. Index i here, in kNumberLabels and in kChannelNumberBoxes must
// mean the same box.
constexpr std::array<const char*, 5> kNumberBoxNames = {"ChID", "VPID", "APID", "PRC", "TXT"};

// The flag boxes by their record field, as the two columns show them.
struct FlagBox {
    const char* name;
    // The ChannelRecord byte the box shows, read as channel.*flag. A box is checked only when that
    // byte is exactly 1.
    std::uint8_t ChannelRecord::*flag;
    TextKey text;
    int column, row;
};
// Five boxes per column, rows 0 to 4. This order is the order of flagBoxes_, which OptionClick and
// EditChannel index in parallel.
constexpr std::array<FlagBox, 10> kFlagBoxes = {{
    {"Scrambled", &ChannelRecord::Scrambled, TextKey::Scrambled, 0, 0},
    {"FAV", &ChannelRecord::FAV, TextKey::Fav, 0, 1},
    {"Science", &ChannelRecord::Science, TextKey::Science, 0, 2},
    {"Movies", &ChannelRecord::Movies, TextKey::Movies, 0, 3},
    {"Music", &ChannelRecord::Music, TextKey::Music, 0, 4},
    {"Locked", &ChannelRecord::Locked, TextKey::Locked, 1, 0},
    {"News", &ChannelRecord::News, TextKey::News, 1, 1},
    {"Sports", &ChannelRecord::Sports, TextKey::Sport, 1, 2},
    {"Kids", &ChannelRecord::Kids, TextKey::Kids, 1, 3},
    {"Fashion", &ChannelRecord::Fashion, TextKey::Fashion, 1, 4},
}};

// A fixed-pitch font for the satellite and transponder texts. The box grows with its entries but
// never below 209 pixels.
QComboBox* FixedPitchList(const char* name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setFont(QFont("Courier"));
    list->setMinimumWidth(209);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

} // namespace

ChannelEditorDialog::ChannelEditorDialog(const WindowTexts& texts, const SingleByteText& names,
                                         QtUserPrompts& prompts, QWidget* parent)
    : QDialog(parent), texts_(texts), names_(names), prompts_(prompts), Label1(new QLabel(this)),
      Nazwa(new QLineEdit(this)), Satelita(FixedPitchList("Satelita", this)),
      Transponder(FixedPitchList("Transponder", this)), buttons_(this) {
    setObjectName("TForm2");
    setModal(true);
    Label1->setObjectName("Label1");
    Nazwa->setObjectName("Nazwa");
    Nazwa->setMaxLength(static_cast<int>(kNameLength));
    Nazwa->setMinimumWidth(145);
    Label1->setBuddy(Nazwa);
    // textEdited and activated fire only on user action, not on setText or setCurrentIndex, so
    // filling the dialog writes nothing into the editor.
    connect(Nazwa, &QLineEdit::textEdited, this, &ChannelEditorDialog::NazwaChange);
    connect(Satelita, &QComboBox::activated, this, &ChannelEditorDialog::SatelitaChange);
    connect(Transponder, &QComboBox::activated, this, &ChannelEditorDialog::TransponderChange);

    auto* numbers = new QFormLayout;
    numbers->setHorizontalSpacing(8);
    // One digits-only validator, owned by the dialog, shared by all five boxes. It allows empty
    // text; ranges are left to setNumber.
    const auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this);
    for (std::size_t i = 0; i < kChannelNumberBoxes.size(); ++i) {
        const ChannelNumberBox box = kChannelNumberBoxes[i];
        numberLabels_[i] = new QLabel(this);
        numberLabels_[i]->setObjectName(QStringLiteral("Label%1").arg(9 + i));
        numberBoxes_[i] = new QLineEdit(this);
        numberBoxes_[i]->setObjectName(kNumberBoxNames[i]);
        numberBoxes_[i]->setValidator(digits);
        numberBoxes_[i]->setFixedWidth(97);
        numberLabels_[i]->setBuddy(numberBoxes_[i]);
        // Every keystroke stores the text at once. The Status is dropped here and reported only on
        // leaving the box or on OK.
        connect(numberBoxes_[i], &QLineEdit::textEdited, this, [this, box] { numberChanged(box); });
        // The callback given to OnLeave reports a refused value and rewrites the box with what is
        // stored.
        OnLeave(numberBoxes_[i], [this, box] { numberLeft(box); });
        numbers->addRow(numberLabels_[i], numberBoxes_[i]);
    }

    auto* flags = new QGridLayout;
    for (std::size_t i = 0; i < kFlagBoxes.size(); ++i) {
        flagBoxes_[i] = new QCheckBox(this);
        flagBoxes_[i]->setObjectName(kFlagBoxes[i].name);
        // Any click rewrites all ten flags from their boxes.
        connect(flagBoxes_[i], &QCheckBox::clicked, this, &ChannelEditorDialog::OptionClick);
        flags->addWidget(flagBoxes_[i], kFlagBoxes[i].row, kFlagBoxes[i].column);
    }

    auto* name = new QHBoxLayout;
    name->setSpacing(numbers->horizontalSpacing());
    name->addWidget(Label1);
    name->addWidget(Nazwa);
    name->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(name);
    left->addWidget(Satelita);
    left->addWidget(Transponder);
    left->addLayout(flags);
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(12);
    columns->addLayout(numbers);
    auto* content = new QVBoxLayout;
    content->addLayout(columns);
    content->addLayout(buttons_.row);
    SetCaptionedLayout(this, content)->setSizeConstraint(QLayout::SetFixedSize);
}

// Indexes by the enum's value, so ChannelNumberBox values must equal the boxes' positions in
// kChannelNumberBoxes.
QLineEdit* ChannelEditorDialog::numberBox(ChannelNumberBox box) const {
    return numberBoxes_[static_cast<std::size_t>(box)];
}

void ChannelEditorDialog::applyTexts() {
    setWindowTitle(texts_.text(TextKey::ChannelEditorCaption));
    Label1->setText(texts_.text(TextKey::ChannelName));
    for (std::size_t i = 0; i < kNumberLabels.size(); ++i)
        // The editor's PCR label is the second place of its key ("PRC PID").
        numberLabels_[i]->setText(texts_.text(kNumberLabels[i], kNumberLabels[i] == TextKey::PcrPid
                                                                    ? TextPlace::Second
                                                                    : TextPlace::First));
    for (std::size_t i = 0; i < kFlagBoxes.size(); ++i)
        flagBoxes_[i]->setText(texts_.text(kFlagBoxes[i].text));
    buttons_.applyTexts(texts_);
    std::vector<QLabel*> labels{Label1};
    labels.insert(labels.end(), numberLabels_.begin(), numberLabels_.end());
    MarkAccessKeys(
        {{buttons_.Button1, buttons_.Button2}, labels, {flagBoxes_.begin(), flagBoxes_.end()}});
}

// tables_ is kept for fillTransponders. nameStored_ is reset because the box starts from a stored
// name. Texts are applied on each opening so a changed language shows. The VPID box and label are
// disabled for a channel without a video PID; numberLeft and accept skip disabled boxes.
void ChannelEditorDialog::EditChannel(const ChannelDatabase& tables, ChannelList list, int item) {
    tables_ = &tables;
    editor_.emplace(tables, list, item);
    nameStored_ = true;
    const bool video = editor_->hasVideoPid();
    numberBox(ChannelNumberBox::VPID)->setEnabled(video);
    numberLabels_[static_cast<std::size_t>(ChannelNumberBox::VPID)]->setEnabled(video);
    applyTexts();
    const ChannelRecord& channel = editor_->edited();
    Nazwa->setText(names_.decode(channel.Nazwa.shown()));
    for (const ChannelNumberBox box : kChannelNumberBoxes)
        numberBox(box)->setText(QString::number(editor_->number(box)));
    for (std::size_t i = 0; i < kFlagBoxes.size(); ++i)
        flagBoxes_[i]->setChecked(channel.*kFlagBoxes[i].flag == 1);

    Satelita->clear();
    // Entries are numbered from 1 in their text but stay 0-based as combo indexes.
    for (int i = 0; i < tables.SatelliteTable.count(); ++i)
        Satelita->addItem(names_.shown(EditorSatelliteText(i + 1, tables.SatelliteTable[i])));
    Satelita->setCurrentIndex(editor_->satellite());
    fillTransponders();
    // The name is focused and fully selected, so typing replaces it.
    Nazwa->setFocus();
    Nazwa->selectAll();
    show();
}

// Each entry carries its transponder index as data, because the offered list may skip
// transponders. Example: offered {4, 9} with 9 chosen gives findData(9) = entry 1, shown as number
// 10. With no choice, the index is -1 and the placeholder names the kept transponder, or nothing
// when its index is out of range.
void ChannelEditorDialog::fillTransponders() {
    Transponder->clear();
    const std::vector<int> offered = editor_->transpondersOffered(*tables_);
    for (const int transponder : offered)
        Transponder->addItem(names_.shown(EditorTransponderText(
                                 transponder + 1, tables_->TransponderTable[transponder])),
                             transponder);
    const std::optional<int> chosen = editor_->chosenTransponder();
    Transponder->setCurrentIndex(chosen ? Transponder->findData(*chosen) : -1);
    // Without a choice the channel stays on its transponder: the box says which.
    const int kept = editor_->edited().TransponderIndex;
    Transponder->setPlaceholderText(
        kept >= 0 && kept < tables_->TransponderTable.count()
            ? texts_.message(
                  {TextKey::TransponderKept,
                   {ListText(EditorTransponderText(kept + 1, tables_->TransponderTable[kept]))}})
            : QString());
}

void ChannelEditorDialog::SatelitaChange(int entry) {
    // Ignores no entry and the same satellite, so picking it again does not refill the transponder
    // list or call chooseSatellite.
    if (entry < 0 || entry == editor_->satellite())
        return;
    editor_->chooseSatellite(entry);
    fillTransponders();
}

void ChannelEditorDialog::TransponderChange(int entry) {
    // Passes the entry's data, the transponder index, not its position in the box.
    if (entry >= 0)
        editor_->chooseTransponder(Transponder->itemData(entry).toInt());
}

// Text the single-byte text cannot encode leaves the editor's last stored name and clears
// nameStored_, which blocks OK.
void ChannelEditorDialog::NazwaChange(const QString& text) {
    const std::optional<std::string> bytes = names_.encode(text);
    nameStored_ = bytes.has_value();
    if (bytes)
        editor_->setName(*bytes);
}

Status ChannelEditorDialog::numberChanged(ChannelNumberBox box) {
    return editor_->setNumber(box, numberBox(box)->text().toStdString());
}

// Skips leaving before any EditChannel, and leaving a disabled VPID box.
void ChannelEditorDialog::numberLeft(ChannelNumberBox box) {
    if (!editor_ || !numberBox(box)->isEnabled())
        return;
    if (const Status stored = numberChanged(box); !stored)
        prompts_.showError(stored.failure());
    // The box shows what is stored: "0" for an empty one, no leading zeros.
    numberBox(box)->setText(QString::number(editor_->number(box)));
}

void ChannelEditorDialog::OptionClick() {
    // All ten flags are rewritten, so it does not matter which box was clicked.
    for (std::size_t i = 0; i < kFlagBoxes.size(); ++i)
        editor_->setFlag(kFlagBoxes[i].flag, flagBoxes_[i]->isChecked());
}

// Every enabled box is stored again, because an edit's failure is otherwise reported only on
// leaving. The first failing box gets the focus with its text selected, and later boxes are not
// checked.
void ChannelEditorDialog::accept() {
    if (!nameStored_) {
        prompts_.showError({TextKey::NameNotEncodable});
        Nazwa->setFocus();
        return;
    }
    for (const ChannelNumberBox box : kChannelNumberBoxes) {
        if (!numberBox(box)->isEnabled())
            continue;
        if (const Status stored = numberChanged(box); !stored) {
            prompts_.showError(stored.failure());
            numberBox(box)->setFocus();
            numberBox(box)->selectAll();
            return;
        }
    }
    QDialog::accept();
}

} // namespace kavrelix
