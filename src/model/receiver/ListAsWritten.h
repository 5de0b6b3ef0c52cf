#pragma once

#include "model/tables/ChannelDatabase.h"
#include "model/texts/Status.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kavrelix {

// The five stages of a write, each as the bytes sent, header included.
std::array<std::vector<std::uint8_t>, 5> UploadStages(const ChannelDatabase& list,
                                                      std::uint8_t receiverType);

// The list a receiver of `receiverType` holds once it has taken `list` as a
// write sends it, as a read gives it back. A receiver keeps no FEC and no
// marks, and puts its terrestrial transponders first, so this, not `list`,
// is what its list is compared with around a write.
Status ListAsWritten(const ChannelDatabase& list, std::uint8_t receiverType,
                     std::unique_ptr<ChannelDatabase>& into);

} // namespace kavrelix
