#pragma once

#include "model/tables/ChannelDatabase.h"
#include "model/texts/Status.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kavrelix {

// A satellite transponder has a polarisation, a symbol rate and a FEC; a
// terrestrial one a channel bandwidth in place of the symbol rate.
enum class TransponderForm { Satellite, Terrestrial };

// The FEC codes of the entries "Auto", "1/2", "2/3", "3/4", "5/6", "7/8".
inline constexpr std::array<std::uint8_t, 6> kFecCodes = {0, 1, 2, 3, 5, 7};
// The bandwidth entries "6MHz", "7MHz", "8MHz" store their position as SR.
inline constexpr int kBandwidthEntries = 3;

enum class TransponderBox { Frequency, SymbolRate };

// A box whose text cannot be stored, and why.
struct TransponderRefusal {
    TransponderBox box;
    Message message;
};

// The transponder editor's boxes and rules, on one transponder.
class TransponderEditor {
public:
    // `item` counts from 0 and must be a transponder of the list.
    TransponderEditor(const ChannelDatabase& tables, int item);

    int item() const { return item_; }

    // The boxes as the user sees them: typed text where the user types.
    int satellite = 0;
    std::string frequency;
    std::string symbolRate; // in the terrestrial form, the bandwidth code
    bool horizontal = false;
    std::optional<int> fecEntry;       // none for a code without an entry
    std::optional<int> bandwidthEntry; // none for a code without an entry
    TransponderForm form = TransponderForm::Satellite;

    // Another satellite: a real one (an LNB frequency set) gives the satellite
    // form, a symbol rate of at least 3 and a frequency of at most 12750; the
    // terrestrial entry gives the terrestrial form at 7 MHz. A box that is no
    // number is named and the adjustments after it are skipped.
    Status chooseSatellite(const ChannelDatabase& tables, int index);
    void chooseBandwidth(int entry);

    // The first box that cannot be converted, if any.
    std::optional<TransponderBox> unconvertible() const;
    // The first box that cannot be stored: one that cannot be converted, or
    // a symbol rate below 3 on a real satellite, which the receiver would
    // take for a terrestrial bandwidth.
    std::optional<TransponderRefusal> refusal(const ChannelDatabase& tables) const;
    // Writes the boxes over the transponder; with a box that cannot be
    // stored nothing changes. Without a FEC entry the stored code stays.
    Status apply(ChannelDatabase& tables) const;

private:
    int item_;
    std::uint8_t storedFec_ = 0;
};

} // namespace kavrelix
