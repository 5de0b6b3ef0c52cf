/*
 * Returns Ok when wanted is at most room; otherwise a ListFull failure carrying the capacity, the
 * record word, wanted and room.
 */
#include "model/tables/TableRoom.h"

#include "model/texts/TextKey.h"

namespace kavrelix {

Status CheckRoom(int room, long long wanted, TextKey records, int capacity) {
    if (wanted <= room)
        return Status::Ok();
    return Status::Failure(
        TextKey::ListFull,
        {Plain(capacity), Nested({records, {Plain(capacity)}}), Plain(wanted), Plain(room)});
}

} // namespace kavrelix
