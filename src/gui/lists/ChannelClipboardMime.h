#pragma once

#include "model/ops/ChannelOperations.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace kavrelix {

// The channel block on the system clipboard, under the MIME type of its list,
// so that another running copy of the program can paste it.
QString ChannelClipboardMimeType(ChannelList list);

void PutChannelBlock(ChannelList list, const std::vector<std::uint8_t>& block);
bool ClipboardHoldsChannels(ChannelList list);
// The block of `list`, or nothing when the clipboard holds another format.
std::optional<std::vector<std::uint8_t>> ChannelBlockOnClipboard(ChannelList list);

} // namespace kavrelix
