#pragma once

#include "gui/widgets/WindowTexts.h"
#include "model/document/ListDocument.h"
#include "model/ops/ChannelOperations.h"
#include "platform/SingleByteText.h"

#include <QScrollArea>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;

namespace kavrelix {

// The three group boxes at the left of the main window: satellite,
// transponder and channel details of what is selected, and the list boxes
// that cover the transponder and channel sections on the other tabs.
class SidePanel : public QScrollArea, private ListDocumentObserver {
    Q_OBJECT
public:
    enum class Covered { Nothing, Channel, ChannelAndTransponder };

    SidePanel(const ListDocument& document, const SingleByteText& dataText,
              const WindowTexts& texts, QWidget* parent = nullptr);
    ~SidePanel() override;

    // The details of record `number` (from 1); a number that names no record
    // leaves the panel as it is.
    void ShowSatelliteDetails(int number);
    void ShowTransponderDetails(int number);
    void ShowChannelDetails(ChannelList list, int number);
    // The TV and radio channels of transponder `transponder` (0-based) in the
    // channel boxes, after what they hold unless `clearFirst`.
    void showTransponderChannels(int transponder, bool clearFirst);
    // The transponders of satellite `satellite` (0-based) and all their channels.
    void showSatelliteContents(int satellite);
    void clearChannelBoxes();
    // The channel boxes and the transponder box.
    void clearBoxes();
    void clearSatellite();
    void clear();
    void setFavouriteBox(bool checked);
    void setCovered(Covered covered);
    // The captions of the channel and transponder sections, which follow the tab.
    void setSectionTitles(const QString& channels, const QString& transponders);
    void applyTexts();

signals:
    // The user changed one of the ten flag boxes; all ten, in panel order.
    void flagsEdited(const PanelFlags& flags);

private:
    // ListDocumentObserver: nothing of the list before stays on the panel,
    // even when the new one is empty.
    void listReplaced() override;

    void flagBoxClicked();
    // Label14 and Label18 name what the transponder shown has: a satellite
    // number and symbol rate, or a terrestrial entry and bandwidth.
    void showTransponderCaptions();
    // As wide as the rows need, shown or not, and at least the usual width.
    void fitWidth();

    const ListDocument& document_;
    const SingleByteText& dataText_;
    const WindowTexts& texts_;
    // Set while the panel fills its boxes, so that only the user's clicks count.
    bool PanelUpdating = false;
    bool terrestrialShown_ = false;

    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QWidget* transponderDetails_ = nullptr;
    QWidget* channelDetails_ = nullptr;
    // The rows of captions and values, and the flag boxes, which set the width.
    std::array<QLayout*, 4> rows_{};
    QLabel* Satel = nullptr;
    // LNB1, LNB2, LNBType, kHz22Tone, DiSEqC, C_Ku_Band, Volt_0_12 and their captions.
    std::array<QLabel*, 7> satelliteValues_{};
    std::array<QLabel*, 7> satelliteCaptions_{};
    // NrSat, Freq, FEC, Polarity, SR and their captions Label14, Label16,
    // Label15, Label17, Label18.
    std::array<QLabel*, 5> transponderValues_{};
    std::array<QLabel*, 5> transponderCaptions_{};
    // NrTr, ChID, VPID, APID, PRC, TXT and their captions.
    std::array<QLabel*, 6> channelValues_{};
    std::array<QLabel*, 6> channelCaptions_{};
    // In record order of the flags: Fashion, FAV, Kids, Locked, Movies, Music,
    // News, Science, Scrambled, Sports.
    std::array<QCheckBox*, 10> flagBoxes_{};
    QListWidget* KanalyTV = nullptr;
    QListWidget* KanalyR = nullptr;
    QListWidget* ListBox2 = nullptr;
};

} // namespace kavrelix
