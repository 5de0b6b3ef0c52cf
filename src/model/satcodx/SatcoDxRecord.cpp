#include "model/satcodx/SatcoDxRecord.h"

#include "model/texts/IntegerText.h"

#include <algorithm>
#include <string>

namespace kavrelix {
namespace {

bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// The two name parts joined, cut to what a channel holds, blanks trimmed at
// both ends only: the cut comes first, so columns 116-119 are the most of the
// second part a name can show.
std::string NameOf(const SatcoDxRecord& record) {
    std::string name(record.column(44, 8));
    name += record.column(116, 12);
    name.resize(ChannelRecord{}.Nazwa.kRoom);
    const auto first = std::find_if_not(name.begin(), name.end(), IsBlankOrControl);
    const auto last = std::find_if_not(name.rbegin(), name.rend(), IsBlankOrControl).base();
    return first < last ? std::string(first, last) : std::string();
}

} // namespace

SatcoDxRecord::SatcoDxRecord(std::span<const std::uint8_t, kSize> bytes) {
    std::copy(bytes.begin(), bytes.end(), bytes_.begin());
}

std::optional<ChannelRecord> ChannelValueOf(const SatcoDxRecord& record) {
    const auto vpid = ParseInteger(record.column(76, 4));
    const auto apid = ParseInteger(record.column(80, 4));
    const auto pcr = ParseInteger(record.column(84, 4));
    const auto chid = ParseInteger(record.column(88, 5));
    if (!vpid || !apid || !pcr || !chid)
        return std::nullopt;
    ChannelRecord channel;
    channel.Nazwa.assign(NameOf(record));
    channel.Scrambled = record.isFreeToAir() ? 0 : 1;
    channel.VPID = *vpid;
    channel.APID = *apid;
    channel.PRC = *pcr;
    channel.ChID = *chid;
    return channel;
}

std::optional<TransponderRecord> TransponderValueOf(const SatcoDxRecord& record,
                                                    std::uint8_t satelliteIndex) {
    const auto khz = ParseInteger(record.column(34, 9));
    const auto polarity = ParseInteger(record.column(43, 1));
    const auto fec = ParseInteger(record.column(75, 1));
    const auto sr = ParseInteger(record.column(70, 5));
    if (!khz || !polarity || !fec || !sr)
        return std::nullopt;
    TransponderRecord transponder;
    transponder.SatelliteIndex = satelliteIndex;
    transponder.Freq = static_cast<std::int32_t>(RoundHalfEven(*khz / 1000.0));
    // One digit: the column holds nothing wider than a byte.
    transponder.Polarity = static_cast<std::uint8_t>(*polarity);
    transponder.FEC = static_cast<std::uint8_t>(*fec);
    // A listing without a symbol rate still gives a satellite transponder.
    transponder.SR = *sr < 3 ? 27500 : *sr;
    return transponder;
}

int ReadSatcoDxFile(std::span<const std::uint8_t> bytes, const ListingRecordSink& take) {
    int unreadable = 0;
    std::size_t at = 0;
    for (; at + SatcoDxRecord::kSize <= bytes.size(); at += SatcoDxRecord::kSize) {
        const SatcoDxRecord record(bytes.subspan(at).first<SatcoDxRecord::kSize>());
        if (record.system() != "MPG2" || (record.type() != 'T' && record.type() != 'R'))
            continue;
        if (const auto channel = ChannelValueOf(record))
            take(record, *channel);
        else
            ++unreadable;
    }
    if (at < bytes.size())
        ++unreadable;
    return unreadable;
}

} // namespace kavrelix
