/*
 * Builds the scrolling left panel: three group boxes whose caption and value labels are filled
 * from the document's satellite, transponder and channel tables, plus list boxes that can take the
 * place of the transponder and channel details. The Show…Details methods take a 1-based record
 * number and ignore one out of range, while showTransponderChannels and showSatelliteContents take
 * 0-based indexes and only ever add rows. The flag boxes mirror a channel's flags; PanelUpdating
 * is set whenever the panel itself changes them, so that only the user's clicks reach flagsEdited.
 * The panel observes the document from construction to destruction and empties itself when the
 * list is replaced.
 */
#include "gui/sidepanel/SidePanel.h"

#include "model/texts/TextKey.h"
#include "model/ui/RowTexts.h"
#include "model/ui/SidePanelTexts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace kavrelix {
namespace {

// The narrowest the panel gets; wider where a language's captions need it.
constexpr int kPanelWidth = 185;

// Object names of the values and their captions, in the order of the members.
const char* const kSatelliteValues[] = {"LNB1",   "LNB2",      "LNBType",  "kHz22Tone",
                                        "DiSEqC", "C_Ku_Band", "Volt_0_12"};
// Paired by index with kSatelliteValues: AddRows puts caption i beside value i, so both arrays
// must be reordered together.
const char* const kSatelliteCaptions[] = {"Label4",  "Label5",  "Label6", "Label26",
                                          "Label27", "Label28", "Label25"};
// The positions fix which label is which: applyTexts and ShowTransponderDetails address entries 0
// to 4 directly, 0 and 4 being the captions that switch with terrestrialShown_.
const char* const kTransponderValues[] = {"NrSat", "Freq", "FEC", "Polarity", "SR"};
const char* const kTransponderCaptions[] = {"Label14", "Label16", "Label15", "Label17", "Label18"};
// Same order as the NrTr…TXT fields that ShowChannelDetails passes to SetTexts, and as
// kChannelCaptionKeys.
const char* const kChannelValues[] = {"NrTr", "ChID", "VPID", "APID", "PRC", "TXT"};
const char* const kChannelCaptions[] = {"Label8",  "Label9",  "Label10",
                                        "Label11", "Label12", "Label13"};
// Object names of the flag boxes in record order.
const char* const kFlagBoxes[] = {"Fashion", "FAV",  "Kids",    "Locked",    "Movies",
                                  "Music",   "News", "Science", "Scrambled", "Sports"};

// The caption texts; Label14 and Label18 follow the transponder shown.
constexpr TextKey kSatelliteCaptionKeys[] = {TextKey::Lnb1,      TextKey::Lnb2,   TextKey::LnbType,
                                             TextKey::Tone22kHz, TextKey::DiSEqC, TextKey::Band,
                                             TextKey::Volt012};
// Indexed in parallel with channelCaptions_, so it follows kChannelCaptions entry by entry.
constexpr TextKey kChannelCaptionKeys[] = {
    TextKey::TransponderNumber, TextKey::ChannelId, TextKey::VideoPid,
    TextKey::AudioPid,          TextKey::PcrPid,    TextKey::TxtPid};
// Parallel to kFlagBoxes and so to flagBoxes_, which ShowChannelDetails and flagBoxClicked also
// pair with kChannelFlagMembers by index.
constexpr TextKey kFlagKeys[] = {
    TextKey::Fashion, TextKey::Fav,  TextKey::Kids,    TextKey::Locked,    TextKey::Movies,
    TextKey::Music,   TextKey::News, TextKey::Science, TextKey::Scrambled, TextKey::Sport};

// The object name is also the label's first text. A bold label holds a value, so it gets a fixed
// width taken from the widest value any field can show, plus one average character, so the form
// never reflows as values change and fitWidth sees a steady minimum width.
QLabel* NamedLabel(const char* name, QWidget* parent, bool bold) {
    auto* label = new QLabel(name, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        // As wide as the widest value any field can hold, whatever it shows now.
        int widest = 0;
        for (const std::string& value : WidestSidePanelValues())
            widest = std::max(
                widest, label->fontMetrics().horizontalAdvance(QString::fromStdString(value)));
        label->setFixedWidth(widest + label->fontMetrics().averageCharWidth());
        // The object name was only there as text to measure the font on; a value label starts
        // empty.
        label->clear();
    }
    return label;
}

// The array sizes are all tied to N, so a caption list, a value list and a member array that
// differ in length fail to compile rather than misalign.
template <std::size_t N>
void AddRows(QFormLayout* form, QWidget* parent, const char* const (&captionNames)[N],
             const char* const (&valueNames)[N], std::array<QLabel*, N>& captions,
             std::array<QLabel*, N>& values) {
    for (std::size_t i = 0; i < N; ++i) {
        captions[i] = NamedLabel(captionNames[i], parent, false);
        values[i] = NamedLabel(valueNames[i], parent, true);
        form->addRow(captions[i], values[i]);
    }
}

// A fixed-pitch font, Courier or any typewriter face in its place, for the row texts. Sorting
// keeps the items in text order, not insertion order. The box starts hidden until setCovered shows
// it.
QListWidget* SideList(const char* name, int pixelSize, const QColor& colour, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    QFont font("Courier");
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixelSize);
    list->setFont(font);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, colour);
    list->setPalette(palette);
    list->setSortingEnabled(true);
    list->hide();
    return list;
}

QGroupBox* Group(const char* name, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    return box;
}

// Each pointer is dereferenced, so every entry must point at a string that lives for the call, as
// the fields of a local details struct do in the callers.
template <std::size_t N>
void SetTexts(const std::array<QLabel*, N>& labels,
              const std::array<const std::string*, N>& texts) {
    for (std::size_t i = 0; i < N; ++i)
        labels[i]->setText(QString::fromStdString(*texts[i]));
}

} // namespace

SidePanel::SidePanel(const ListDocument& document, const SingleByteText& dataText,
                     const WindowTexts& texts, QWidget* parent)
    : QScrollArea(parent), document_(document), dataText_(dataText), texts_(texts) {
    setObjectName("SidePanel");
    // A first width only; applyTexts widens it through fitWidth once the captions are known.
    setFixedWidth(kPanelWidth);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The width is fitted to the content, so only vertical scrolling is ever needed.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(this);
    // With a resizable widget the content never shrinks below 530 pixels, so a shorter window
    // scrolls the panel instead of squeezing the rows.
    content->setMinimumHeight(530);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(2, 2, 2, 2);

    GroupBox2 = Group("GroupBox2", content);
    auto* satelliteForm = new QFormLayout;
    Satel = new QLabel(GroupBox2);
    Satel->setObjectName("Satel");
    Satel->setAlignment(Qt::AlignCenter);
    QFont bold = Satel->font();
    bold.setBold(true);
    Satel->setFont(bold);
    auto* satelliteColumn = new QVBoxLayout(GroupBox2);
    satelliteColumn->addWidget(Satel);
    satelliteColumn->addLayout(satelliteForm);
    AddRows(satelliteForm, GroupBox2, kSatelliteCaptions, kSatelliteValues, satelliteCaptions_,
            satelliteValues_);

    GroupBox4 = Group("GroupBox4", content);
    // Wrapping the form in its own widget lets setCovered hide the whole form at once and show
    // ListBox2 in its place.
    transponderDetails_ = new QWidget(GroupBox4);
    auto* transponderForm = new QFormLayout(transponderDetails_);
    transponderForm->setContentsMargins(0, 0, 0, 0);
    AddRows(transponderForm, transponderDetails_, kTransponderCaptions, kTransponderValues,
            transponderCaptions_, transponderValues_);
    ListBox2 = SideList("ListBox2", 11, Qt::black, GroupBox4);
    auto* transponderColumn = new QVBoxLayout(GroupBox4);
    transponderColumn->addWidget(transponderDetails_);
    transponderColumn->addWidget(ListBox2);

    GroupBox3 = Group("GroupBox3", content);
    // Holds the caption rows and the flag grid, so setCovered can swap both for the two channel
    // boxes together.
    channelDetails_ = new QWidget(GroupBox3);
    auto* channelColumn = new QVBoxLayout(channelDetails_);
    channelColumn->setContentsMargins(0, 0, 0, 0);
    auto* channelForm = new QFormLayout;
    AddRows(channelForm, channelDetails_, kChannelCaptions, kChannelValues, channelCaptions_,
            channelValues_);
    channelColumn->addLayout(channelForm);
    auto* flags = new QGridLayout;
    // The boxes start disabled until a channel is shown. toggled also fires on setChecked from
    // code, which is why flagBoxClicked checks PanelUpdating.
    for (std::size_t i = 0; i < flagBoxes_.size(); ++i) {
        flagBoxes_[i] = new QCheckBox(kFlagBoxes[i], channelDetails_);
        flagBoxes_[i]->setObjectName(kFlagBoxes[i]);
        flagBoxes_[i]->setEnabled(false);
        connect(flagBoxes_[i], &QCheckBox::toggled, this, &SidePanel::flagBoxClicked);
    }
    // Scrambled and Locked one above the other, then two columns.
    // Listed row by row, left to right, so that Tab follows the screen.
    const int placement[][3] = {{8, 0, 0}, {3, 1, 0}, {6, 2, 0}, {2, 2, 1}, {7, 3, 0},
                                {5, 3, 1}, {9, 4, 0}, {0, 4, 1}, {4, 5, 0}, {1, 5, 1}};
    QWidget* previous = nullptr;
    // Each entry is {box index, row, column}; {2, 2, 1}, for example, puts flagBoxes_[2], Kids, in
    // row 2, column 1, beside News.
    for (const auto& [box, row, col] : placement) {
        QCheckBox* flag = flagBoxes_[static_cast<std::size_t>(box)];
        flags->addWidget(flag, row, col);
        // Chaining setTabOrder in placement order makes Tab follow the grid rather than the order
        // of creation.
        if (previous)
            setTabOrder(previous, flag);
        previous = flag;
    }
    channelColumn->addLayout(flags);
    // fitWidth takes the widest minimum width of these four layouts, so a long flag caption can
    // widen the panel too.
    rows_ = {satelliteForm, transponderForm, channelForm, flags};
    channelColumn->addStretch();
    KanalyTV = SideList("KanalyTV", 9, Qt::black, GroupBox3);
    // Radio rows are told apart from TV rows by colour only.
    KanalyR = SideList("KanalyR", 9, Qt::blue, GroupBox3);
    auto* channelBox = new QVBoxLayout(GroupBox3);
    channelBox->addWidget(channelDetails_);
    channelBox->addWidget(KanalyTV, 1);
    channelBox->addWidget(KanalyR, 1);

    column->addWidget(GroupBox2);
    column->addWidget(GroupBox4);
    // The channel group alone takes the spare height, for its two list boxes.
    column->addWidget(GroupBox3, 1);
    setWidget(content);
    // The document is held by reference and must outlive the panel; the destructor removes the
    // observer so the document never calls a destroyed panel.
    document_.addObserver(*this);
}

SidePanel::~SidePanel() {
    document_.removeObserver(*this);
}

// Both the values and the list boxes go, so no row or value of the previous list remains.
void SidePanel::listReplaced() {
    clear();
    clearBoxes();
}

void SidePanel::applyTexts() {
    GroupBox2->setTitle(texts_.text(TextKey::Satellite));
    for (std::size_t i = 0; i < satelliteCaptions_.size(); ++i)
        satelliteCaptions_[i]->setText(texts_.text(kSatelliteCaptionKeys[i]));
    // Captions 0 and 4 depend on the transponder shown, so they go through
    // showTransponderCaptions; entries 1 to 3 are fixed.
    showTransponderCaptions();
    transponderCaptions_[1]->setText(texts_.text(TextKey::Frequency));
    transponderCaptions_[2]->setText(texts_.text(TextKey::Fec));
    transponderCaptions_[3]->setText(texts_.text(TextKey::Polarisation));
    for (std::size_t i = 0; i < channelCaptions_.size(); ++i)
        channelCaptions_[i]->setText(texts_.text(kChannelCaptionKeys[i]));
    for (std::size_t i = 0; i < flagBoxes_.size(); ++i)
        flagBoxes_[i]->setText(texts_.text(kFlagKeys[i]));
    // Label14 and Label18 take either of two captions: room for the wider.
    const std::pair<QLabel*, std::array<TextKey, 2>> alternating[] = {
        {transponderCaptions_[0], {TextKey::Terrestrial, TextKey::SatelliteNumber}},
        {transponderCaptions_[4], {TextKey::Bandwidth, TextKey::SymbolRate}}};
    for (const auto& [caption, keys] : alternating) {
        int widest = 0;
        for (const TextKey key : keys)
            widest = std::max(widest, caption->fontMetrics().horizontalAdvance(texts_.text(key)));
        // A minimum width of the wider caption keeps the form from shifting when
        // ShowTransponderDetails switches between the two.
        caption->setMinimumWidth(widest);
    }
    // Must come last: fitWidth reads the layouts' minimum sizes, which depend on the captions just
    // set.
    fitWidth();
}

// Only GroupBox2's margins and frame are measured, standing for all three boxes. The scroll bar is
// always counted, so it never covers a value when it appears. With rows 150, margins 9 and 9,
// frame 2, panel 4 and bar 16, the width is 190; any total under 185 gives 185.
void SidePanel::fitWidth() {
    int rows = 0;
    for (QLayout* layout : rows_)
        rows = std::max(rows, layout->minimumSize().width());
    // The group box's margins and frame, the panel's own, and a scroll bar.
    const QMargins group = GroupBox2->layout()->contentsMargins();
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, GroupBox2);
    const int panel = 2 * widget()->layout()->contentsMargins().left();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    setFixedWidth(
        std::max(kPanelWidth, rows + group.left() + group.right() + frame + panel + scrollBar));
}

void SidePanel::setSectionTitles(const QString& channels, const QString& transponders) {
    GroupBox3->setTitle(channels);
    GroupBox4->setTitle(transponders);
}

// Number 1 reads table[0]; 0 or a number past count() leaves the shown values untouched.
void SidePanel::ShowSatelliteDetails(int number) {
    const SatelliteRecordTable& table = document_.tables().SatelliteTable;
    if (number < 1 || number > table.count())
        return;
    const SatelliteDetails details = SatelliteDetailsOf(table[number - 1]);
    // The record's name goes through dataText_ for display, as every row text of the panel does.
    Satel->setText(dataText_.shown(details.Satel));
    SetTexts(satelliteValues_, {&details.LNB1, &details.LNB2, &details.LNBType, &details.kHz22Tone,
                                &details.DiSEqC, &details.C_Ku_Band, &details.Volt_0_12});
}

void SidePanel::ShowTransponderDetails(int number) {
    const TransponderRecordTable& table = document_.tables().TransponderTable;
    if (number < 1 || number > table.count())
        return;
    const TransponderDetails details = TransponderDetailsOf(table[number - 1]);
    // Remembered so that a later applyTexts picks captions that match this transponder.
    terrestrialShown_ = details.terrestrial;
    showTransponderCaptions();
    // FEC and polarisation mean nothing to a terrestrial transponder.
    for (QLabel* label : {transponderCaptions_[2], transponderValues_[2], transponderCaptions_[3],
                          transponderValues_[3]})
        label->setVisible(!details.terrestrial);
    SetTexts(transponderValues_,
             {&details.NrSat, &details.Freq, &details.FEC, &details.Polarity, &details.SR});
}

void SidePanel::showTransponderCaptions() {
    transponderCaptions_[0]->setText(
        texts_.text(terrestrialShown_ ? TextKey::Terrestrial : TextKey::SatelliteNumber));
    transponderCaptions_[4]->setText(
        texts_.text(terrestrialShown_ ? TextKey::Bandwidth : TextKey::SymbolRate));
}

// A flag counts as set only when its member equals 1; any other value unticks the box.
// PanelUpdating stays set while the boxes are ticked so these toggles emit no flagsEdited, and the
// boxes are enabled so the user can now edit this channel's flags.
void SidePanel::ShowChannelDetails(ChannelList list, int number) {
    const ChannelRecordTable& table = ChannelTableOf(document_.tables(), list);
    if (number < 1 || number > table.count())
        return;
    const ChannelRecord& channel = table[number - 1];
    const ChannelDetails details = ChannelDetailsOf(channel);
    SetTexts(channelValues_, {&details.NrTr, &details.ChID, &details.VPID, &details.APID,
                              &details.PRC, &details.TXT});
    PanelUpdating = true;
    for (std::size_t i = 0; i < flagBoxes_.size(); ++i) {
        flagBoxes_[i]->setEnabled(true);
        flagBoxes_[i]->setChecked(channel.*kChannelFlagMembers[i] == 1);
    }
    PanelUpdating = false;
}

// transponder is 0-based and compared with each channel's TransponderIndex, while the row is
// numbered i + 1. Updates are suspended while adding, so the box repaints once, and sorting places
// the new rows among any already there.
void SidePanel::showTransponderChannels(int transponder, bool clearFirst) {
    const ChannelDatabase& tables = document_.tables();
    const std::pair<QListWidget*, const ChannelRecordTable*> boxes[] = {
        {KanalyTV, &tables.TvTable}, {KanalyR, &tables.RadioTable}};
    for (const auto& [box, table] : boxes) {
        if (clearFirst)
            box->clear();
        box->setUpdatesEnabled(false);
        for (int i = 0; i < table->count(); ++i)
            if ((*table)[i].TransponderIndex == transponder)
                box->addItem(dataText_.shown(SideChannelRowText(i + 1, (*table)[i])));
        box->setUpdatesEnabled(true);
    }
}

// satellite is a 0-based index with no range check, so it must name an existing record. Nothing is
// cleared first; callers empty the boxes with clearBoxes. If transponders 5 and 9 belong to it,
// ListBox2 gains rows numbered 6 and 10, then both transponders' channels are appended to the
// channel boxes.
void SidePanel::showSatelliteContents(int satellite) {
    const ChannelDatabase& tables = document_.tables();
    const SatelliteRecord& record = tables.SatelliteTable[satellite];
    const TransponderRecordTable& transponders = tables.TransponderTable;
    ListBox2->setUpdatesEnabled(false);
    for (int t = 0; t < transponders.count(); ++t)
        if (transponders[t].SatelliteIndex == satellite)
            ListBox2->addItem(
                dataText_.shown(SideTransponderRowText(t + 1, transponders[t], record)));
    ListBox2->setUpdatesEnabled(true);
    for (int t = 0; t < transponders.count(); ++t)
        if (transponders[t].SatelliteIndex == satellite)
            showTransponderChannels(t, false);
}

void SidePanel::clearChannelBoxes() {
    KanalyTV->clear();
    KanalyR->clear();
}

void SidePanel::clearBoxes() {
    clearChannelBoxes();
    ListBox2->clear();
}

void SidePanel::clearSatellite() {
    Satel->clear();
    for (QLabel* value : satelliteValues_)
        value->clear();
}

void SidePanel::clear() {
    clearSatellite();
    for (QLabel* value : transponderValues_)
        value->clear();
    for (QLabel* value : channelValues_)
        value->clear();
    // The boxes are unticked and disabled without emitting flagsEdited, as no channel is shown any
    // more.
    PanelUpdating = true;
    for (QCheckBox* box : flagBoxes_) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    PanelUpdating = false;
}

// Index 1 is FAV in record order; the box changes without reporting an edit back.
void SidePanel::setFavouriteBox(bool checked) {
    PanelUpdating = true;
    flagBoxes_[1]->setChecked(checked);
    PanelUpdating = false;
}

// Runs for every toggle, so each user click sends all ten flags at once.
void SidePanel::flagBoxClicked() {
    if (PanelUpdating)
        return;
    // The boxes stand in record order, the operation takes them in panel order.
    PanelFlags panel{};
    // Matches member pointers to turn record order into panel order: if kPanelFlagMembers[0] were
    // kChannelFlagMembers[8], panel[0] would take the Scrambled box. A panel entry with no
    // matching member stays false.
    for (std::size_t p = 0; p < kPanelFlagMembers.size(); ++p)
        for (std::size_t r = 0; r < kChannelFlagMembers.size(); ++r)
            if (kChannelFlagMembers[r] == kPanelFlagMembers[p])
                panel[p] = flagBoxes_[r]->isChecked();
    emit flagsEdited(panel);
}

void SidePanel::setCovered(Covered covered) {
    // Nothing shows both detail forms; Channel puts the TV and radio boxes in place of the channel
    // details; ChannelAndTransponder also puts ListBox2 in place of the transponder details.
    const bool channel = covered != Covered::Nothing;
    const bool transponder = covered == Covered::ChannelAndTransponder;
    channelDetails_->setVisible(!channel);
    KanalyTV->setVisible(channel);
    KanalyR->setVisible(channel);
    transponderDetails_->setVisible(!transponder);
    ListBox2->setVisible(transponder);
}

} // namespace kavrelix
