#pragma once

#include "model/tables/ChannelDatabase.h"
#include "model/texts/TextKey.h"

#include <array>
#include <string>
#include <vector>

namespace kavrelix {

// The columns of a printed channel list, left to right.
enum class PrintColumn { Number, Name, Satellite, Frequency, Marks };
inline constexpr std::size_t kPrintColumnCount = 5;

struct PrintColumnLook {
    TextKey heading;
    // The share of the line's width, in characters of an average width.
    int width;
    bool alignRight;
};

inline constexpr std::array<PrintColumnLook, kPrintColumnCount> kPrintColumns = {{
    {TextKey::NumberHeading, 5, true},
    {TextKey::ChannelName, 16, false},
    {TextKey::Satellite, 16, false},
    {TextKey::Frequency, 14, true},
    {TextKey::MarksHeading, 12, false},
}};

// The short mark a printed channel shows for a flag it has, and what the
// legend says it means.
struct PrintMark {
    std::uint8_t ChannelRecord::*flag;
    char mark;
    TextKey meaning;
};

// The favourite groups in the assignment dialog's order, then the two states.
inline constexpr std::array<PrintMark, 10> kPrintMarks = {{
    {&ChannelRecord::FAV, 'F', TextKey::Fav},
    {&ChannelRecord::News, 'N', TextKey::News},
    {&ChannelRecord::Science, 'S', TextKey::Science},
    {&ChannelRecord::Sports, 'P', TextKey::Sport},
    {&ChannelRecord::Movies, 'M', TextKey::Movies},
    {&ChannelRecord::Kids, 'K', TextKey::Kids},
    {&ChannelRecord::Music, 'U', TextKey::Music},
    {&ChannelRecord::Fashion, 'A', TextKey::Fashion},
    {&ChannelRecord::Scrambled, '$', TextKey::Scrambled},
    {&ChannelRecord::Locked, '#', TextKey::Locked},
}};

// One printed channel: a text per column, in the data code page.
using PrintRow = std::array<std::string, kPrintColumnCount>;

struct PrintSection {
    TextKey title; // "TV" or "Radio"
    std::vector<PrintRow> rows;
};

// The marks of the flags a channel has, in kPrintMarks order.
std::string ChannelMarks(const ChannelRecord& channel);

// "11778 H"; a transponder of the terrestrial entry (LNB1 below 3) gives its
// channel and bandwidth, "45 (8MHz)".
std::string PrintedFrequency(const TransponderRecord& transponder,
                             const SatelliteRecord& satellite);

// The row of channel `number` (from 1). A channel whose transponder or
// satellite the list lacks prints its number, name and marks only.
PrintRow ChannelPrintRow(int number, const ChannelRecord& channel, const ChannelDatabase& tables);

// The TV section, then the radio section, each in list order.
std::vector<PrintSection> ListPrintout(const ChannelDatabase& tables);

} // namespace kavrelix
