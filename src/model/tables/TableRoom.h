#pragma once

#include "model/texts/Status.h"

namespace kavrelix {

// An add or paste happens whole or not at all: it is refused, naming the
// table, when `wanted` more records do not fit in the `room` that is left.
// `records` names them: TextKey::SatellitesWord and its like.
inline Status CheckRoom(int room, long long wanted, TextKey records, int capacity) {
    if (wanted <= room)
        return Status::Ok();
    return Status::Failure(TextKey::ListFull,
                           {Plain(capacity), Nested({records}), Plain(wanted), Plain(room)});
}

} // namespace kavrelix
