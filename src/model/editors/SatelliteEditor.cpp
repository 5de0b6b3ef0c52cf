/*
 * Holds one satellite record's values as editable texts and choices, checks them, and writes them
 * back. The constructor copies the record into the public boxes. leavePosition and LeaveNumberBox
 * tidy boxes as the user leaves them. apply then checks the item, then the position, then the LNB
 * boxes, in that order, and writes only when all pass, so a refusal leaves the record as it was.
 */
#include "model/editors/SatelliteEditor.h"

#include "model/editors/BoxText.h"
#include "model/receiver/ReceiverImageDecoder.h"
#include "model/texts/TextKey.h"

namespace kavrelix {
namespace {

constexpr std::size_t kPositionLength = 6;

// Only entry 0 of a list whose ListReceiverType is 1 is terrestrial; with any other type, every
// satellite in range is editable.
bool IsTerrestrialEntry(const ChannelDatabase& tables, int item) {
    return tables.ListReceiverType == 1 && item == 0;
}

} // namespace

bool SatelliteEditor::Edits(const ChannelDatabase& tables, int item) {
    return Refusal(tables, item).ok();
}

Status SatelliteEditor::Refusal(const ChannelDatabase& tables, int item) {
    // item + 1 names the satellite counting from 1, as the user sees it; e.g. item 4 is reported
    // as 5.
    if (item < 0 || item >= tables.SatelliteTable.count())
        return Status::Failure(TextKey::NoSuchSatellite, {Plain(item + 1)});
    if (IsTerrestrialEntry(tables, item))
        return Status::Failure(TextKey::TerrestrialEntryNotEdited);
    return Status::Ok();
}

SatelliteEditor::SatelliteEditor(const ChannelDatabase& tables, int item) : item_(item) {
    const SatelliteRecord& satellite = tables.SatelliteTable[item];
    name = satellite.Name.str();
    position = satellite.Position.str();
    west = satellite.West == 1;
    lnb1 = std::to_string(satellite.LNB1);
    lnb2 = std::to_string(satellite.LNB2);
    // Each choice is read from the field that kSatelliteCodeLists names at the same index, so
    // codes keeps that list's order.
    for (std::size_t i = 0; i < kSatelliteCodeLists.size(); ++i)
        codes[i] = EntryOf(satellite.*kSatelliteCodeLists[i].field, kSatelliteCodeLists[i].entries);
}

Status SatelliteEditor::leavePosition() {
    if (const std::optional<Message> refused = positionRefusal())
        return Status::Failure(*refused);
    // A text that gives no number passes positionRefusal and is refused here when it cannot be
    // normalised.
    if (const std::optional<std::string> normalised = NormalisedPosition(position)) {
        position = *normalised;
        return Status::Ok();
    }
    return Status::Failure(TextKey::BoxNotANumber, {ListText(position)});
}

std::optional<Message> SatelliteEditor::positionRefusal() const {
    const std::optional<std::int64_t> tenths = TypedPositionTenths(position);
    // Only a number above kHighestPositionTenths is refused; a text that gives no number passes
    // this check.
    if (tenths && *tenths > kHighestPositionTenths)
        return Message{TextKey::PositionOutOfRange, {ListText(position)}};
    return std::nullopt;
}

void SatelliteEditor::LeaveNumberBox(std::string& box) {
    if (box.empty())
        box.push_back('0'); // the box is empty
}

bool SatelliteEditor::IsPlaceholderName(std::string_view name) {
    return IsPlaceholderSatelliteName(name);
}

std::optional<SatelliteBox> SatelliteEditor::unconvertible() const {
    // Both tests are made, so an empty box is refused whatever BoxNumber gives for it; LNB1 is
    // tested first, so only the first bad box is named.
    if (lnb1.empty() || !BoxNumber(lnb1))
        return SatelliteBox::Lnb1;
    if (lnb2.empty() || !BoxNumber(lnb2))
        return SatelliteBox::Lnb2;
    return std::nullopt;
}

Status SatelliteEditor::apply(ChannelDatabase& tables) const {
    // The item is checked again against the tables passed here, so an index out of range or a
    // terrestrial entry is refused before any write.
    if (Status refused = Refusal(tables, item_); !refused)
        return refused;
    if (const std::optional<Message> refused = positionRefusal())
        return Status::Failure(*refused);
    if (const std::optional<SatelliteBox> bad = unconvertible())
        return Status::Failure(TextKey::BoxNotAnInteger,
                               {ListText(*bad == SatelliteBox::Lnb1 ? lnb1 : lnb2)});
    SatelliteRecord& satellite = tables.SatelliteTable[item_];
    // Both texts are cut to their field lengths before they are assigned.
    satellite.Name.assign(std::string_view(name).substr(0, kNameLength));
    satellite.Position.assign(std::string_view(position).substr(0, kPositionLength));
    satellite.West = west ? 1 : 0;
    // unconvertible() has already refused an empty or unreadable LNB box, so both BoxNumber
    // results hold a value here.
    satellite.LNB1 = *BoxNumber(lnb1);
    satellite.LNB2 = *BoxNumber(lnb2);
    // An empty choice leaves that stored code as it was.
    for (std::size_t i = 0; i < kSatelliteCodeLists.size(); ++i)
        if (codes[i])
            satellite.*kSatelliteCodeLists[i].field = static_cast<std::uint8_t>(*codes[i]);
    return Status::Ok();
}

} // namespace kavrelix
