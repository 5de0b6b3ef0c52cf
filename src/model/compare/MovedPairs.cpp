#include "model/compare/MovedPairs.h"

#include <algorithm>

namespace kavrelix {

std::vector<bool> MovedPairs(std::span<const int> partnerOfA) {
    // The longest increasing run of partners, by patience sorting: tails[k]
    // is the record of A ending the best run of length k + 1 so far.
    std::vector<int> tails;
    std::vector<int> before(partnerOfA.size(), -1);
    for (std::size_t i = 0; i < partnerOfA.size(); ++i) {
        const int partner = partnerOfA[i];
        if (partner < 0)
            continue;
        const auto at = std::ranges::lower_bound(tails, partner, {}, [&](int record) {
            return partnerOfA[static_cast<std::size_t>(record)];
        });
        if (at != tails.begin())
            before[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(static_cast<int>(i));
        else
            *at = static_cast<int>(i);
    }
    std::vector<bool> moved(partnerOfA.size(), false);
    for (std::size_t i = 0; i < partnerOfA.size(); ++i)
        moved[i] = partnerOfA[i] >= 0;
    for (int record = tails.empty() ? -1 : tails.back(); record >= 0;
         record = before[static_cast<std::size_t>(record)])
        moved[static_cast<std::size_t>(record)] = false;
    return moved;
}

} // namespace kavrelix
