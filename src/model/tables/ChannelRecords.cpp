/*
 * Converts each of the three record kinds to and from its fixed byte layout. Every field sits at a
 * fixed offset: text is a length byte and its characters, 32-bit numbers are little-endian through
 * the LittleEndian.h helpers, and reserved bytes are copied as they stand, so a round trip keeps
 * them. The offsets used by toBytes and fromBytes are the same, and together they cover every byte
 * of each layout.
 */
#include "model/tables/ChannelRecords.h"

#include "model/tables/LittleEndian.h"

#include <algorithm>

namespace kavrelix {
namespace {

// The length byte is followed by all Room characters, including those past the length, so padding
// bytes travel unchanged.
template <std::size_t Room> void PutShortString(std::uint8_t* out, const ShortString<Room>& text) {
    out[0] = text.length;
    std::copy_n(reinterpret_cast<const std::uint8_t*>(text.chars.data()), Room, out + 1);
}

template <std::size_t Room> ShortString<Room> GetShortString(const std::uint8_t* in) {
    ShortString<Room> text;
    // A foreign length byte beyond the room is clamped rather than trusted.
    text.length = std::min<std::uint8_t>(in[0], Room);
    // All Room bytes are copied whatever the length, so bytes past a clamped length are kept
    // rather than dropped.
    std::copy_n(in + 1, Room, reinterpret_cast<std::uint8_t*>(text.chars.data()));
    return text;
}

template <std::size_t N> void PutBytes(std::uint8_t* out, const std::array<std::uint8_t, N>& from) {
    std::copy(from.begin(), from.end(), out);
}

template <std::size_t N> std::array<std::uint8_t, N> GetBytes(const std::uint8_t* in) {
    std::array<std::uint8_t, N> to{};
    std::copy_n(in, N, to.begin());
    return to;
}

} // namespace

SatelliteRecord::Bytes SatelliteRecord::toBytes() const {
    Bytes b{};
    // Name takes 13 bytes (length plus 12 characters), so Position begins at 13 and its 7 bytes
    // end at 19, just before West.
    PutShortString(&b[0], Name);
    PutShortString(&b[13], Position);
    b[20] = West;
    PutBytes(&b[21], Reserved21);
    WriteInt32LE(&b[24], LNB1);
    WriteInt32LE(&b[28], LNB2);
    b[32] = LNBType;
    b[33] = kHz22Tone;
    b[34] = DiSEqC;
    b[35] = C_Ku_Band;
    b[36] = Volt_0_12;
    PutBytes(&b[37], Reserved37);
    return b;
}

SatelliteRecord SatelliteRecord::fromBytes(std::span<const std::uint8_t, kSize> b) {
    SatelliteRecord r;
    r.Name = GetShortString<12>(&b[0]);
    r.Position = GetShortString<6>(&b[13]);
    r.West = b[20];
    r.Reserved21 = GetBytes<3>(&b[21]);
    r.LNB1 = ReadInt32LE(&b[24]);
    r.LNB2 = ReadInt32LE(&b[28]);
    r.LNBType = b[32];
    r.kHz22Tone = b[33];
    r.DiSEqC = b[34];
    r.C_Ku_Band = b[35];
    r.Volt_0_12 = b[36];
    r.Reserved37 = GetBytes<3>(&b[37]);
    return r;
}

TransponderRecord::Bytes TransponderRecord::toBytes() const {
    Bytes b{};
    b[0] = SatelliteIndex;
    b[1] = FEC;
    PutBytes(&b[2], Reserved2);
    WriteInt32LE(&b[4], Freq);
    b[8] = Polarity;
    PutBytes(&b[9], Reserved9);
    WriteInt32LE(&b[12], SR);
    return b;
}

// Nothing here checks SatelliteIndex against the satellite table;
// ChannelDatabase::referenceIsValid does that.
TransponderRecord TransponderRecord::fromBytes(std::span<const std::uint8_t, kSize> b) {
    TransponderRecord r;
    r.SatelliteIndex = b[0];
    r.FEC = b[1];
    r.Reserved2 = GetBytes<2>(&b[2]);
    r.Freq = ReadInt32LE(&b[4]);
    r.Polarity = b[8];
    r.Reserved9 = GetBytes<3>(&b[9]);
    r.SR = ReadInt32LE(&b[12]);
    return r;
}

ChannelRecord::Bytes ChannelRecord::toBytes() const {
    Bytes b{};
    PutShortString(&b[0], Nazwa);
    // Flag i goes to byte 13 + i in kChannelFlagMembers order, so reordering that array moves the
    // flags within the exchange format.
    for (std::size_t i = 0; i < kChannelFlagMembers.size(); ++i)
        b[13 + i] = this->*kChannelFlagMembers[i];
    b[23] = Reserved23;
    // A negative index is written as the two's-complement bytes of the value, through the unsigned
    // cast inside WriteInt32LE.
    WriteInt32LE(&b[24], TransponderIndex);
    WriteInt32LE(&b[28], VPID);
    WriteInt32LE(&b[32], APID);
    WriteInt32LE(&b[36], PRC);
    WriteInt32LE(&b[40], TXT);
    WriteInt32LE(&b[44], ChID);
    b[48] = Mark;
    PutBytes(&b[49], Reserved49);
    return b;
}

ChannelRecord ChannelRecord::fromBytes(std::span<const std::uint8_t, kSize> b) {
    ChannelRecord r;
    r.Nazwa = GetShortString<12>(&b[0]);
    for (std::size_t i = 0; i < kChannelFlagMembers.size(); ++i)
        r.*kChannelFlagMembers[i] = b[13 + i];
    r.Reserved23 = b[23];
    r.TransponderIndex = ReadInt32LE(&b[24]);
    r.VPID = ReadInt32LE(&b[28]);
    r.APID = ReadInt32LE(&b[32]);
    r.PRC = ReadInt32LE(&b[36]);
    r.TXT = ReadInt32LE(&b[40]);
    r.ChID = ReadInt32LE(&b[44]);
    r.Mark = b[48];
    r.Reserved49 = GetBytes<3>(&b[49]);
    return r;
}

} // namespace kavrelix
