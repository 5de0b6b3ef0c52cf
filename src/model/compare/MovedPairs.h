#pragma once

#include <span>
#include <vector>

namespace kavrelix {

// Which pairs moved, given for each record of list A its partner's index in
// list B (negative when it has none): those outside the longest run of
// pairs that keeps its order in both lists. One record inserted at the top
// moves nothing else.
std::vector<bool> MovedPairs(std::span<const int> partnerOfA);

} // namespace kavrelix
