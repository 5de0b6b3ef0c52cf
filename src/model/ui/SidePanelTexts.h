#pragma once

#include "model/tables/ChannelDatabase.h"

#include <string>
#include <vector>

namespace kavrelix {

// The value labels of the side panel's three sections. Codes outside their
// tables show nothing.
struct SatelliteDetails {
    std::string Satel, LNB1, LNB2, LNBType, kHz22Tone, DiSEqC, C_Ku_Band, Volt_0_12;
};

struct TransponderDetails {
    bool terrestrial = false; // captions "Naziemna" / "Szerokość", FEC and polarity hidden
    std::string NrSat, FEC, Freq, Polarity, SR;
};

struct ChannelDetails {
    std::string NrTr, ChID, VPID, APID, PRC, TXT;
};

SatelliteDetails SatelliteDetailsOf(const SatelliteRecord& satellite);
TransponderDetails TransponderDetailsOf(const TransponderRecord& transponder);
ChannelDetails ChannelDetailsOf(const ChannelRecord& channel);

// The widest text of each kind a value label can show (a 32-bit number, a
// FEC, every code name), so that the value column can fit them all.
std::vector<std::string> WidestSidePanelValues();

} // namespace kavrelix
