/*
 * A modal dialog for choosing satellites and filters, running the import with visible progress.
 * The constructor fills the satellite list and both filter panels once from the support data;
 * openFor resets the per-opening state and shows the dialog. The Import button only emits
 * importRequested, and the owner answers by calling runImport with a listing source; RunImport
 * then runs to the end, updating the label and bar through DialogProgress, and the dialog accepts
 * or rejects by its outcome. choices reads the controls into ImportChoices, and reject during a
 * run only cancels the source.
 */
#include "gui/satcodx/ImportDialog.h"

#include "gui/satcodx/FilterPanel.h"
#include "gui/widgets/AccessKeys.h"
#include "gui/widgets/GradientCaption.h"
#include "model/receiver/ReceiverName.h"
#include "model/satcodx/SatList.h"
#include "model/texts/TextKey.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <utility>

namespace kavrelix {
namespace {

// Left edges across the dialog; at width 280 the systems panel spans 257 to 536 and the languages
// panel 425 to 704, so they overlap and showPanel never shows both.
constexpr int kSystemsPanelLeft = 257;
constexpr int kLanguagesPanelLeft = 425;

// Shows the run in the dialog; the download lets window events run meanwhile.
class DialogProgress : public ImportProgress {
public:
    DialogProgress(QLabel* label, QProgressBar* bar, const SingleByteText& names)
        : label_(label), bar_(bar), names_(names) {}
    // The line is passed through names_.shown before it goes to the label.
    void satelliteStarted(const std::string& line) override { label_->setText(names_.shown(line)); }
    void barRange(int maximum) override { bar_->setRange(0, maximum); }
    void barPosition(int position) override { bar_->setValue(position); }

private:
    QLabel* label_;
    QProgressBar* bar_;
    const SingleByteText& names_;
};

// Object names are set here; every text is set later by applyTexts.
QCheckBox* Box(const char* name, QWidget* parent) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    return box;
}

QRadioButton* Option(const char* name, QWidget* parent) {
    auto* option = new QRadioButton(parent);
    option->setObjectName(name);
    return option;
}

QPushButton* Button(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// The satellites and both panels' lines are built only here; later openings only clear or keep
// their ticks.
ImportDialog::ImportDialog(const ImportSupport& support, const std::vector<Message>& notes,
                           const WindowTexts& texts, const SingleByteText& names, QWidget* parent)
    : QDialog(parent), support_(support), texts_(texts), names_(names),
      satellites_(new QListWidget(this)), note_(new QLabel(this)), progressLabel_(new QLabel(this)),
      progressBar_(new QProgressBar(this)),
      receiverTypeBox_(new QGroupBox(this)), receiverTypes_{Option("ReceiverType0", this),
                                                            Option("ReceiverType1", this)},
      tv_(Box("TvBox", this)), radio_(Box("RadioBox", this)), freeToAirOnly_(Box("FtaBox", this)),
      systemsButton_(Button("SystemsButton", this)), allLanguages_(Box("AllLanguagesBox", this)),
      languagesButton_(Button("LanguagesButton", this)), newList_(Option("NewListButton", this)),
      appendChannels_(Option("AppendButton", this)), update_(Box("UpdateBox", this)),
      cancelButton_(Button("CancelButton", this)), importButton_(Button("ImportButton", this)),
      systemsPanel_(new FilterPanel("SystemsPanel", kSystemsPanelLeft, this)),
      languagesPanel_(new FilterPanel("LanguagesPanel", kLanguagesPanelLeft, this)) {
    setObjectName("TForm11");
    setModal(true);
    setFixedSize(713, 614);

    satellites_->setObjectName("SatelliteList");
    // Every character takes the same width, so the rows' text lines up in columns.
    satellites_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const SatListEntry& entry : support_.satList.entries) {
        auto* item = new QListWidgetItem(names_.shown(SatListLine(entry)), satellites_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    QStringList systems;
    for (const EncryptionSystem& system : support_.systems.systems)
        systems << names_.shown(system.name);
    // Systems start all ticked and languages all clear; each header box is set to match.
    systemsPanel_->setLines(systems, true);
    QStringList languages;
    for (const ChannelLanguage& language : support_.languages.languages)
        languages << names_.shown(language.name);
    languagesPanel_->setLines(languages, false);

    note_->setObjectName("SupportNote");
    note_->setWordWrap(true);
    note_->setStyleSheet("color: #b00000");
    QStringList noteLines;
    for (const Message& note : notes)
        noteLines << texts_.message(note);
    note_->setText(noteLines.join('\n'));
    // The note is shown only when loading left notes.
    note_->setVisible(!notes.empty());

    progressLabel_->setObjectName("ProgressLabel");
    progressLabel_->setAlignment(Qt::AlignCenter);
    QFont bold = progressLabel_->font();
    bold.setBold(true);
    progressLabel_->setFont(bold);
    progressBar_->setObjectName("ProgressBar1");
    progressBar_->setTextVisible(false);

    // The dialog's first state; later openings keep what the user left.
    freeToAirOnly_->setChecked(true);
    allLanguages_->setChecked(true);
    newList_->setChecked(true);
    importButton_->setDefault(true);

    auto* options = new QVBoxLayout;
    receiverTypeBox_->setObjectName("GroupBox1");
    auto* receiverLayout = new QVBoxLayout(receiverTypeBox_);
    // The button index is the receiver type number passed to ReceiverName.
    for (int type = 0; type < 2; ++type) {
        receiverTypes_[type]->setText(QString::fromLatin1(ReceiverName(type)));
        receiverLayout->addWidget(receiverTypes_[type]);
    }
    options->addWidget(receiverTypeBox_);
    options->addWidget(tv_);
    options->addWidget(radio_);
    options->addSpacing(8);
    options->addWidget(freeToAirOnly_);
    options->addWidget(systemsButton_);
    options->addWidget(allLanguages_);
    options->addWidget(languagesButton_);
    options->addSpacing(8);
    auto* modeBox = new QGroupBox(this);
    auto* modeLayout = new QVBoxLayout(modeBox);
    modeLayout->addWidget(newList_);
    modeLayout->addWidget(appendChannels_);
    modeLayout->addWidget(update_);
    options->addWidget(modeBox);
    options->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(satellites_, 1);
    top->addLayout(options);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(importButton_);
    buttons->addWidget(cancelButton_);
    auto* content = new QVBoxLayout;
    content->addLayout(top, 1);
    content->addWidget(note_);
    content->addWidget(progressLabel_);
    content->addWidget(progressBar_);
    content->addLayout(buttons);
    SetCaptionedLayout(this, content);

    connect(freeToAirOnly_, &QCheckBox::toggled, this, &ImportDialog::updateControlRules);
    connect(allLanguages_, &QCheckBox::toggled, this, &ImportDialog::updateControlRules);
    // Choosing a new list clears Update, which updateControlRules then disables.
    connect(newList_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            update_->setChecked(false);
        updateControlRules();
    });
    connect(systemsButton_, &QPushButton::clicked, this,
            [this] { showPanel(systemsPanel_, languagesPanel_); });
    connect(languagesButton_, &QPushButton::clicked, this,
            [this] { showPanel(languagesPanel_, systemsPanel_); });
    connect(cancelButton_, &QPushButton::clicked, this, &ImportDialog::reject);
    connect(importButton_, &QPushButton::clicked, this, &ImportDialog::importRequested);
    connect(this, &QDialog::finished, this, [this] { systemsPanel_->hideNow(); });
    // Run once here so the enabled states match the first ticks.
    updateControlRules();
}

// Called at each openFor, so texts of a language changed since the last opening are used.
void ImportDialog::applyTexts() {
    setWindowTitle(texts_.text(TextKey::ImportSatcoDx));
    receiverTypeBox_->setTitle(texts_.text(TextKey::ReceiverType, TextPlace::Second));
    tv_->setText(texts_.text(TextKey::Tv));
    radio_->setText(texts_.text(TextKey::Radio));
    freeToAirOnly_->setText(texts_.text(TextKey::FtaOnly));
    systemsButton_->setText(texts_.text(TextKey::EncryptionSystems));
    allLanguages_->setText(texts_.text(TextKey::AllLanguages));
    languagesButton_->setText(texts_.text(TextKey::Languages));
    newList_->setText(texts_.text(TextKey::NewList));
    appendChannels_->setText(texts_.text(TextKey::AppendChannels));
    update_->setText(texts_.text(TextKey::Update));
    cancelButton_->setText(texts_.text(TextKey::Cancel));
    importButton_->setText(texts_.text(TextKey::ImportSatcoDx));
    systemsPanel_->setHeaderText(texts_.text(TextKey::EncryptionSystems));
    languagesPanel_->setHeaderText(texts_.text(TextKey::Languages));
    MarkAccessKeys(
        {{systemsButton_, languagesButton_, cancelButton_, importButton_,
          systemsPanel_->closeButton(), languagesPanel_->closeButton()},
         {},
         {receiverTypes_[0], receiverTypes_[1], tv_, radio_, freeToAirOnly_, allLanguages_,
          systemsPanel_->header(), languagesPanel_->header(), newList_, appendChannels_, update_}});
}

// Each rule follows one control: the systems button only without FTA only, languages only without
// all languages, and Update only when appending.
void ImportDialog::updateControlRules() {
    systemsButton_->setEnabled(!freeToAirOnly_->isChecked());
    languagesButton_->setEnabled(!allLanguages_->isChecked());
    update_->setEnabled(appendChannels_->isChecked());
}

// A second click on a visible panel's button slides it away; the other panel is hidden at once, as
// the two overlap.
void ImportDialog::showPanel(FilterPanel* panel, FilterPanel* other) {
    if (panel->isVisible()) {
        panel->slideOut();
        return;
    }
    if (other->isVisible())
        other->hideNow();
    panel->slideIn();
}

// Type, TV, radio, satellite ticks, progress and outcome are reset each time; filters and list
// mode keep what the user left.
void ImportDialog::openFor(std::uint8_t receiverType) {
    applyTexts();
    tv_->setChecked(true);
    radio_->setChecked(true);
    for (int i = 0; i < satellites_->count(); ++i)
        satellites_->item(i)->setCheckState(Qt::Unchecked);
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressLabel_->clear();
    // Type 1 picks the second button; any other value picks the first.
    receiverTypes_[receiverType == 1 ? 1 : 0]->setChecked(true);
    outcome_ = {};
    cancelRequested_ = false;
    satellites_->setFocus();
    // Centred on the screen, wherever the main window stands.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // show returns at once; the result comes later through finished.
    show();
}

ImportChoices ImportDialog::choices() const {
    ImportChoices choices;
    choices.receiverType = receiverTypes_[1]->isChecked() ? 1 : 0;
    // Update counts only when appending; with a new list it is false whatever the box shows.
    choices.merge = {tv_->isChecked(), radio_->isChecked(),
                     appendChannels_->isChecked() && update_->isChecked()};
    choices.filter =
        ImportFilter(freeToAirOnly_->isChecked(), support_.systems, systemsPanel_->ticks(),
                     allLanguages_->isChecked(), support_.languages, languagesPanel_->ticks());
    choices.appendChannels = appendChannels_->isChecked();
    // Indices follow the list order, which is the order of support_.satList.entries.
    for (int i = 0; i < satellites_->count(); ++i)
        if (satellites_->item(i)->checkState() == Qt::Checked)
            choices.satellites.push_back(static_cast<std::size_t>(i));
    return choices;
}

void ImportDialog::runImport(const ChannelDatabase& current, ListingSource& source) {
    // The download lets window events run, so this guard, with the disabled button, stops a second
    // run from starting inside the first.
    if (running_)
        return;
    running_ = true;
    importButton_->setEnabled(false);
    // Kept only for the run's length so reject can cancel the source.
    source_ = &source;
    DialogProgress progress(progressLabel_, progressBar_, names_);
    outcome_ = RunImport(support_, choices(), current, source, progress);
    source_ = nullptr;
    running_ = false;
    importButton_->setEnabled(true);
    // The flag is read and cleared in one step, so the next run starts without it.
    if (std::exchange(cancelRequested_, false)) {
        // Stopped by the user: the list stays as it was, the dialog open.
        outcome_ = {};
        progressBar_->setValue(0);
        progressLabel_->setText(texts_.text(TextKey::ImportCancelled));
        return;
    }
    // A failure calls the base reject directly, keeping outcome_ so takeOver can report it.
    if (!outcome_.status)
        QDialog::reject();
    else
        accept();
}

// While running, Cancel and Esc only set the flag and cancel the source; the dialog stays open
// until runImport returns.
void ImportDialog::reject() {
    if (running_) {
        // "Anuluj" and Esc stop the run at once; the next one closes.
        cancelRequested_ = true;
        if (source_)
            source_->cancel();
        return;
    }
    QDialog::reject();
}

} // namespace kavrelix
