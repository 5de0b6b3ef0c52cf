/*
 * Checks the remote-control key table. Keys are found by their exact, case-sensitive hint. Each
 * key's code equals its index in kRemoteKeys, and RemoteKeyPacket frames that code between
 * "MoonRakeG" and "AN". Every key's click area must lie within the remote picture.
 */
#include "model/link/RemoteKeys.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

TEST(RemoteKeys, PacketsCarryTheCodeOfTheAreaName) {
    const struct {
        const char* hint;
        std::uint8_t code;
    } cases[] = {{"POWER", 0x18}, {"0", 0x0E}, {"1", 0x17}, {"MUTE", 0x00}, {"P/N/S", 0x1F}};
    for (const auto& c : cases) {
        const auto key = FindRemoteKey(c.hint);
        ASSERT_TRUE(key) << c.hint;
        EXPECT_EQ(key->code(), c.code) << c.hint;
        const CommandPacket packet = RemoteKeyPacket(key->code());
        // The packet is 12 bytes: the 9-byte prefix, the code at index 9, then the two-byte
        // suffix.
        EXPECT_EQ(std::string(packet.begin(), packet.begin() + 9), "MoonRakeG");
        EXPECT_EQ(packet[9], c.code);
        EXPECT_EQ(std::string(packet.begin() + 10, packet.end()), "AN");
    }
    // Lookup is case-sensitive: "power" does not find "POWER".
    EXPECT_FALSE(FindRemoteKey("power"));
    for (std::size_t i = 0; i < kRemoteKeys.size(); ++i)
        EXPECT_EQ(kRemoteKeys[i].code(), i) << kRemoteKeys[i].area;
}

TEST(RemoteKeys, ClickAreasLieInsideThePicture) {
    for (const RemoteKey& key : kRemoteKeys) {
        const RemoteKeyPlace& a = key.place;
        EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.width > 0 && a.height > 0 &&
                    a.left + a.width <= kRemotePictureWidth &&
                    a.top + a.height <= kRemotePictureHeight)
            << key.hint;
    }
}

} // namespace
} // namespace kavrelix
