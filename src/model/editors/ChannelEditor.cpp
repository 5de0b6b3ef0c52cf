/*
 * Works on a copy of one channel record taken when the editor is built. Setters change only the
 * copy, and apply writes it back to the same list and index once both still exist in the tables it
 * is given. The satellite and the chosen transponder start from the channel's transponder when
 * that indexes the transponder table; otherwise the satellite stays 0 and none is chosen.
 * chooseSatellite clears the choice but not the record's TransponderIndex, which only
 * chooseTransponder changes.
 */
#include "model/editors/ChannelEditor.h"

#include "model/editors/BoxText.h"
#include "model/texts/TextKey.h"

namespace kavrelix {

ChannelEditor::ChannelEditor(const ChannelDatabase& tables, ChannelList list, int item)
    : list_(list), item_(item), edited_(ChannelTableOf(tables, list)[item]) {
    const int transponder = edited_.TransponderIndex;
    if (transponder >= 0 && transponder < tables.TransponderTable.count()) {
        satellite_ = tables.TransponderTable[transponder].SatelliteIndex;
        chosenTransponder_ = transponder;
    }
}

void ChannelEditor::setName(std::string_view name) {
    // Cut by bytes: a 16-character name keeps its first 12.
    edited_.Nazwa.assign(name.substr(0, kNameLength));
}

std::int32_t ChannelRecord::*ChannelEditor::field(ChannelNumberBox box) const {
    switch (box) {
    case ChannelNumberBox::ChID:
        return &ChannelRecord::ChID;
    case ChannelNumberBox::VPID:
        return &ChannelRecord::VPID;
    case ChannelNumberBox::APID:
        return &ChannelRecord::APID;
    case ChannelNumberBox::PRC:
        return &ChannelRecord::PRC;
    case ChannelNumberBox::TXT:
        break;
    }
    // Reached by TXT, and by any value outside the enum.
    return &ChannelRecord::TXT;
}

Status ChannelEditor::setNumber(ChannelNumberBox box, std::string_view text) {
    // Refused before the text is read, so a radio channel's video PID is never stored.
    if (box == ChannelNumberBox::VPID && !hasVideoPid())
        return Status::Failure(TextKey::RadioHasNoVideoPid);
    const std::optional<std::int32_t> value = BoxNumber(text);
    if (!value)
        return CheckBoxNumber(text);
    edited_.*field(box) = *value;
    return Status::Ok();
}

std::int32_t ChannelEditor::number(ChannelNumberBox box) const {
    return edited_.*field(box);
}

void ChannelEditor::setFlag(std::uint8_t ChannelRecord::*flag, bool on) {
    edited_.*flag = on ? 1 : 0;
}

std::vector<int> ChannelEditor::transpondersOffered(const ChannelDatabase& tables) const {
    std::vector<int> offered;
    // Scans the whole table; the result is empty when the satellite has no transponders.
    for (int i = 0; i < tables.TransponderTable.count(); ++i)
        if (tables.TransponderTable[i].SatelliteIndex == satellite_)
            offered.push_back(i);
    return offered;
}

void ChannelEditor::chooseSatellite(int satellite) {
    satellite_ = satellite;
    chosenTransponder_.reset();
}

void ChannelEditor::chooseTransponder(int transponder) {
    chosenTransponder_ = transponder;
    edited_.TransponderIndex = transponder;
}

Status ChannelEditor::apply(ChannelDatabase& tables) const {
    ChannelRecordTable& table = ChannelTableOf(tables, list_);
    // The tables may have changed since the editor was opened, so the index is checked again. The
    // failure counts it from 1.
    if (item_ < 0 || item_ >= table.count())
        return Status::Failure(TextKey::NoSuchChannel, {Plain(item_ + 1)});
    if (edited_.TransponderIndex < 0 || edited_.TransponderIndex >= tables.TransponderTable.count())
        return Status::Failure(TextKey::NoSuchTransponder,
                               {Plain(std::int64_t{edited_.TransponderIndex} + 1)});
    table[item_] = edited_;
    return Status::Ok();
}

} // namespace kavrelix
