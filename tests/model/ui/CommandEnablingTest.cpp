/*
 * Checks how the number of selected rows decides which channel, transponder and satellite commands
 * are enabled, and for channels whether the clipboard holds anything.
 */
#include "model/ui/CommandEnabling.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

TEST(CommandEnablingTest, ChannelCommandsBySelectionCount) {
    const struct {
        int selected;
        bool clipboard;
        ChannelCommands enabled;
    } cases[] = {
        {0, true, {false, false, false, false, false, false, false}},
        {1, false, {true, true, true, true, true, true, false}},
        {1, true, {true, true, true, true, true, true, true}},
        {2, false, {false, true, true, false, false, true, false}},
        {40, true, {false, true, true, false, false, true, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnabledChannelCommands(c.selected, c.clipboard), c.enabled) << c.selected;
}

TEST(CommandEnablingTest, TransponderAndSatelliteCommandsBySelectionCount) {
    EXPECT_EQ(EnabledTransponderCommands(0), (TransponderCommands{false, false, false, false}));
    EXPECT_EQ(EnabledTransponderCommands(1), (TransponderCommands{true, true, true, true}));
    EXPECT_EQ(EnabledTransponderCommands(2), (TransponderCommands{false, true, true, false}));
    // Three selected satellites keep every satellite command on, while two transponders already
    // turn the first and last transponder commands off.
    EXPECT_EQ(EnabledSatelliteCommands(0), (SatelliteCommands{false, false, false}));
    EXPECT_EQ(EnabledSatelliteCommands(3), (SatelliteCommands{true, true, true}));
}

} // namespace
} // namespace kavrelix
