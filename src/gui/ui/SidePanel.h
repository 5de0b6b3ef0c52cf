#pragma once

#include "core/ChannelRecords.h"
#include "ui/SidePanelTexts.h"

#include <QScrollArea>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;

namespace kavrelix {

// The three group boxes at the left of the main window: satellite,
// transponder and channel details, and the list boxes that cover the
// transponder and channel sections on the other tabs.
class SidePanel : public QScrollArea {
    Q_OBJECT
public:
    enum class Covered { Nothing, Channel, ChannelAndTransponder };

    explicit SidePanel(QWidget* parent = nullptr);

    void ShowSatelliteDetails(const QString& satel, const SatelliteDetails& details);
    // `label14` and `label18` are the captions of the form the transponder has.
    void ShowTransponderDetails(const TransponderDetails& details, const QString& label14,
                                const QString& label18);
    // Sets the ten boxes from the record; the caller raises PanelUpdating.
    void ShowChannelDetails(const ChannelDetails& details, const ChannelRecord& flags);
    void clearSatellite();
    void clear();
    void setFavouriteBox(bool checked);
    void setCovered(Covered covered);

    QListWidget* KanalyTV;
    QListWidget* KanalyR;
    QListWidget* ListBox2;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox3;
    QGroupBox* GroupBox4;
    // In record order of the flags: Fashion, FAV, Kids, Locked, Movies, Music,
    // News, Science, Scrambled, Sports.
    std::array<QCheckBox*, 10> flagBoxes{};

private:
    QLabel* value(const char* name) const;
    QWidget* transponderDetails_;
    QWidget* channelDetails_;
};

} // namespace kavrelix
