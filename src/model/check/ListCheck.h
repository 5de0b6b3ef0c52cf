#pragma once

#include "model/tables/ChannelDatabase.h"
#include "model/texts/Message.h"

#include <cstdint>
#include <vector>

namespace kavrelix {

// What a finding of the list check refers to: a record of one table, counted
// from 1 as the lists show it, or the list as a whole (record 0).
struct CheckPlace {
    enum class Table { List, Tv, Radio, Transponders, Satellites };
    Table table = Table::List;
    int record = 0;

    friend bool operator==(const CheckPlace&, const CheckPlace&) = default;
};

// "TV 12", "Transponder 5", "Lista".
Message PlaceText(const CheckPlace& place);

struct CheckFinding {
    enum class Severity { Error, Warning };
    Severity severity;
    CheckPlace place;
    Message message;

    friend bool operator==(const CheckFinding&, const CheckFinding&) = default;
};

// "TV 12: The audio PID is 0": where, then what.
Message FindingText(const CheckFinding& finding);

// The check of the list before it goes to a receiver of `receiverType`.
// Errors, which the receiver would refuse or lose data by: a table past the
// transfer limits (at the first record not sent), a list made for the other
// receiver type, a channel or transponder pointing at a record that is not
// there, a satellite named as the receiver's placeholder. Warnings: a TV
// channel with video PID 0, a channel with audio PID 0, a blank name, a
// channel that is the same service as an earlier one of its list, a
// transponder no channel uses, a satellite without transponders (the
// terrestrial entry of a KR 411 ST list aside). Errors come first, each group
// in the order of the tables (TV, radio, transponders, satellites) and records.
std::vector<CheckFinding> CheckList(const ChannelDatabase& db, std::uint8_t receiverType);

int CountFindings(const std::vector<CheckFinding>& findings, CheckFinding::Severity severity);

} // namespace kavrelix
