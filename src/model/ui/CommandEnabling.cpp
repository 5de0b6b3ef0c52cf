/*
 * Turns a selection count into the enabled state of each channel, transponder and satellite
 * command. A count of zero or less leaves every flag false, and the commands that act on one
 * record are enabled only when exactly one is selected.
 */
#include "model/ui/CommandEnabling.h"

namespace kavrelix {

ChannelCommands EnabledChannelCommands(int selected, bool clipboardHoldsChannels) {
    ChannelCommands commands;
    if (selected <= 0)
        return commands;
    const bool one = selected == 1;
    commands.PopEdytuj = one;
    commands.PopDodaj = true;
    commands.PopUsun = true;
    commands.PopZaznBSat = one;
    commands.PopZaznBTransp = one;
    commands.PopPrzenies = true;
    // Paste needs a selection too, because a count of zero returned above with every flag false.
    commands.PopWklej = clipboardHoldsChannels;
    return commands;
}

TransponderCommands EnabledTransponderCommands(int selected) {
    TransponderCommands commands;
    if (selected <= 0)
        return commands;
    commands.PopTrEdytuj = selected == 1;
    commands.PopTrDodaj = true;
    commands.PopTrUsun = true;
    commands.ZazTrZBSat = selected == 1;
    return commands;
}

SatelliteCommands EnabledSatelliteCommands(int selected) {
    const bool any = selected > 0;
    return {any, any, any};
}

} // namespace kavrelix
