/*
 * Checks a channel list before it goes to a receiver of a given type and gathers what it finds.
 * CheckList builds a Checker, whose run calls the transfer check, the TV and radio channel checks,
 * then the transponder and satellite checks, each appending findings through add. The findings are
 * then stable-sorted by severity, table and record, so findings that share a place keep the order
 * they were added in. PlaceText and FindingText turn a finding into a "where: what" message, and
 * CountFindings counts those of one severity.
 */
#include "model/check/ListCheck.h"

#include "model/link/ListTransfer.h"
#include "model/ops/DuplicateChannels.h"
#include "model/ops/SatelliteOperations.h"
#include "model/receiver/ReceiverImageDecoder.h"
#include "model/receiver/ReceiverName.h"
#include "model/receiver/UploadEncoder.h"
#include "model/texts/TextKey.h"

#include <algorithm>
#include <tuple>

namespace kavrelix {
namespace {

using Severity = CheckFinding::Severity;
using Table = CheckPlace::Table;

// Where the first record a receiver would not be sent stands.
CheckPlace FirstNotSent(const ChannelDatabase& db, const TransferOverrun& overrun) {
    // Records are counted from 1, so the first record past a limit of N is N + 1.
    switch (overrun.table) {
    case TransferOverrun::Table::Channels:
        // TV channels go first; the radio channels fill what room is left.
        if (db.TvTable.count() > overrun.limit)
            return {Table::Tv, overrun.limit + 1};
        // With a channel limit of 100 and 80 TV channels, radio channel 21 is the first left out;
        // with exactly 100 TV channels it is radio channel 1.
        return {Table::Radio, overrun.limit - db.TvTable.count() + 1};
    case TransferOverrun::Table::Transponders:
        return {Table::Transponders, overrun.limit + 1};
    case TransferOverrun::Table::Satellites:
        // Satellites falls through to the return below the switch.
        break;
    }
    return {Table::Satellites, overrun.limit + 1};
}

class Checker {
public:
    Checker(const ChannelDatabase& db, std::uint8_t receiverType)
        : db_(db), receiverType_(receiverType) {}

    // The checks append in this order, and the stable sort keeps that order among findings at one
    // place.
    std::vector<CheckFinding> run() {
        checkTransfer();
        checkChannels(db_.TvTable, Table::Tv);
        checkChannels(db_.RadioTable, Table::Radio);
        checkTransponders();
        checkSatellites();
        // Error sorts before Warning and List before the other tables, so whole-list findings lead
        // each severity group.
        std::ranges::stable_sort(findings_, {}, [](const CheckFinding& finding) {
            return std::tuple(finding.severity, finding.place.table, finding.place.record);
        });
        // The findings are moved out, so each Checker gives its result only once; CheckList uses a
        // fresh one per call.
        return std::move(findings_);
    }

private:
    void add(Severity severity, CheckPlace place, Message message) {
        findings_.push_back({severity, place, std::move(message)});
    }

    void checkTransfer() {
        for (const TransferOverrun& overrun : TransferOverruns(db_, receiverType_))
            add(Severity::Error, FirstNotSent(db_, overrun), Verbatim(overrun.refusal()));
        // Only whether each type is 0 is compared, so two different non-zero types count as
        // matching.
        if ((db_.ListReceiverType == 0) != (receiverType_ == 0))
            add(Severity::Error, {},
                {TextKey::CheckWrongReceiverType,
                 {Plain(std::string(ReceiverName(db_.ListReceiverType))),
                  Plain(std::string(ReceiverName(receiverType_)))}});
    }

    void checkChannels(const ChannelRecordTable& table, Table kind) {
        // For each record, the index from 0 of an earlier record of the same service, or a
        // negative value when there is none.
        const std::vector<int> earlier = EarlierDuplicates(table, DuplicateRule::SameService);
        for (int i = 0; i < table.count(); ++i) {
            const ChannelRecord& channel = table[i];
            const CheckPlace place{kind, i + 1};
            if (!db_.referenceIsValid(channel))
                add(Severity::Error, place,
                    {TextKey::CheckChannelTransponderMissing,
                     {Plain(static_cast<long long>(channel.TransponderIndex) + 1)}});
            // The video PID is checked only for TV; radio channels have none to require.
            if (kind == Table::Tv && channel.VPID == 0)
                add(Severity::Warning, place, TextKey::CheckVideoPidZero);
            if (channel.APID == 0)
                add(Severity::Warning, place, TextKey::CheckAudioPidZero);
            if (channel.Nazwa.blank())
                add(Severity::Warning, place, TextKey::CheckNameEmpty);
            if (const int first = earlier[static_cast<std::size_t>(i)]; first >= 0)
                add(Severity::Warning, place,
                    {TextKey::CheckSameService, {Nested(PlaceText({kind, first + 1}))}});
        }
    }

    void checkTransponders() {
        // Only channels with valid references mark a transponder used, because an invalid index
        // would fall outside this vector.
        std::vector<bool> used(static_cast<std::size_t>(db_.TransponderTable.count()));
        for (const auto* table : {&db_.TvTable, &db_.RadioTable})
            for (const ChannelRecord& channel : *table)
                if (db_.referenceIsValid(channel))
                    used[static_cast<std::size_t>(channel.TransponderIndex)] = true;
        for (int i = 0; i < db_.TransponderTable.count(); ++i) {
            const TransponderRecord& transponder = db_.TransponderTable[i];
            const CheckPlace place{Table::Transponders, i + 1};
            if (!db_.referenceIsValid(transponder))
                add(Severity::Error, place,
                    {TextKey::CheckTransponderSatelliteMissing,
                     {Plain(transponder.SatelliteIndex + 1)}});
            // The transponder is judged against the receiver type the list was made for, not
            // against receiverType_.
            if (auto notKept = TransponderNotKept(transponder, db_.ListReceiverType))
                add(Severity::Error, place, std::move(*notKept));
            if (!used[static_cast<std::size_t>(i)])
                add(Severity::Warning, place, TextKey::CheckTransponderUnused);
        }
    }

    void checkSatellites() {
        std::vector<bool> used(static_cast<std::size_t>(db_.SatelliteTable.count()));
        for (const TransponderRecord& transponder : db_.TransponderTable)
            if (db_.referenceIsValid(transponder))
                used[transponder.SatelliteIndex] = true;
        for (int i = 0; i < db_.SatelliteTable.count(); ++i) {
            const SatelliteRecord& satellite = db_.SatelliteTable[i];
            const CheckPlace place{Table::Satellites, i + 1};
            // The receiver would take the rest of its satellite list for empty.
            if (IsPlaceholderSatelliteName(satellite.Name.view()))
                add(Severity::Error, place, {TextKey::SatellitePlaceholderName, {Plain(i + 1)}});
            if (auto notKept = SatelliteNotKept(db_, i))
                add(Severity::Error, place, std::move(*notKept));
            if (satellite.Name.blank())
                add(Severity::Warning, place, TextKey::CheckNameEmpty);
            // A satellite that SelectsTerrestrialEntry picks out is not warned about, even with no
            // transponders.
            if (!used[static_cast<std::size_t>(i)] && !SelectsTerrestrialEntry(db_, {i}))
                add(Severity::Warning, place, TextKey::CheckSatelliteWithoutTransponders);
        }
    }

    const ChannelDatabase& db_;
    std::uint8_t receiverType_;
    std::vector<CheckFinding> findings_;
};

} // namespace

Message PlaceText(const CheckPlace& place) {
    switch (place.table) {
    case Table::Tv:
        return {TextKey::CheckPlaceTv, {Plain(place.record)}};
    case Table::Radio:
        return {TextKey::CheckPlaceRadio, {Plain(place.record)}};
    case Table::Transponders:
        return {TextKey::CheckPlaceTransponder, {Plain(place.record)}};
    case Table::Satellites:
        return {TextKey::CheckPlaceSatellite, {Plain(place.record)}};
    // A List place carries no record number, so it falls through to the plain list text below.
    case Table::List:
        break;
    }
    return TextKey::CheckPlaceList;
}

Message FindingText(const CheckFinding& finding) {
    // "TV 12" and "The audio PID is 0" become "TV 12: The audio PID is 0".
    return Joined({PlaceText(finding.place), finding.message}, ": ");
}

std::vector<CheckFinding> CheckList(const ChannelDatabase& db, std::uint8_t receiverType) {
    return Checker(db, receiverType).run();
}

int CountFindings(const std::vector<CheckFinding>& findings, CheckFinding::Severity severity) {
    // Counts by projecting each finding onto its severity.
    return static_cast<int>(std::ranges::count(findings, severity, &CheckFinding::severity));
}

} // namespace kavrelix
