#pragma once

namespace kavrelix {

// Which channel commands the selection enables when PopupMenu1 or the
// "Edycja" menu opens on the channel tab.
struct ChannelCommands {
    bool PopEdytuj = false;
    bool PopDodaj = false;
    bool PopUsun = false;
    bool PopZaznBSat = false;
    bool PopZaznBTransp = false;
    bool PopPrzenies = false; // also PopPrzedKan, ZmianaList, PopKopiuj, PopWytnij
    bool PopWklej = false;
    friend bool operator==(const ChannelCommands&, const ChannelCommands&) = default;
};

struct TransponderCommands {
    bool PopTrEdytuj = false;
    bool PopTrDodaj = false;
    bool PopTrUsun = false;
    bool ZazTrZBSat = false;
    friend bool operator==(const TransponderCommands&, const TransponderCommands&) = default;
};

struct SatelliteCommands {
    bool PopSatEdytuj = false;
    bool PopSatDodaj = false;
    bool PopSatUsun = false;
    friend bool operator==(const SatelliteCommands&, const SatelliteCommands&) = default;
};

// `clipboardHoldsChannels`: the clipboard holds the channel format of the
// active tab.
ChannelCommands EnabledChannelCommands(int selected, bool clipboardHoldsChannels);
TransponderCommands EnabledTransponderCommands(int selected);
SatelliteCommands EnabledSatelliteCommands(int selected);

} // namespace kavrelix
