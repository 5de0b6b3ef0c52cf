#pragma once

#include "model/tables/ChannelRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace kavrelix {

// One service of a SatcoDX listing: 128 bytes of single-byte text in fixed
// columns, numbered from 1 as the listing's documentation numbers them.
class SatcoDxRecord {
public:
    static constexpr std::size_t kSize = 128;

    explicit SatcoDxRecord(std::span<const std::uint8_t, kSize> bytes);

    std::string_view column(int first, int width) const {
        return {bytes_.data() + first - 1, static_cast<std::size_t>(width)};
    }
    char type() const { return bytes_[28]; } // "T" TV, "R" radio
    std::string_view system() const { return column(30, 4); }
    std::string_view language() const { return column(103, 3); }
    std::string_view encryption() const { return column(112, 4); }
    bool isFreeToAir() const { return encryption() == "____"; }

private:
    std::array<char, kSize> bytes_;
};

// The channel as the import stores it; nothing when one of its numbers is
// not a number. Its transponder and mark are the merge's business.
std::optional<ChannelRecord> ChannelValueOf(const SatcoDxRecord& record);

// The record's transponder on the satellite at `satelliteIndex`; nothing when
// one of its numbers is not a number.
std::optional<TransponderRecord> TransponderValueOf(const SatcoDxRecord& record,
                                                    std::uint8_t satelliteIndex);

// Reads a listing block by block and hands every MPG2 TV or radio record with
// its channel value to `take`, in file order. A record whose numbers cannot be
// read, and a short final block, are left out and counted: one broken line
// must not cost the whole listing. Returns that count.
using ListingRecordSink = std::function<void(const SatcoDxRecord&, const ChannelRecord&)>;
int ReadSatcoDxFile(std::span<const std::uint8_t> bytes, const ListingRecordSink& take);

} // namespace kavrelix
