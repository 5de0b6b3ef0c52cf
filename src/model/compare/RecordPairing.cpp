#include "model/compare/RecordPairing.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace kavrelix {
namespace {

// The order of the index: the exact parts, then the frequency.
auto Ordered(const RecordIdentity& r, std::int64_t frequency) {
    return std::make_tuple(r.place.tenths, r.place.west, r.polarity, r.chid, r.name, frequency);
}

struct Candidate {
    int a;
    int b;
};

} // namespace

RecordPairing PairRecords(std::span<const RecordIdentity> a, std::span<const RecordIdentity> b,
                          std::int64_t frequencyTolerance) {
    const auto keyOfB = [&](int j) {
        const RecordIdentity& r = b[static_cast<std::size_t>(j)];
        return Ordered(r, r.frequency);
    };
    std::vector<int> index(b.size());
    std::iota(index.begin(), index.end(), 0);
    std::ranges::sort(index, {}, keyOfB);

    // Every pair the identity allows, and how many each record takes part in.
    std::vector<Candidate> candidates;
    std::vector<int> countA(a.size(), 0);
    std::vector<int> countB(b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto high = Ordered(a[i], a[i].frequency + frequencyTolerance);
        for (auto at = std::ranges::lower_bound(
                 index, Ordered(a[i], a[i].frequency - frequencyTolerance), {}, keyOfB);
             at != index.end() && keyOfB(*at) <= high; ++at) {
            candidates.push_back({static_cast<int>(i), *at});
            ++countA[i];
            ++countB[static_cast<std::size_t>(*at)];
        }
    }

    // Records alike several others keep only those of their name; a pair
    // holds when each is the other's one remaining candidate.
    const auto kept = [&](const Candidate& c) {
        const auto ia = static_cast<std::size_t>(c.a);
        const auto ib = static_cast<std::size_t>(c.b);
        return (countA[ia] == 1 && countB[ib] == 1) || a[ia].tieName == b[ib].tieName;
    };
    std::vector<int> keptA(a.size(), 0);
    std::vector<int> keptB(b.size(), 0);
    for (const Candidate& c : candidates)
        if (kept(c)) {
            ++keptA[static_cast<std::size_t>(c.a)];
            ++keptB[static_cast<std::size_t>(c.b)];
        }
    RecordPairing pairing{std::vector<int>(a.size(), kUnpaired),
                          std::vector<int>(b.size(), kUnpaired)};
    for (const Candidate& c : candidates)
        if (kept(c) && keptA[static_cast<std::size_t>(c.a)] == 1 &&
            keptB[static_cast<std::size_t>(c.b)] == 1) {
            pairing.ofA[static_cast<std::size_t>(c.a)] = c.b;
            pairing.ofB[static_cast<std::size_t>(c.b)] = c.a;
        }
    // Two records left without a pair that could have been each other's are
    // ambiguous; one whose every candidate found its own pair is merely extra.
    for (const Candidate& c : candidates) {
        int& ofA = pairing.ofA[static_cast<std::size_t>(c.a)];
        int& ofB = pairing.ofB[static_cast<std::size_t>(c.b)];
        if (ofA < 0 && ofB < 0)
            ofA = ofB = kAmbiguous;
    }
    return pairing;
}

} // namespace kavrelix
