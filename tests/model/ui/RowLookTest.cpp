/*
 * Checks the look of list rows. ChannelMainImage and ChannelStateImage pick a channel's image
 * index, ChannelRowStyle gives a colour plus three flags, and transponder and satellite rows get
 * an image and a colour. Two helpers build the inputs: TwoSatelliteList makes a small database
 * whose satellites differ only in their LNB data, and Channel fills the few channel fields the
 * style reads.
 */
#include "model/ui/RowLook.h"

#include <gtest/gtest.h>

namespace kavrelix {
namespace {

// One satellite with LNB data, one without, a transponder on each.
ChannelDatabase TwoSatelliteList() {
    // Satellite 0 gets LNB1 and satellite 1 none. Transponder 0 keeps the default SatelliteIndex
    // and sits on satellite 0; transponder 1 points at satellite 1. Both have SR 27500.
    ChannelDatabase db;
    SatelliteRecord withLnb;
    withLnb.LNB1 = 9750;
    SatelliteRecord withoutLnb;
    db.SatelliteTable.append(withLnb);
    db.SatelliteTable.append(withoutLnb);
    TransponderRecord onFirst;
    onFirst.SR = 27500;
    TransponderRecord onSecond;
    onSecond.SatelliteIndex = 1;
    onSecond.SR = 27500;
    db.TransponderTable.append(onFirst);
    db.TransponderTable.append(onSecond);
    return db;
}

// Mark and fav default to 0, so a call with four arguments makes a plain channel that is neither
// marked nor a favourite.
ChannelRecord Channel(int transponder, std::int32_t vpid, std::int32_t apid, std::int32_t chid,
                      std::uint8_t mark = 0, std::uint8_t fav = 0) {
    ChannelRecord channel;
    channel.TransponderIndex = transponder;
    channel.VPID = vpid;
    channel.APID = apid;
    channel.ChID = chid;
    channel.Mark = mark;
    channel.FAV = fav;
    return channel;
}

TEST(RowLookTest, ChannelImagesFollowFlags) {
    for (int locked = 0; locked < 2; ++locked)
        for (int scrambled = 0; scrambled < 2; ++scrambled) {
            ChannelRecord channel;
            channel.Locked = static_cast<std::uint8_t>(locked);
            channel.Scrambled = static_cast<std::uint8_t>(scrambled);
            // The main image index is Locked plus twice Scrambled: 0 for neither, 1 for locked, 2
            // for scrambled, 3 for both.
            EXPECT_EQ(ChannelMainImage(channel), locked + 2 * scrambled);
        }
    ChannelRecord channel;
    EXPECT_EQ(ChannelStateImage(channel), kImageUnchecked);
    channel.FAV = 1;
    EXPECT_EQ(ChannelStateImage(channel), kImageChecked);
}

TEST(RowLookTest, ChannelStylesInTheirOrder) {
    const ChannelDatabase db = TwoSatelliteList();
    const RowColour D = RowColour::Default, G = RowColour::Green, R = RowColour::Red;
    const struct {
        const char* what;
        ChannelRecord channel;
        bool tv;
        RowStyle style;
    } cases[] = {
        {"plain", Channel(0, 512, 650, 1), true, {D, false, false, false}},
        {"favourite", Channel(0, 512, 650, 1, 0, 1), true, {D, true, false, false}},
        {"struck out", Channel(0, 512, 650, 1, 1), true, {D, false, true, false}},
        {"underlined", Channel(0, 512, 650, 1, 2), true, {D, false, false, true}},
        {"no LNB data", Channel(1, 512, 650, 1, 1), true, {G, false, true, false}},
        {"tv without PIDs", Channel(0, 0, 0, 0, 1, 1), true, {R, true, false, false}},
        {"red wins over green", Channel(1, 0, 0, 0, 2), true, {R, false, false, false}},
        {"tv with only a video PID", Channel(0, 512, 0, 0), true, {D, false, false, false}},
        {"radio ignores the video PID", Channel(0, 512, 0, 0, 2), false, {R, false, false, false}},
        {"dangling transponder", Channel(7, 512, 650, 1), true, {D, false, false, false}},
    };
    // The cases trace the precedence. FAV sets the second flag, and Mark 1 and 2 set the third and
    // fourth. A channel on transponder 1, whose satellite has no LNB data, is green. A channel
    // missing its PIDs is red; this beats green and drops the Mark flags but keeps FAV. A TV row
    // with only a video PID is still default. For radio the video PID does not count, so the same
    // channel is red. Transponder index 7 lies past the table and gives the default style.
    for (const auto& c : cases)
        EXPECT_EQ(ChannelRowStyle(db, c.channel, c.tv), c.style) << c.what;
}

TEST(RowLookTest, TransponderImagesAndColours) {
    const struct {
        const char* what;
        std::int32_t freq, sr;
        std::uint8_t polarity, satellite, listType;
        int image;
        RowColour colour;
    } cases[] = {
        {"vertical", 11778, 27500, 0, 0, 0, kImageVertical, RowColour::Blue},
        {"horizontal", 11778, 27500, 1, 3, 1, kImageHorizontal, RowColour::Blue},
        {"terrestrial entry", 45, 2, 0, 0, 1, kImageAntenna, RowColour::Green},
        {"bandwidth form in a KR 410/411 list", 45, 2, 0, 0, 0, kImageVertical, RowColour::Blue},
        {"bandwidth form on another satellite", 45, 2, 1, 2, 1, kImageHorizontal, RowColour::Blue},
        {"no frequency", 0, 2, 0, 0, 1, kImageAntenna, RowColour::Red},
    };
    // Frequency 45 with SR 2 reads as a terrestrial entry (antenna, green) only with list type 1
    // on satellite index 0. List type 0 or another satellite index shows the polarity image in
    // blue. A zero frequency is red whatever else is set.
    for (const auto& c : cases) {
        TransponderRecord transponder;
        transponder.Freq = c.freq;
        transponder.SR = c.sr;
        transponder.Polarity = c.polarity;
        transponder.SatelliteIndex = c.satellite;
        EXPECT_EQ(TransponderStateImage(transponder, c.listType), c.image) << c.what;
        EXPECT_EQ(TransponderRowStyle(transponder, c.listType).colour, c.colour) << c.what;
    }
}

TEST(RowLookTest, SatelliteImageIsADishWhenEitherLnbIsSet) {
    SatelliteRecord satellite;
    // A default satellite shows the antenna, and setting LNB2 alone turns it into a dish.
    EXPECT_EQ(SatelliteStateImage(satellite), kImageAntenna);
    satellite.LNB2 = 10600;
    EXPECT_EQ(SatelliteStateImage(satellite), kImageDish);
}

} // namespace
} // namespace kavrelix
