/*
 * Builds the left-hand panel: a fixed-width scroll area holding a satellite box, a transponder box
 * and a channel box, each a form of caption labels and value labels. Every label is created with
 * its own object name, and later calls find it again by that name. The value labels are named
 * after the record fields they show. Each Show method pairs a name table with a list of field
 * pointers in the same order, so those tables and lists must stay aligned. Captions show their
 * object names until the main window's language texts replace them. `setCovered` swaps the detail
 * forms for the hidden list boxes.
 */
#include "SidePanel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace kavrelix {
namespace {

constexpr int kPanelWidth = 185;

// Each Values array and its Captions array are parallel: index i of both forms one row. The Values
// order also matches the field pointers the Show methods build.
const char* const kSatelliteValues[] = {"LNB1",   "LNB2",      "LNBType",  "kHz22Tone",
                                        "DiSEqC", "C_Ku_Band", "Volt_0_12"};
const char* const kSatelliteCaptions[] = {"Label4",  "Label5",  "Label6", "Label26",
                                          "Label27", "Label28", "Label25"};
const char* const kTransponderValues[] = {"NrSat", "Freq", "FEC", "Polarity", "SR"};
const char* const kTransponderCaptions[] = {"Label14", "Label16", "Label15", "Label17", "Label18"};
const char* const kChannelValues[] = {"NrTr", "ChID", "VPID", "APID", "PRC", "TXT"};
const char* const kChannelCaptions[] = {"Label8",  "Label9",  "Label10",
                                        "Label11", "Label12", "Label13"};
// Object names of the flag boxes in record order.
const char* const kFlagBoxes[] = {"Fashion", "FAV",  "Kids",    "Locked",    "Movies",
                                  "Music",   "News", "Science", "Scrambled", "Sports"};

// A label's text starts as its own name. Bold labels are the value labels: they get a fixed
// 50-pixel width and are cleared so they start empty. Plain labels are captions and keep showing
// their name until a language sets them.
QLabel* NamedLabel(const char* name, QWidget* parent, bool bold) {
    auto* label = new QLabel(name, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->setFixedWidth(50);
        label->clear();
    }
    return label;
}

// Taking both arrays by reference with one `N` makes a caption array and a value array of
// different lengths fail to compile.
template <std::size_t N>
void AddRows(QFormLayout* form, QWidget* parent, const char* const (&captions)[N],
             const char* const (&values)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        form->addRow(NamedLabel(captions[i], parent, false), NamedLabel(values[i], parent, true));
}

// Lists start hidden and only `setCovered` shows them. Sorting is on, so items appear in text
// order rather than in the order they were added.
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

} // namespace

SidePanel::SidePanel(QWidget* parent) : QScrollArea(parent) {
    setObjectName("SidePanel");
    setFixedWidth(kPanelWidth);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(this);
    // The minimum height makes the scroll area scroll when the window is short, instead of
    // squeezing the three boxes.
    content->setMinimumHeight(530);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(2, 2, 2, 2);

    GroupBox2 = Group("GroupBox2", content);
    auto* satelliteForm = new QFormLayout;
    auto* satel = new QLabel(GroupBox2);
    satel->setObjectName("Satel");
    satel->setAlignment(Qt::AlignCenter);
    QFont bold = satel->font();
    bold.setBold(true);
    satel->setFont(bold);
    auto* satelliteColumn = new QVBoxLayout(GroupBox2);
    satelliteColumn->addWidget(satel);
    satelliteColumn->addLayout(satelliteForm);
    AddRows(satelliteForm, GroupBox2, kSatelliteCaptions, kSatelliteValues);

    GroupBox4 = Group("GroupBox4", content);
    // The transponder form sits in its own widget so it can be hidden as one piece while
    // `ListBox2` takes its place in the same box.
    transponderDetails_ = new QWidget(GroupBox4);
    auto* transponderForm = new QFormLayout(transponderDetails_);
    transponderForm->setContentsMargins(0, 0, 0, 0);
    AddRows(transponderForm, transponderDetails_, kTransponderCaptions, kTransponderValues);
    ListBox2 = SideList("ListBox2", 11, Qt::black, GroupBox4);
    auto* transponderColumn = new QVBoxLayout(GroupBox4);
    transponderColumn->addWidget(transponderDetails_);
    transponderColumn->addWidget(ListBox2);

    GroupBox3 = Group("GroupBox3", content);
    channelDetails_ = new QWidget(GroupBox3);
    auto* channelColumn = new QVBoxLayout(channelDetails_);
    channelColumn->setContentsMargins(0, 0, 0, 0);
    auto* channelForm = new QFormLayout;
    AddRows(channelForm, channelDetails_, kChannelCaptions, kChannelValues);
    channelColumn->addLayout(channelForm);
    auto* flags = new QGridLayout;
    // `flagBoxes` and `kFlagBoxes` both have ten entries, and index i is the flag's record order
    // in both.
    for (std::size_t i = 0; i < flagBoxes.size(); ++i) {
        flagBoxes[i] = new QCheckBox(kFlagBoxes[i], channelDetails_);
        flagBoxes[i]->setObjectName(kFlagBoxes[i]);
        flagBoxes[i]->setEnabled(false);
    }
    // Scrambled and Locked one above the other, then two columns.
    const int placement[][3] = {{8, 0, 0}, {3, 1, 0}, {6, 2, 0}, {7, 3, 0}, {9, 4, 0},
                                {4, 5, 0}, {2, 2, 1}, {5, 3, 1}, {0, 4, 1}, {1, 5, 1}};
    for (const auto& [box, row, col] : placement)
        flags->addWidget(flagBoxes[static_cast<std::size_t>(box)], row, col);
    channelColumn->addLayout(flags);
    channelColumn->addStretch();
    KanalyTV = SideList("KanalyTV", 9, Qt::black, GroupBox3);
    KanalyR = SideList("KanalyR", 9, Qt::blue, GroupBox3);
    auto* channelBox = new QVBoxLayout(GroupBox3);
    channelBox->addWidget(channelDetails_);
    // The equal stretch makes the TV and radio lists share the box's height. `GroupBox3`'s stretch
    // of 1 below lets the channel box take whatever height the other two boxes leave.
    channelBox->addWidget(KanalyTV, 1);
    channelBox->addWidget(KanalyR, 1);

    column->addWidget(GroupBox2);
    column->addWidget(GroupBox4);
    column->addWidget(GroupBox3, 1);
    setWidget(content);
}

// Searches the content widget's descendants by object name on every call. Caption labels such as
// Label14 are found the same way as value labels.
QLabel* SidePanel::value(const char* name) const {
    return widget()->findChild<QLabel*>(name);
}

void SidePanel::ShowSatelliteDetails(const QString& satel, const SatelliteDetails& details) {
    value("Satel")->setText(satel);
    const std::string* texts[] = {&details.LNB1,      &details.LNB2,   &details.LNBType,
                                  &details.kHz22Tone, &details.DiSEqC, &details.C_Ku_Band,
                                  &details.Volt_0_12};
    for (std::size_t i = 0; i < std::size(kSatelliteValues); ++i)
        value(kSatelliteValues[i])->setText(QString::fromStdString(*texts[i]));
}

void SidePanel::ShowTransponderDetails(const TransponderDetails& details, const QString& label14,
                                       const QString& label18) {
    value("Label14")->setText(label14);
    value("Label18")->setText(label18);
    // A terrestrial transponder hides both the caption and the value of the FEC and polarisation
    // rows.
    for (const char* name : {"Label15", "FEC", "Label17", "Polarity"})
        value(name)->setVisible(!details.terrestrial);
    const std::string* texts[] = {&details.NrSat, &details.Freq, &details.FEC, &details.Polarity,
                                  &details.SR};
    for (std::size_t i = 0; i < std::size(kTransponderValues); ++i)
        value(kTransponderValues[i])->setText(QString::fromStdString(*texts[i]));
}

// `kChannelFlagMembers[i]` picks the record member for box i in the same order as `flagBoxes`. A
// box is checked only when that member is exactly 1. Boxes are enabled here because `clear`
// disables them.
void SidePanel::ShowChannelDetails(const ChannelDetails& details, const ChannelRecord& flags) {
    const std::string* texts[] = {&details.NrTr, &details.ChID, &details.VPID,
                                  &details.APID, &details.PRC,  &details.TXT};
    for (std::size_t i = 0; i < std::size(kChannelValues); ++i)
        value(kChannelValues[i])->setText(QString::fromStdString(*texts[i]));
    for (std::size_t i = 0; i < flagBoxes.size(); ++i) {
        flagBoxes[i]->setEnabled(true);
        flagBoxes[i]->setChecked(flags.*kChannelFlagMembers[i] == 1);
    }
}

void SidePanel::clearSatellite() {
    value("Satel")->clear();
    for (const char* name : kSatelliteValues)
        value(name)->clear();
}

// Clears the values and unchecks and disables the flag boxes. The Label14 and Label18 captions and
// the list boxes are left as they are.
void SidePanel::clear() {
    clearSatellite();
    for (const char* name : kTransponderValues)
        value(name)->clear();
    for (const char* name : kChannelValues)
        value(name)->clear();
    for (QCheckBox* box : flagBoxes) {
        box->setChecked(false);
        box->setEnabled(false);
    }
}

void SidePanel::setFavouriteBox(bool checked) {
    // Index 1 is FAV in record order.
    flagBoxes[1]->setChecked(checked);
}

// With Nothing, every detail form shows and all lists are hidden. With Channel, the channel form
// gives way to both channel lists. With ChannelAndTransponder, the transponder form also gives way
// to `ListBox2`.
void SidePanel::setCovered(Covered covered) {
    const bool channel = covered != Covered::Nothing;
    const bool transponder = covered == Covered::ChannelAndTransponder;
    channelDetails_->setVisible(!channel);
    KanalyTV->setVisible(channel);
    KanalyR->setVisible(channel);
    transponderDetails_->setVisible(!transponder);
    ListBox2->setVisible(transponder);
}

} // namespace kavrelix
