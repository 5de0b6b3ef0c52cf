/*
 * Finds, for each channel, the first earlier channel with the same key. EarlierDuplicates chooses
 * the key for the rule, and FirstWithSameKey makes one pass, keeping an ordered map from each key
 * to the first index that had it.
 */
#include "model/ops/DuplicateChannels.h"

#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace kavrelix {
namespace {

// Each channel's index against the first index its key was seen at; channels
// without a key stay -1.
template <class Key, class KeyOf>
std::vector<int> FirstWithSameKey(const ChannelRecordTable& table, KeyOf keyOf) {
    std::vector<int> earlier(static_cast<std::size_t>(table.count()), -1);
    std::map<Key, int> first;
    for (int i = 0; i < table.count(); ++i) {
        const std::optional<Key> key = keyOf(table[i]);
        if (!key)
            continue;
        // try_emplace keeps the first index for a key, so every later repeat points at the first
        // one, not at the one just before it: keys A, B, A, A give -1, -1, 0, 0.
        const auto [seen, isNew] = first.try_emplace(*key, i);
        if (!isNew)
            earlier[static_cast<std::size_t>(i)] = seen->second;
    }
    return earlier;
}

} // namespace

std::vector<int> EarlierDuplicates(const ChannelRecordTable& table, DuplicateRule rule) {
    using Service = std::pair<std::int32_t, std::int32_t>;
    if (rule == DuplicateRule::SameService)
        return FirstWithSameKey<Service>(table, [](const ChannelRecord& channel) {
            // The key pairs the transponder index with ChID, so the same ChID on two transponders
            // is not a repeat.
            return channel.ChID == 0
                       ? std::nullopt
                       : std::optional(Service{channel.TransponderIndex, channel.ChID});
        });
    return FirstWithSameKey<std::string_view>(table, [](const ChannelRecord& channel) {
        // Names are compared exactly as shown(), so two names that differ only in case are
        // different keys.
        return channel.Nazwa.blank() ? std::nullopt : std::optional(channel.Nazwa.shown());
    });
}

} // namespace kavrelix
