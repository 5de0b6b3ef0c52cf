#pragma once

#include "Status.h"

#include <string>
#include <string_view>

namespace kavrelix {

// An add or paste happens whole or not at all: it is refused, naming the
// table, when `wanted` more records do not fit in the `room` that is left.
inline Status CheckRoom(int room, long long wanted, std::string_view records, int capacity) {
    if (wanted <= room)
        return Status::Ok();
    return Status::Failure("The list can hold at most " + std::to_string(capacity) + " " +
                           std::string(records) + "; " + std::to_string(wanted) +
                           " more do not fit (room for " + std::to_string(room) +
                           "). Nothing was changed.");
}

} // namespace kavrelix
