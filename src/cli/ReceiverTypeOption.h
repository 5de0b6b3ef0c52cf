#pragma once

#include <QCommandLineParser>
#include <cstdint>

namespace kavrelix::cli {

// "--receiver-type 0|1": 0 = KAVREL KR 410/411, 1 = KAVREL KR 411 ST.
void AddReceiverTypeOption(QCommandLineParser& parser);
// The type given; refused when it is missing or neither 0 nor 1.
std::uint8_t ReceiverTypeOptionFrom(const QCommandLineParser& parser);

} // namespace kavrelix::cli
