/*
 * Reorders the TV and radio lists to follow a reference list, whose rows ReferenceChannelsOf
 * builds from another database. For each list, Reorder gathers that list's reference rows and
 * groups the channels by ChID in Candidates. It then picks at most one channel per row with
 * ChooseByNumber or ChooseUnambiguous and copies the row's name and panel flags onto that channel.
 * Finally it appends the channels no row took, in their old order, and rebuilds the table.
 * ReorderFromReference validates the database, resets the outcome, adds up both lists and sorts
 * the reported lines.
 */
#include "model/ops/ReferenceOrder.h"

#include "model/ops/ReferenceRenumbering.h"
#include "model/sheets/SpreadsheetConversion.h"
#include "model/tables/TableRebuild.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace kavrelix {
namespace {

// TV comes before radio both when reading a reference and when reordering.
constexpr std::array kBothLists = {ChannelList::Tv, ChannelList::Radio};

// Both markers are negative, so a test of `>= 0` means a real channel was picked.
constexpr int kNoChannel = -1;
constexpr int kAmbiguous = -2;

// The channels of the list that each reference row may be, by its channel ID:
// every rule asks for the same one.
class Candidates {
public:
    // Builds buckets of channel indices per ChID; keys_[i] belongs to channel i. Only channels
    // with the wanted ChID are passed to match_, so every rule must require an equal ChID.
    Candidates(const ChannelRecordTable& table, std::vector<ChannelKey> keys, ChannelMatch match)
        : keys_(std::move(keys)), match_(match) {
        for (int i = 0; i < table.count(); ++i)
            byChid_[table[i].ChID].push_back(i);
    }
    // Visits the indices in ascending order, because each bucket was filled in table order.
    template <class Visit> void each(const ChannelKey& wanted, Visit visit) const {
        if (const auto found = byChid_.find(wanted.chid); found != byChid_.end())
            for (const int i : found->second)
                if (match_(keys_[static_cast<std::size_t>(i)], wanted))
                    visit(i);
    }
    const std::vector<ChannelKey>& keys() const { return keys_; }

private:
    std::vector<ChannelKey> keys_;
    ChannelMatch match_;
    std::unordered_map<std::int32_t, std::vector<int>> byChid_;
};

// For each row, the channel an export's row takes: of those it matches that no
// earlier row took, the one at its number, else the first.
std::vector<int> ChooseByNumber(const Candidates& candidates,
                                const std::vector<const ReferenceChannel*>& rows, int channels) {
    // `taken` keeps two rows from taking the same channel; the earlier row wins.
    std::vector<bool> taken(static_cast<std::size_t>(channels), false);
    std::vector<int> chosen;
    for (const ReferenceChannel* wanted : rows) {
        int found = kNoChannel;
        candidates.each(wanted->key, [&](int i) {
            // Skips taken channels and stops changing the pick once it sits at the row's number. A
            // row numbered 5 that matches untaken channels 2 and 4 first picks 2 and then 4,
            // because 4 + 1 equals 5.
            if (taken[static_cast<std::size_t>(i)] || (found >= 0 && found + 1 == wanted->number))
                return;
            if (found < 0 || i + 1 == wanted->number)
                found = i;
        });
        if (found >= 0)
            taken[static_cast<std::size_t>(found)] = true;
        chosen.push_back(found);
    }
    return chosen;
}

// The one of `found` that the reference channel names exactly: the only one
// with its name, else the only one with its PIDs; kAmbiguous when that does
// not tell them apart.
int TellApart(const std::vector<int>& found, const std::vector<ChannelKey>& keys,
              const ChannelKey& wanted) {
    // Returns the one index that passes `same`, kNoChannel when none passes, and kAmbiguous when
    // two or more pass; once set, kAmbiguous stays.
    const auto only = [&](auto same) {
        int one = kNoChannel;
        for (const int i : found)
            if (same(keys[static_cast<std::size_t>(i)]))
                one = one == kNoChannel ? i : kAmbiguous;
        return one;
    };
    // An empty reference name never tells channels apart, so the test falls through to the PIDs.
    if (const int named = only(
            [&](const ChannelKey& k) { return !wanted.name.empty() && k.name == wanted.name; });
        named >= 0)
        return named;
    const int tuned = only([&](const ChannelKey& k) { return k.pids == wanted.pids; });
    // If the PIDs single out no channel either, the row is ambiguous, because several channels
    // matched it.
    return tuned >= 0 ? tuned : kAmbiguous;
}

// For each row, the one channel it matches (several told apart by name or
// PIDs) and no other row matches alone; kAmbiguous where that fails.
std::vector<int> ChooseUnambiguous(const Candidates& candidates,
                                   const std::vector<const ReferenceChannel*>& rows, int channels) {
    std::vector<int> chosen;
    // `claims` counts the rows that picked each channel. The second pass marks every row that
    // shares a channel as ambiguous, so none of them gets it.
    std::vector<int> claims(static_cast<std::size_t>(channels), 0);
    std::vector<int> found;
    for (const ReferenceChannel* wanted : rows) {
        found.clear();
        candidates.each(wanted->key, [&](int i) { found.push_back(i); });
        const int one = found.empty()       ? kNoChannel
                        : found.size() == 1 ? found.front()
                                            : TellApart(found, candidates.keys(), wanted->key);
        if (one >= 0)
            ++claims[static_cast<std::size_t>(one)];
        chosen.push_back(one);
    }
    for (int& one : chosen)
        if (one >= 0 && claims[static_cast<std::size_t>(one)] > 1)
            one = kAmbiguous;
    return chosen;
}

// Rebuilds one list in the reference's order and returns how many matched.
int Reorder(ChannelDatabase& db, ChannelList list, std::span<const ReferenceChannel> reference,
            const ChannelMatching& matching, const ListTextConverter& text,
            ReorderOutcome& outcome) {
    ChannelRecordTable& table = ChannelTableOf(db, list);
    std::vector<const ReferenceChannel*> rows;
    for (const ReferenceChannel& wanted : reference)
        if (wanted.list == list)
            rows.push_back(&wanted);
    const Candidates candidates(table, ChannelKeysOf(db, list, text), matching.match);
    const std::vector<int> chosen = matching.numbersTellApart
                                        ? ChooseByNumber(candidates, rows, table.count())
                                        : ChooseUnambiguous(candidates, rows, table.count());
    std::vector<bool> taken(static_cast<std::size_t>(table.count()), false);
    std::vector<int> order;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ReferenceChannel& wanted = *rows[r];
        const int found = chosen[r];
        // A row with no match is reported as unmatched, one with several as ambiguous; neither
        // takes a channel.
        if (found == kNoChannel)
            outcome.unmatched.push_back({list, wanted.line});
        if (found == kAmbiguous)
            outcome.ambiguous.push_back({list, wanted.line});
        if (found < 0)
            continue;
        taken[static_cast<std::size_t>(found)] = true;
        order.push_back(found);
        ChannelRecord& channel = table[found];
        // An unchanged name keeps its bytes, padding included.
        if (wanted.name && wanted.name->shown() != channel.Nazwa.shown()) {
            // When matching allows it and IsSpreadsheetConversion accepts the reference name for
            // the current one, the current name stays and the row's line is reported instead of
            // counted as a rename.
            if (matching.keepsSpreadsheetConversions &&
                IsSpreadsheetConversion(channel.Nazwa.shown(), wanted.name->shown())) {
                outcome.keptNames.push_back({list, wanted.line});
            } else {
                channel.Nazwa = *wanted.name;
                ++outcome.renamed;
            }
        }
        // Counts channels whose flags changed, not single flags; all ten flags are copied either
        // way.
        bool flagsChanged = false;
        for (std::size_t f = 0; f < kPanelFlagMembers.size(); ++f) {
            flagsChanged = flagsChanged || channel.*kPanelFlagMembers[f] != wanted.flags[f];
            channel.*kPanelFlagMembers[f] = wanted.flags[f];
        }
        outcome.flagsChanged += flagsChanged ? 1 : 0;
    }
    const int matched = static_cast<int>(order.size());
    // Channels no row took follow the matched ones in their old order, so `order` names every
    // channel once.
    for (int i = 0; i < table.count(); ++i)
        if (!taken[static_cast<std::size_t>(i)])
            order.push_back(i);
    // Counts the places whose channel changed: swapping two channels counts 2.
    for (std::size_t place = 0; place < order.size(); ++place)
        outcome.moved += order[place] != static_cast<int>(place) ? 1 : 0;
    RebuildInOrder(table, order);
    return matched;
}

} // namespace

bool SameExportedChannel(const ChannelKey& channel, const ChannelKey& reference) {
    return channel.chid == reference.chid && channel.frequency == reference.frequency &&
           channel.place == reference.place && channel.satelliteName == reference.satelliteName;
}

bool SameReferenceChannel(const ChannelKey& channel, const ChannelKey& reference) {
    const bool sameTransponder =
        channel.polarity == reference.polarity && channel.place == reference.place &&
        std::abs(static_cast<std::int64_t>(channel.frequency) - reference.frequency) <=
            kReferenceFrequencyTolerance;
    // The transponder matches when polarity and place are equal and the frequencies differ by at
    // most the tolerance; the ChID must then be equal too.
    if (!sameTransponder || channel.chid != reference.chid)
        return false;
    // A nonzero ChID is enough. With ChID 0, a matching non-empty name or equal PIDs is needed.
    return channel.chid != 0 || (!reference.name.empty() && channel.name == reference.name) ||
           channel.pids == reference.pids;
}

Status ReferenceChannelsOf(const ChannelDatabase& reference, const ListTextConverter& text,
                           std::vector<ReferenceChannel>& into) {
    if (Status valid = CheckReferences(reference); !valid)
        return valid;
    for (const ChannelList list : kBothLists) {
        const ChannelRecordTable& table = ChannelTableOf(reference, list);
        std::vector<ChannelKey> keys = ChannelKeysOf(reference, list, text);
        for (int i = 0; i < table.count(); ++i) {
            // Numbers count from 1 per list. Rows are appended to `into`, which is not cleared
            // first.
            ReferenceChannel channel{
                i + 1, list, std::move(keys[static_cast<std::size_t>(i)]), table[i].Nazwa, {}};
            for (std::size_t f = 0; f < kPanelFlagMembers.size(); ++f)
                channel.flags[f] = table[i].*kPanelFlagMembers[f];
            into.push_back(std::move(channel));
        }
    }
    return Status::Ok();
}

Status ReorderFromReference(ChannelDatabase& db, std::span<const ReferenceChannel> reference,
                            const ChannelMatching& matching, const ListTextConverter& text,
                            ReorderOutcome& outcome) {
    if (Status valid = CheckReferences(db); !valid)
        return valid;
    // The outcome is reset only after the check passes, so a failed check leaves the earlier
    // outcome as it was.
    outcome = {};
    for (const ChannelList list : kBothLists) {
        outcome.matched += Reorder(db, list, reference, matching, text, outcome);
        outcome.channels += ChannelTableOf(db, list).count();
    }
    // The reported lines are sorted once both lists have been processed.
    std::ranges::sort(outcome.unmatched);
    std::ranges::sort(outcome.ambiguous);
    std::ranges::sort(outcome.keptNames);
    return Status::Ok();
}

} // namespace kavrelix
