/*
 * Tests CheckList, which looks at a channel database before it is written to a receiver and
 * returns error and warning findings. Each case starts from a list with nothing to report, changes
 * one thing, and compares the built-in text of each finding with the expected lines. Records are
 * numbered from one in the texts. All errors come before all warnings, each in table order.
 * CountFindings counts the findings of one severity.
 */
#include "model/check/ListCheck.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kavrelix {
namespace {

// The PIDs are derived from chid and are never 0 for chid >= 0. For example, chid 1 gives VPID 101
// and APID 201.
ChannelRecord Channel(const std::string& name, int transponder, std::int32_t chid) {
    ChannelRecord channel;
    channel.Nazwa.assign(name);
    channel.TransponderIndex = transponder;
    channel.VPID = 100 + chid;
    channel.APID = 200 + chid;
    channel.ChID = chid;
    return channel;
}

SatelliteRecord Satellite(const std::string& name) {
    SatelliteRecord satellite;
    satellite.Name.assign(name);
    return satellite;
}

// Satellite i owns transponder i; TV channels 1 to 3 are on transponders 1 to
// 3, the radio channel (no video PID, as radio goes) on transponder 2.
// Nothing to report.
ChannelDatabase CleanList(std::uint8_t type) {
    // Every frequency and SR here is within the satellite limits. Each satellite has one
    // transponder, and each transponder is used by a TV channel.
    ChannelDatabase db;
    db.ListReceiverType = type;
    for (const char* name : {"Eutelsat", "Astra", "Hotbird"})
        db.SatelliteTable.append(Satellite(name));
    for (std::uint8_t i = 0; i < 3; ++i) {
        TransponderRecord transponder;
        transponder.SatelliteIndex = i;
        transponder.Freq = 11000 + i;
        transponder.SR = 27500;
        db.TransponderTable.append(transponder);
        db.TvTable.append(Channel("TV" + std::to_string(i + 1), i, i + 1));
    }
    // ChID 50 differs from every TV channel, so the radio channel is never a duplicate.
    ChannelRecord radio = Channel("Radio", 1, 50);
    radio.VPID = 0;
    db.RadioTable.append(radio);
    return db;
}

// One more transponder on `satellite` with one TV channel on it: a list
// grows without anything to report.
void AddService(ChannelDatabase& db, int satellite) {
    TransponderRecord transponder;
    transponder.SatelliteIndex = static_cast<std::uint8_t>(satellite);
    transponder.SR = 27500;
    db.TransponderTable.append(transponder);
    // The new transponder is the last one and is used at once. ChID count+1000 keeps every service
    // distinct.
    db.TvTable.append(Channel("S", db.TransponderTable.count() - 1, db.TvTable.count() + 1000));
}

void AddTvChannels(ChannelDatabase& db, int count) {
    for (int i = 0; i < count; ++i)
        db.TvTable.append(Channel("T", 0, db.TvTable.count() + 1000));
}

// "error TV 2: ..." in the built-in texts.
std::vector<std::string> Lines(const std::vector<CheckFinding>& findings) {
    std::vector<std::string> lines;
    for (const CheckFinding& finding : findings)
        lines.push_back(
            std::string(finding.severity == CheckFinding::Severity::Error ? "error " : "warning ") +
            FindingText(finding).builtIn());
    return lines;
}

// listType is stored as the list's own receiver type. receiverType is the type CheckList checks
// against; a mismatch is an error.
struct Case {
    const char* what;
    std::uint8_t listType;
    std::uint8_t receiverType;
    std::function<void(ChannelDatabase&)> change;
    std::vector<std::string> expected;
};

TEST(ListCheckTest, EachRuleReportsTheRecordsItConcerns) {
    const Case cases[] = {
        {"a clean list", 0, 0, [](ChannelDatabase&) {}, {}},
        {"a KR 410/411 list for a KR 411 ST",
         0,
         1,
         [](ChannelDatabase&) {},
         {"error List: The list is for the KAVREL KR 410/411, not for the KAVREL KR 411 ST"}},
        {"a KR 411 ST list for a KR 410/411",
         1,
         0,
         [](ChannelDatabase&) {},
         {"error List: The list is for the KAVREL KR 411 ST, not for the KAVREL KR 410/411"}},
        {"a channel on a transponder past the table, leaving one unused",
         0,
         0,
         [](ChannelDatabase& db) { db.TvTable[2].TransponderIndex = 3; },
         {"error TV 3: The channel points at transponder 4, which is not in the list",
          "warning Transponder 3: No channel uses this transponder"}},
        {"a channel on transponder -1",
         0,
         0,
         [](ChannelDatabase& db) { db.RadioTable[0].TransponderIndex = -1; },
         {"error Radio 1: The channel points at transponder 0, which is not in the list"}},
        {"a transponder on a satellite past the table",
         0,
         0,
         [](ChannelDatabase& db) { db.TransponderTable[2].SatelliteIndex = 7; },
         {"error Transponder 3: The transponder points at satellite 8, which is not in the list",
          "warning Satellite 3: The satellite has no transponders"}},
        {"a satellite named as the receiver's placeholder",
         0,
         0,
         [](ChannelDatabase& db) { db.SatelliteTable[1].Name.assign("New Satno a"); },
         {"error Satellite 2: Satellite 2 is named \"New Satno a\": the receiver takes that name "
          "for the end of its satellite list and would lose the satellites after it, with their "
          "transponders and channels. Rename it before writing to the receiver."}},
        {"PIDs of 0: video only for TV",
         0,
         0,
         [](ChannelDatabase& db) {
             // Radio channels already have VPID 0 in the clean list, so only TV is checked for a
             // zero video PID.
             db.TvTable[0].VPID = 0;
             db.TvTable[2].APID = 0;
             db.RadioTable[0].APID = 0;
         },
         {"warning TV 1: The video PID is 0", "warning TV 3: The audio PID is 0",
          "warning Radio 1: The audio PID is 0"}},
        {"blank names: empty, spaces, zero bytes",
         0,
         0,
         [](ChannelDatabase& db) {
             db.TvTable[1].Nazwa.assign("");
             db.RadioTable[0].Nazwa.assign("   ");
             // Names that are empty, all blanks or all zero bytes all count as empty.
             db.SatelliteTable[2].Name.assign(std::string("\0\0", 2));
         },
         {"warning TV 2: The name is empty", "warning Radio 1: The name is empty",
          "warning Satellite 3: The name is empty"}},
        {"the same service again, in its own list only",
         0,
         0,
         [](ChannelDatabase& db) {
             // TV 4 and TV 5 repeat transponder 0 and ChID 1 of TV 1. The copy on transponder 1
             // and the radio copy are not reported, because a duplicate needs both values equal
             // within one table.
             db.TvTable.append(Channel("Copy", 0, 1));
             db.TvTable.append(Channel("Again", 0, 1));
             db.TvTable.append(Channel("Other transponder", 1, 1));
             db.RadioTable.append(Channel("As TV 1", 0, 1));
             // Blank channels (ChID 0) name no service.
             db.TvTable.append(Channel("New", 2, 0));
             db.TvTable.append(Channel("New", 2, 0));
         },
         {"warning TV 4: The same service as TV 1 (same transponder and channel ID)",
          "warning TV 5: The same service as TV 1 (same transponder and channel ID)"}},
        {"a satellite without transponders",
         0,
         0,
         [](ChannelDatabase& db) { db.TransponderTable[0].SatelliteIndex = 1; },
         {"warning Satellite 1: The satellite has no transponders"}},
        {"the terrestrial entry of a KR 411 ST list needs none",
         1,
         1,
         [](ChannelDatabase& db) { db.TransponderTable[0].SatelliteIndex = 1; },
         {}},
        {"a terrestrial SR on a satellite's transponder moves its channels",
         1,
         1,
         [](ChannelDatabase& db) { db.TransponderTable[1].SR = 0; },
         {"error Transponder 2: Only a terrestrial transponder of the DVB-T entry has SR 0; the "
          "receiver would move the channels of this transponder to another."}},
        {"the same in a KR 410/411 list, which has no terrestrial entry",
         0,
         0,
         [](ChannelDatabase& db) { db.TransponderTable[0].SR = 2; },
         {"error Transponder 1: Only a terrestrial transponder of the DVB-T entry has SR 2; the "
          "receiver would move the channels of this transponder to another."}},
        {"the terrestrial entry's own transponders in the terrestrial form",
         1,
         1,
         [](ChannelDatabase& db) { db.TransponderTable[0].SR = 1; },
         {}},
        {"a polarisation a write cannot carry",
         0,
         0,
         [](ChannelDatabase& db) { db.TransponderTable[2].Polarity = 107; },
         {"error Transponder 3: Polarisation 107 is neither V (0) nor H (1); the receiver would "
          "not keep it so."}},
        {"a frequency or SR a receiver cannot hold",
         0,
         0,
         [](ChannelDatabase& db) {
             // 131072 is above the 65535 frequency limit, and SR 108 is below the 801 minimum.
             // Each transponder gets one finding naming both values.
             db.TransponderTable[0].Freq = 131072;
             db.TransponderTable[1].SR = 108;
         },
         {"error Transponder 1: The frequency 131072 and SR 27500 do not fit the receiver: a "
          "satellite transponder has a frequency up to 65535 and an SR from 801 to 65535.",
          "error Transponder 2: The frequency 11001 and SR 108 do not fit the receiver: a "
          "satellite transponder has a frequency up to 65535 and an SR from 801 to 65535."}},
        {"positions a receiver cannot hold",
         0,
         0,
         [](ChannelDatabase& db) {
             db.SatelliteTable[0].Position.assign("2839.8");
             // Satellite 2's position, with its trailing byte, raises nothing. "2839.8" would be
             // held as "283.0E", and a West of 7 with no position text would be held as "000.0E".
             db.SatelliteTable[1].Position.assign("019.2\xB0");
             db.SatelliteTable[2].West = 7;
         },
         {"error Satellite 1: The position \"2839.8E\" cannot be written to the receiver as it "
          "stands; the receiver would hold \"283.0E\".",
          "error Satellite 3: The position \"E\" cannot be written to the receiver as it stands; "
          "the receiver would hold \"000.0E\"."}},
        {"errors before warnings, each in table order",
         0,
         1,
         [](ChannelDatabase& db) {
             // The order of findings is the list error, then channel errors, then warnings for
             // channels, transponders and satellites.
             db.SatelliteTable[0].Name.assign("");
             db.TvTable[2].TransponderIndex = 9;
             db.TvTable[0].APID = 0;
         },
         {"error List: The list is for the KAVREL KR 410/411, not for the KAVREL KR 411 ST",
          "error TV 3: The channel points at transponder 10, which is not in the list",
          "warning TV 1: The audio PID is 0",
          "warning Transponder 3: No channel uses this transponder",
          "warning Satellite 1: The name is empty"}},
        {"channels past the limit: the first radio channel not sent",
         0,
         0,
         [](ChannelDatabase& db) { AddTvChannels(db, 2813 - 3); },
         {"error Radio 1: Can't transfer more than 2813 channels"}},
        {"channels past the limit: the first TV channel not sent",
         1,
         1,
         [](ChannelDatabase& db) { AddTvChannels(db, 2782 - 3); },
         {"error TV 2782: Can't transfer more than 2781 channels"}},
        {"channels exactly at the limit",
         0,
         0,
         [](ChannelDatabase& db) { AddTvChannels(db, 2812 - 3); },
         {}},
        {"transponders and satellites past the limits",
         1,
         1,
         [](ChannelDatabase& db) {
             // Satellites 4 to 64 each get a transponder, so no satellite is empty. Transponders
             // are then added until 1501, one past the limit.
             for (int i = 3; i < 64; ++i) {
                 db.SatelliteTable.append(Satellite("Sat " + std::to_string(i)));
                 AddService(db, i);
             }
             while (db.TransponderTable.count() < 1501)
                 AddService(db, 1);
         },
         {"error Transponder 1501: Can't transfer more than 1500 transponders",
          "error Satellite 64: Can't transfer more than 63 satellites"}},
    };
    for (const Case& c : cases) {
        ChannelDatabase db = CleanList(c.listType);
        c.change(db);
        EXPECT_EQ(Lines(CheckList(db, c.receiverType)), c.expected) << c.what;
    }
}

TEST(ListCheckTest, CountsFindingsBySeverity) {
    ChannelDatabase db = CleanList(0);
    db.TvTable[0].TransponderIndex = 5;
    db.TvTable[1].APID = 0;
    db.TvTable[2].APID = 0;
    // There is one error for TV 1's transponder. The three warnings are the two zero audio PIDs
    // and transponder 1, now unused.
    const std::vector<CheckFinding> findings = CheckList(db, 0);
    EXPECT_EQ(CountFindings(findings, CheckFinding::Severity::Error), 1);
    EXPECT_EQ(CountFindings(findings, CheckFinding::Severity::Warning), 3);
}

} // namespace
} // namespace kavrelix
