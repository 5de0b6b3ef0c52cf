#pragma once

#include "model/texts/Status.h"
#include "model/texts/TextKeyFwd.h"

namespace kavrelix {

// An add or paste happens whole or not at all: it is refused, naming the
// table, when `wanted` more records do not fit in the `room` that is left.
// `records` names them: TextKey::SatellitesWord and its like.
Status CheckRoom(int room, long long wanted, TextKey records, int capacity);

} // namespace kavrelix
