#pragma once

#include "model/ops/ChannelOperations.h"
#include "model/tables/ChannelDatabase.h"
#include "model/texts/Status.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kavrelix {

// The five number boxes of the channel editor.
enum class ChannelNumberBox { ChID, VPID, APID, PRC, TXT };
inline constexpr std::array<ChannelNumberBox, 5> kChannelNumberBoxes = {
    ChannelNumberBox::ChID, ChannelNumberBox::VPID, ChannelNumberBox::APID, ChannelNumberBox::PRC,
    ChannelNumberBox::TXT};

// The channel editor's rules on a working copy of one channel: what each box
// stores, which transponders the transponder box offers, and the write-back.
class ChannelEditor {
public:
    // `item` counts from 0 and must be a channel of `list`.
    ChannelEditor(const ChannelDatabase& tables, ChannelList list, int item);

    ChannelList list() const { return list_; }
    int item() const { return item_; }
    const ChannelRecord& edited() const { return edited_; }
    // A radio channel has no video PID: its box is disabled and never stored.
    bool hasVideoPid() const { return list_ == ChannelList::Tv; }

    // Single-byte text; more than 12 characters are cut.
    void setName(std::string_view name);
    // The box's text as its number; a text that is no number leaves the
    // field as it was and says why.
    Status setNumber(ChannelNumberBox box, std::string_view text);
    std::int32_t number(ChannelNumberBox box) const;
    void setFlag(std::uint8_t ChannelRecord::*flag, bool on);

    // The satellite whose transponders the transponder box offers.
    int satellite() const { return satellite_; }
    // The transponder chosen in the box: the channel's own at first, none
    // once another satellite was chosen, until one of its transponders is.
    // Without a choice the channel keeps its transponder.
    std::optional<int> chosenTransponder() const { return chosenTransponder_; }
    // The transponders of satellite(), in table order.
    std::vector<int> transpondersOffered(const ChannelDatabase& tables) const;
    void chooseSatellite(int satellite);
    // `transponder` is one of transpondersOffered().
    void chooseTransponder(int transponder);

    // Writes the edited channel over the one it was opened for.
    Status apply(ChannelDatabase& tables) const;

private:
    std::int32_t ChannelRecord::*field(ChannelNumberBox box) const;

    ChannelList list_;
    int item_;
    ChannelRecord edited_;
    int satellite_ = 0;
    std::optional<int> chosenTransponder_;
};

} // namespace kavrelix
