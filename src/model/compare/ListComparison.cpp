/*
 * Compares two channel databases table by table. For each table it builds a RecordIdentity per
 * record, pairs the records with PairRecords, and Marked turns the pairing into rows marked Same,
 * Moved, Changed, OnlyInA, OnlyInB or Ambiguous, using MovedPairs for changes of place and a
 * per-table function for changed fields. CompareLists runs this for satellites, transponders, TV
 * and radio after checking both lists' references. TableComparison then maps each record of either
 * list back to its row and counts the marks.
 */
#include "model/compare/ListComparison.h"

#include "model/compare/MovedPairs.h"
#include "model/compare/RecordPairing.h"
#include "model/ops/ChannelKey.h"
#include "model/ops/ReferenceRenumbering.h"
#include "model/texts/TextKey.h"

#include <algorithm>
#include <utility>

namespace kavrelix {
namespace {

void Note(ChangedFields& fields, ComparedField field, bool differs) {
    if (differs)
        fields.set(static_cast<std::size_t>(field));
}

// Position and West are not compared here, because they belong to the identity that paired the two
// satellites.
ChangedFields SatelliteChanges(const SatelliteRecord& a, const SatelliteRecord& b) {
    ChangedFields fields;
    Note(fields, ComparedField::Name, a.Name.shown() != b.Name.shown());
    Note(fields, ComparedField::Lnb1, a.LNB1 != b.LNB1);
    Note(fields, ComparedField::Lnb2, a.LNB2 != b.LNB2);
    Note(fields, ComparedField::LnbType, a.LNBType != b.LNBType);
    Note(fields, ComparedField::Tone22kHz, a.kHz22Tone != b.kHz22Tone);
    Note(fields, ComparedField::DiSEqC, a.DiSEqC != b.DiSEqC);
    Note(fields, ComparedField::Band, a.C_Ku_Band != b.C_Ku_Band);
    Note(fields, ComparedField::Volt012, a.Volt_0_12 != b.Volt_0_12);
    return fields;
}

// Polarity is not compared, because the pairing already requires it to be equal; Frequency is
// noted even when the difference lies within the tolerance that paired them. FEC counts only when
// `fec` is Yes, since a list read from a receiver keeps none.
ChangedFields TuningChanges(const TransponderRecord& a, const TransponderRecord& b,
                            FecCompared fec) {
    ChangedFields fields;
    Note(fields, ComparedField::Frequency, a.Freq != b.Freq);
    Note(fields, ComparedField::SymbolRate, a.SR != b.SR);
    Note(fields, ComparedField::Fec, fec == FecCompared::Yes && a.FEC != b.FEC);
    return fields;
}

// The mark is no content: the import's highlight, which a list keeps only for display.
ChangedFields ChannelChanges(const ChannelDatabase& listA, const ChannelRecord& a,
                             const ChannelDatabase& listB, const ChannelRecord& b,
                             FecCompared fec) {
    // A channel's fields start with those of the transponder it refers to in its own list, so a
    // retuned transponder also marks each channel on it as Changed. The indices hold because
    // CompareLists checks references before reaching here.
    ChangedFields fields = TuningChanges(listA.TransponderTable[a.TransponderIndex],
                                         listB.TransponderTable[b.TransponderIndex], fec);
    Note(fields, ComparedField::Name, a.Nazwa.shown() != b.Nazwa.shown());
    Note(fields, ComparedField::VideoPid, a.VPID != b.VPID);
    Note(fields, ComparedField::AudioPid, a.APID != b.APID);
    Note(fields, ComparedField::PcrPid, a.PRC != b.PRC);
    Note(fields, ComparedField::TeletextPid, a.TXT != b.TXT);
    // All flag members count as one field: any member of kChannelFlagMembers that differs,
    // compared through its member pointer, sets Flags.
    Note(fields, ComparedField::Flags,
         std::ranges::any_of(kChannelFlagMembers, [&](auto flag) { return a.*flag != b.*flag; }));
    return fields;
}

// Every record of both lists marked, from their pairing and what differs in a pair.
template <class Changes> TableComparison Marked(const RecordPairing& pairing, Changes changes) {
    // moved[i] holds only for a paired record of A that lies outside the longest run of pairs
    // keeping their order in both lists.
    const std::vector<bool> moved = MovedPairs(pairing.ofA);
    std::vector<RowDifference> rows;
    rows.reserve(pairing.ofA.size() + pairing.ofB.size());
    for (std::size_t i = 0; i < pairing.ofA.size(); ++i) {
        const int a = static_cast<int>(i);
        const int b = pairing.ofA[i];
        // A negative partner is kAmbiguous or kUnpaired; such a row gets no B index and no fields.
        if (b < 0) {
            rows.push_back(
                {b == kAmbiguous ? RowMark::Ambiguous : RowMark::OnlyInA, a, kNoRow, {}});
            continue;
        }
        ChangedFields fields = changes(a, b);
        // A pair that differs stays Changed even when it also moved, and Place joins its fields
        // instead of a separate Moved mark. For example, a pair whose names differ and whose
        // moved[i] is true is marked Changed with Name and Place; a moved pair with no differences
        // is marked Moved with empty fields.
        const RowMark mark = fields.any() ? RowMark::Changed
                             : moved[i]   ? RowMark::Moved
                                          : RowMark::Same;
        Note(fields, ComparedField::Place, mark == RowMark::Changed && moved[i]);
        rows.push_back({mark, a, b, fields});
    }
    // B's paired records already got a row in the first loop, so only its records with a negative
    // partner are added, after all of A's, in B's order.
    for (std::size_t j = 0; j < pairing.ofB.size(); ++j)
        if (pairing.ofB[j] < 0)
            rows.push_back({pairing.ofB[j] == kAmbiguous ? RowMark::Ambiguous : RowMark::OnlyInB,
                            kNoRow,
                            static_cast<int>(j),
                            {}});
    return TableComparison(std::move(rows), static_cast<int>(pairing.ofA.size()),
                           static_cast<int>(pairing.ofB.size()));
}

std::vector<RecordIdentity> SatelliteIdentities(const ChannelDatabase& db) {
    std::vector<RecordIdentity> identities;
    // Satellites are identified by their place alone, with the shown name as the tie name;
    // CompareLists pairs them with tolerance 0, and their frequency is always 0.
    for (const SatelliteRecord& satellite : db.SatelliteTable)
        identities.push_back({PlaceOf(satellite), 0, 0, {}, 0, satellite.Name.shown()});
    return identities;
}

std::vector<RecordIdentity> TransponderIdentities(const ChannelDatabase& db) {
    std::vector<RecordIdentity> identities;
    for (const TransponderRecord& transponder : db.TransponderTable)
        identities.push_back({PlaceOf(db.SatelliteTable[transponder.SatelliteIndex]),
                              transponder.Polarity,
                              0,
                              {},
                              transponder.Freq,
                              {}});
    return identities;
}

// A ChID of 0 names no service, so such a channel is known by its name.
std::vector<RecordIdentity> ChannelIdentities(std::span<const ChannelKey> keys) {
    std::vector<RecordIdentity> identities;
    for (const ChannelKey& key : keys)
        identities.push_back({key.place, key.polarity, key.chid,
                              key.chid == 0 ? std::string_view(key.name) : std::string_view(),
                              key.frequency, key.name});
    return identities;
}

TableComparison CompareChannels(const ChannelDatabase& a, const ChannelDatabase& b,
                                ChannelList list, FecCompared fec) {
    const std::vector<ChannelKey> keysA = ChannelKeysOf(a, list);
    const std::vector<ChannelKey> keysB = ChannelKeysOf(b, list);
    const ChannelRecordTable& tableA = ChannelTableOf(a, list);
    const ChannelRecordTable& tableB = ChannelTableOf(b, list);
    // The lambda indexes the channel tables with the pairing's indices into the key vectors, so
    // this relies on ChannelKeysOf giving one key per channel, in table order.
    return Marked(PairRecords(ChannelIdentities(keysA), ChannelIdentities(keysB),
                              kReferenceFrequencyTolerance),
                  [&](int i, int j) { return ChannelChanges(a, tableA[i], b, tableB[j], fec); });
}

} // namespace

DifferenceCounts& DifferenceCounts::operator+=(const DifferenceCounts& other) {
    added += other.added;
    removed += other.removed;
    changed += other.changed;
    moved += other.moved;
    ambiguous += other.ambiguous;
    return *this;
}

// Each row names its record in A, in B, or in both; ofA_ and ofB_ start at kNoRow, and each named
// record gets its row index. A pair is counted once, as changed, as moved or as neither, while
// each ambiguous record of either list has its own row and counts once.
TableComparison::TableComparison(std::vector<RowDifference> rows, int rowsA, int rowsB)
    : rows_(std::move(rows)), ofA_(static_cast<std::size_t>(rowsA), kNoRow),
      ofB_(static_cast<std::size_t>(rowsB), kNoRow) {
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const RowDifference& row = rows_[r];
        if (row.a != kNoRow)
            ofA_[static_cast<std::size_t>(row.a)] = static_cast<int>(r);
        if (row.b != kNoRow)
            ofB_[static_cast<std::size_t>(row.b)] = static_cast<int>(r);
        switch (row.mark) {
        case RowMark::Same:
            break;
        case RowMark::Moved:
            ++counts_.moved;
            break;
        case RowMark::Changed:
            ++counts_.changed;
            break;
        case RowMark::OnlyInA:
            ++counts_.removed;
            break;
        case RowMark::OnlyInB:
            ++counts_.added;
            break;
        case RowMark::Ambiguous:
            ++counts_.ambiguous;
            break;
        }
    }
}

// at() throws std::out_of_range for a row outside the list's record count.
const RowDifference& TableComparison::ofRowInA(int row) const {
    return rows_[static_cast<std::size_t>(ofA_.at(static_cast<std::size_t>(row)))];
}

const RowDifference& TableComparison::ofRowInB(int row) const {
    return rows_[static_cast<std::size_t>(ofB_.at(static_cast<std::size_t>(row)))];
}

DifferenceCounts ListComparison::counts() const {
    DifferenceCounts sum;
    for (const TableComparison& table : tables)
        sum += table.counts();
    return sum;
}

Status CompareLists(const ChannelDatabase& a, const ChannelDatabase& b, ListComparison& into,
                    FecCompared fec) {
    // References are checked before anything is written, so a refusal leaves `into` untouched, and
    // the identity builders and ChannelChanges may index through SatelliteIndex and
    // TransponderIndex.
    for (const ChannelDatabase* list : {&a, &b})
        if (Status valid = CheckReferences(*list); !valid)
            return valid;
    const auto at = [&](ComparedTable table) -> TableComparison& {
        return into.tables[static_cast<std::size_t>(table)];
    };
    at(ComparedTable::Satellites) =
        Marked(PairRecords(SatelliteIdentities(a), SatelliteIdentities(b), 0), [&](int i, int j) {
            return SatelliteChanges(a.SatelliteTable[i], b.SatelliteTable[j]);
        });
    at(ComparedTable::Transponders) =
        Marked(PairRecords(TransponderIdentities(a), TransponderIdentities(b),
                           kReferenceFrequencyTolerance),
               [&](int i, int j) {
                   return TuningChanges(a.TransponderTable[i], b.TransponderTable[j], fec);
               });
    at(ComparedTable::Tv) = CompareChannels(a, b, ChannelList::Tv, fec);
    at(ComparedTable::Radio) = CompareChannels(a, b, ChannelList::Radio, fec);
    return Status::Ok();
}

Message SummaryOf(const DifferenceCounts& counts) {
    Message summary{
        TextKey::DiffSummary,
        {Plain(counts.added), Plain(counts.removed), Plain(counts.changed), Plain(counts.moved)}};
    // The ambiguous count is appended after "; " only when it is not zero, so the usual summary
    // keeps its four counts.
    if (counts.ambiguous == 0)
        return summary;
    return Joined({summary, {TextKey::DiffAmbiguousCount, {Plain(counts.ambiguous)}}}, "; ");
}

TextKey MarkWord(RowMark mark) {
    switch (mark) {
    case RowMark::Same:
        return TextKey::DiffMarkSame;
    case RowMark::Moved:
        return TextKey::DiffMarkMoved;
    case RowMark::Changed:
        return TextKey::DiffMarkChanged;
    case RowMark::OnlyInA:
        return TextKey::DiffMarkRemoved;
    case RowMark::OnlyInB:
        return TextKey::DiffMarkAdded;
    case RowMark::Ambiguous:
        return TextKey::DiffMarkAmbiguous;
    }
    // Reached only for a value outside the enum.
    return TextKey::DiffMarkSame;
}

} // namespace kavrelix
