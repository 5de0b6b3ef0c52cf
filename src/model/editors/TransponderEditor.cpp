/*
 * Holds one transponder record as editable boxes, adjusts them as the user picks a satellite or a
 * bandwidth, and writes them back once every box can be stored. The constructor picks the form
 * from the stored symbol rate. chooseSatellite and chooseBandwidth rewrite boxes to suit that
 * form. refusal combines unconvertible with the symbol-rate floor, and apply checks both indices
 * and then refusal before writing. The FEC byte read at construction is kept aside, so a code with
 * no entry survives a save.
 */
#include "model/editors/TransponderEditor.h"

#include "model/editors/BoxText.h"
#include "model/texts/TextKey.h"

#include <algorithm>

namespace kavrelix {
namespace {

constexpr std::int32_t kLowestSymbolRate = 3;
constexpr std::int32_t kSatelliteFormFrom = 1000;
constexpr std::int32_t kNewSymbolRate = 27500;
constexpr std::int32_t kHighestFrequency = 12750;
constexpr int kSevenMHz = 1;

// Maps a stored FEC code to its position in kFecCodes; e.g. code 5 gives entry 4, while codes 4
// and 6 give no entry.
std::optional<int> FecEntryOf(std::uint8_t code) {
    const auto* at = std::find(kFecCodes.begin(), kFecCodes.end(), code);
    if (at == kFecCodes.end())
        return std::nullopt;
    return static_cast<int>(at - kFecCodes.begin());
}

} // namespace

TransponderEditor::TransponderEditor(const ChannelDatabase& tables, int item) : item_(item) {
    const TransponderRecord& transponder = tables.TransponderTable[item];
    satellite = transponder.SatelliteIndex;
    frequency = std::to_string(transponder.Freq);
    symbolRate = std::to_string(transponder.SR);
    horizontal = transponder.Polarity == 1;
    storedFec_ = transponder.FEC;
    fecEntry = FecEntryOf(transponder.FEC);
    // e.g. SR 27500 gives the satellite form, while SR 1 gives the terrestrial form with the
    // bandwidth entry looked up from 1.
    if (transponder.SR >= kSatelliteFormFrom) {
        form = TransponderForm::Satellite;
    } else {
        form = TransponderForm::Terrestrial;
        bandwidthEntry = EntryOf(transponder.SR, kBandwidthEntries);
    }
}

Status TransponderEditor::chooseSatellite(const ChannelDatabase& tables, int index) {
    satellite = index;
    // A satellite that is not real selects bandwidth entry 1, which also writes "1" into the
    // symbol rate box.
    if (!IsRealSatellite(tables.SatelliteTable[index])) {
        form = TransponderForm::Terrestrial;
        chooseBandwidth(kSevenMHz);
        return Status::Ok();
    }
    form = TransponderForm::Satellite;
    const std::optional<std::int32_t> rate = BoxNumber(symbolRate);
    // The satellite form is set before these checks, so a failure here leaves the form changed but
    // the boxes as typed.
    if (!rate || symbolRate.empty())
        return Status::Failure(TextKey::BoxNotAnInteger, {ListText(symbolRate)});
    // e.g. a box holding 1, a bandwidth code, becomes 27500 on a switch to a real satellite.
    if (*rate < kLowestSymbolRate)
        symbolRate = std::to_string(kNewSymbolRate);
    const std::optional<std::int32_t> megahertz = BoxNumber(frequency);
    if (!megahertz || frequency.empty())
        return Status::Failure(TextKey::BoxNotAnInteger, {ListText(frequency)});
    // e.g. 13000 is lowered to 12750; lower values stay as typed.
    if (*megahertz > kHighestFrequency)
        frequency = std::to_string(kHighestFrequency);
    return Status::Ok();
}

void TransponderEditor::chooseBandwidth(int entry) {
    bandwidthEntry = entry;
    // In the terrestrial form, the symbol rate box holds the bandwidth entry as its number, so
    // entry 2 makes it "2".
    symbolRate = std::to_string(entry);
}

std::optional<TransponderBox> TransponderEditor::unconvertible() const {
    // An empty box cannot be converted here: there is nothing to store.
    if (frequency.empty() || !BoxNumber(frequency))
        return TransponderBox::Frequency;
    if (symbolRate.empty() || !BoxNumber(symbolRate))
        return TransponderBox::SymbolRate;
    return std::nullopt;
}

std::optional<TransponderRefusal> TransponderEditor::refusal(const ChannelDatabase& tables) const {
    if (const std::optional<TransponderBox> bad = unconvertible())
        return TransponderRefusal{
            *bad,
            {TextKey::BoxNotAnInteger,
             {ListText(*bad == TransponderBox::Frequency ? frequency : symbolRate)}}};
    // The satellite index is range-checked here because refusal can be called apart from apply.
    // BoxNumber(symbolRate) holds a value here, since unconvertible has passed.
    if (satellite >= 0 && satellite < tables.SatelliteTable.count() &&
        IsRealSatellite(tables.SatelliteTable[satellite]) &&
        *BoxNumber(symbolRate) < kLowestSymbolRate)
        return TransponderRefusal{TransponderBox::SymbolRate,
                                  {TextKey::SymbolRateTooLow, {ListText(symbolRate)}}};
    return std::nullopt;
}

Status TransponderEditor::apply(ChannelDatabase& tables) const {
    // Both indices are checked before refusal, so refusal reads the satellite table only for an
    // index in range.
    if (item_ < 0 || item_ >= tables.TransponderTable.count())
        return Status::Failure(TextKey::NoSuchTransponder, {Plain(item_ + 1)});
    if (satellite < 0 || satellite >= tables.SatelliteTable.count())
        return Status::Failure(TextKey::NoSuchSatellite, {Plain(satellite + 1)});
    if (const std::optional<TransponderRefusal> refused = refusal(tables))
        return Status::Failure(refused->message);
    TransponderRecord& transponder = tables.TransponderTable[item_];
    transponder.SatelliteIndex = static_cast<std::uint8_t>(satellite);
    // Without a chosen entry, the byte read at construction is written back; e.g. an unlisted code
    // 4 stays 4.
    transponder.FEC = fecEntry ? kFecCodes[static_cast<std::size_t>(*fecEntry)] : storedFec_;
    transponder.Freq = *BoxNumber(frequency);
    transponder.Polarity = horizontal ? 1 : 0;
    transponder.SR = *BoxNumber(symbolRate);
    return Status::Ok();
}

} // namespace kavrelix
