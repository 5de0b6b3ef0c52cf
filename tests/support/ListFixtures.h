#pragma once

#include "model/tables/ChannelDatabase.h"

namespace kavrelix::fixtures {

struct ListShape {
    int satellites;
    int transponders;
    int tv;
    int radio;
    std::uint8_t receiverType = 0;
};

inline constexpr ListShape kTypicalList{60, 1500, 2000, 700};
inline constexpr ListShape kFullList{255, 4000, 4000, 4000};

// A deterministic list of the given shape with varied values: west and east
// positions, negative and large numbers, names up to 12 characters, every flag
// and code used. A KR 411 ST list starts with the terrestrial entry and gives
// it terrestrial transponders. References are always valid.
void FillSampleList(ChannelDatabase& db, const ListShape& shape);

} // namespace kavrelix::fixtures
