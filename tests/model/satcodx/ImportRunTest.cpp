// An import from listings: filters, merge rules, marks, limits and failures.
#include "model/satcodx/ImportRun.h"

#include "ListingRows.h"
#include "model/texts/TextKey.h"

#include <gtest/gtest.h>

using namespace kavrelix;
using kavrelix::test::FakeListingSource;
using kavrelix::test::Listing;
using kavrelix::test::ListingRow;

namespace {

// These addresses are the keys of the fake source's listings map, and the tests compare them with
// the source's record of fetches.
const std::string kAstra = "http://listings.example/astra.txt";
const std::string kHotBird = "http://listings.example/hotbird.txt";
const std::string kThor = "http://listings.example/thor.txt";

ImportSupport Support() {
    ImportSupport support;
    // ImportChoices::satellites picks these entries by index: 0 is kAstra, 1 is kHotBird, 2 is
    // kThor, and 3 has an empty address. The degree-sign literals are split before E, because E
    // would otherwise be read as one more hex digit of the \xB0 escape.
    support.satList.entries = {{"19.2\xB0"
                                "E",
                                "Astra 1KR/1L/1M/1N", kAstra},
                               {"13\xB0"
                                "E",
                                "Hot Bird 13", kHotBird},
                               {"0.8\xB0W", "Thor", kThor},
                               {"9\xB0"
                                "E",
                                "Eutelsat 9B", ""}};
    // Systems come in the order Free, 0500, 0B00, and languages in the order German, Polish. The
    // bool vectors in the Filters test tick entries of these lists by position.
    support.systems = ReadEncryptionSystems("Free;____;\nViaccess;0500;\nConax;0B00;\n");
    support.languages = ReadChannelLanguages("German;deu\nPolish;pol\n");
    return support;
}

// The default frequency 011778000 is 11778 MHz written in kHz, just as 011781000 later becomes
// Freq 11781.
ListingRow Tv(const std::string& name, const std::string& chid,
              const std::string& khz = "011778000") {
    return kavrelix::test::Service('T', name, chid, khz);
}

ListingRow Radio(const std::string& name, const std::string& chid) {
    return kavrelix::test::Service('R', name, chid);
}

// Each test fills in the source, the support lists, the choices and the list in memory, then go()
// runs one import with a default ImportProgress.
struct ImportCase {
    FakeListingSource source;
    ImportSupport support = Support();
    ImportChoices choices;
    ChannelDatabase current;

    ImportOutcome go() {
        ImportProgress quiet;
        return RunImport(support, choices, current, source, quiet);
    }
};

std::vector<std::string> Names(const ChannelRecordTable& table) {
    std::vector<std::string> names;
    for (const ChannelRecord& c : table)
        names.emplace_back(c.Nazwa.view());
    return names;
}

std::vector<int> Marks(const ChannelRecordTable& table) {
    std::vector<int> marks;
    for (const ChannelRecord& c : table)
        marks.push_back(c.Mark);
    return marks;
}

} // namespace

TEST(ImportRun, NoSatelliteTickedGivesAnEmptyListOrTheTerrestrialEntry) {
    ImportCase run;
    run.current.SatelliteTable.append(SatelliteRecord{});
    // Without appendChannels the satellite already in memory is not carried over, and a type-0
    // result with nothing ticked is empty.
    ImportOutcome empty = run.go();
    ASSERT_TRUE(empty.status.ok());
    EXPECT_TRUE(empty.tables->SatelliteTable.empty());
    EXPECT_EQ(empty.tables->ListReceiverType, 0);

    // A type-1 result starts with the terrestrial entry, named DVB-T, even when no satellite is
    // ticked.
    run.choices.receiverType = 1;
    ImportOutcome terrestrial = run.go();
    ASSERT_EQ(terrestrial.tables->SatelliteTable.count(), 1);
    EXPECT_EQ(terrestrial.tables->SatelliteTable[0].Name.view(), "DVB-T");
    EXPECT_EQ(terrestrial.tables->ListReceiverType, 1);
}

TEST(ImportRun, NewListFromTwoSatellites) {
    ImportCase run;
    run.choices.receiverType = 1;
    run.choices.satellites = {0, 1};
    run.source.listings[kAstra] = Listing({Tv("Das Erste", "28106"), Radio("Bayern 3", "28402")});
    run.source.listings[kHotBird] = Listing({Tv("Rai 1", "3401", "010992000")});
    const ImportOutcome outcome = run.go();
    ASSERT_TRUE(outcome.status.ok());
    const ChannelDatabase& t = *outcome.tables;
    ASSERT_EQ(t.SatelliteTable.count(), 3);
    // Index 0 is the terrestrial entry. Entry 0's name is cut to its first 12 bytes, and positions
    // are written as three digits, a point and one digit: 19.2 becomes 019.2 and 13 becomes 013.0.
    EXPECT_EQ(t.SatelliteTable[1].Name.view(), "Astra 1KR/1L");
    EXPECT_EQ(t.SatelliteTable[1].Position.view(), "019.2");
    EXPECT_EQ(t.SatelliteTable[2].Position.view(), "013.0");
    ASSERT_EQ(t.TransponderTable.count(), 2);
    // The second listing's transponder belongs to the satellite at index 2 and is the table's
    // second transponder, index 1.
    EXPECT_EQ(t.TransponderTable[1].SatelliteIndex, 2);
    EXPECT_EQ(Names(t.TvTable), (std::vector<std::string>{"Das Erste", "Rai 1"}));
    EXPECT_EQ(t.TvTable[1].TransponderIndex, 1);
    EXPECT_EQ(Names(t.RadioTable), (std::vector<std::string>{"Bayern 3"}));
    EXPECT_TRUE(t.referencesAreValid());
    EXPECT_TRUE(outcome.notes.empty());
}

TEST(ImportRun, RepeatsOfATvServiceAreDroppedOnlyWhenAdjacent) {
    ImportCase run;
    run.choices.satellites = {0};
    ListingRow secondAudio = Tv("Das Erste", "28106");
    secondAudio.apid = "0103";
    ListingRow radioTwice = Radio("Bayern 3", "28402");
    run.source.listings[kAstra] =
        Listing({Tv("Das Erste", "28106"), secondAudio, Tv("ZDF", "28006"),
                 Tv("Das Erste", "28106"), radioTwice, radioTwice});
    const ImportOutcome outcome = run.go();
    EXPECT_EQ(Names(outcome.tables->TvTable),
              (std::vector<std::string>{"Das Erste", "ZDF", "Das Erste"}));
    EXPECT_EQ(outcome.tables->RadioTable.count(), 2);
}

TEST(ImportRun, TransponderWithinOneMegahertzIsShared) {
    ImportCase run;
    run.choices.satellites = {0};
    ListingRow otherPolarity = Tv("C", "3", "011779000");
    otherPolarity.polarity = '0';
    // B at 11778 is within 1 MHz of A at 11779 and shares transponder 0. C has the other polarity
    // and gets transponder 1. D at 11781 is 2 MHz from A and gets transponder 2.
    run.source.listings[kAstra] = Listing({Tv("A", "1", "011779000"), Tv("B", "2", "011778000"),
                                           otherPolarity, Tv("D", "4", "011781000")});
    const ImportOutcome outcome = run.go();
    const ChannelRecordTable& tv = outcome.tables->TvTable;
    ASSERT_EQ(tv.count(), 4);
    EXPECT_EQ(tv[0].TransponderIndex, 0);
    EXPECT_EQ(tv[1].TransponderIndex, 0);
    EXPECT_EQ(tv[2].TransponderIndex, 1);
    EXPECT_EQ(tv[3].TransponderIndex, 2);
    EXPECT_EQ(outcome.tables->TransponderTable[2].Freq, 11781);
}

TEST(ImportRun, Filters) {
    ListingRow freePolish = Tv("TVP", "1");
    freePolish.language = "pol";
    ListingRow viaccess = Tv("Canal", "2");
    viaccess.encryption = "0500";
    ListingRow conax = Tv("Conax", "3");
    conax.encryption = "0B00";
    const std::vector<ListingRow> rows = {Tv("ARD", "4"), freePolish, viaccess, conax,
                                          Radio("Radio", "5")};
    struct Case {
        const char* what;
        bool freeToAirOnly;
        std::vector<bool> systems;
        bool allLanguages;
        std::vector<bool> languages;
        bool tv, radio;
        std::vector<std::string> tvNames;
        int radioCount;
    };
    // Rows with no encryption count as free, so free-only keeps the two unencrypted TV rows and
    // the radio row. Ticking only 0500 keeps just that row. Ticking Free and 0B00 keeps the free
    // rows plus the 0B00 row. The Polish case keeps only the row marked pol.
    const std::vector<Case> cases = {
        {"first state", true, {}, true, {}, true, true, {"ARD", "TVP"}, 1},
        {"Viaccess only", false, {false, true, false}, true, {}, true, true, {"Canal"}, 0},
        {"free listed as a system",
         false,
         {true, false, true},
         true,
         {},
         true,
         true,
         {"ARD", "TVP", "Conax"},
         1},
        {"Polish only", true, {}, false, {false, true}, true, true, {"TVP"}, 0},
        {"radio only", true, {}, true, {}, false, true, {}, 1},
        {"TV only", true, {}, true, {}, true, false, {"ARD", "TVP"}, 0},
    };
    for (const Case& c : cases) {
        ImportCase run;
        run.choices.satellites = {0};
        run.source.listings[kAstra] = Listing(rows);
        run.choices.filter = ImportFilter(c.freeToAirOnly, run.support.systems, c.systems,
                                          c.allLanguages, run.support.languages, c.languages);
        run.choices.merge.tv = c.tv;
        run.choices.merge.radio = c.radio;
        const ImportOutcome outcome = run.go();
        EXPECT_EQ(Names(outcome.tables->TvTable), c.tvNames) << c.what;
        EXPECT_EQ(outcome.tables->RadioTable.count(), c.radioCount) << c.what;
    }
}

TEST(ImportRun, AppendReusesASatelliteStoredWithItsDegreeSign) {
    ImportCase run;
    SatelliteRecord astra;
    astra.Name.assign("My Astra");
    // The stored position still ends in a degree sign, yet it matches entry 0's 019.2, so the
    // existing satellite is reused under its own name.
    astra.Position.assign("019.2\xB0");
    run.current.SatelliteTable.append(astra);
    run.choices.appendChannels = true;
    run.choices.satellites = {0};
    run.source.listings[kAstra] = Listing({Tv("ARD", "1")});
    const ImportOutcome outcome = run.go();
    ASSERT_EQ(outcome.tables->SatelliteTable.count(), 1);
    EXPECT_EQ(outcome.tables->SatelliteTable[0].Name.view(), "My Astra");
    EXPECT_EQ(outcome.tables->TransponderTable[0].SatelliteIndex, 0);
}

TEST(ImportRun, APositionOfMoreThanFourDigitsIsOneSatellite) {
    ImportCase run;
    // A position longer than five characters is kept whole, as 100.25. It still matches itself for
    // the second channel, so only one satellite is made.
    run.support.satList.entries[0].position = "100.25\xB0"
                                              "E";
    run.choices.satellites = {0};
    run.source.listings[kAstra] = Listing({Tv("ARD", "1"), Tv("ZDF", "2")});
    const ImportOutcome outcome = run.go();
    ASSERT_EQ(outcome.tables->SatelliteTable.count(), 1);
    EXPECT_EQ(outcome.tables->SatelliteTable[0].Position.view(), "100.25");
}

TEST(ImportRun, UpdateMarksFoundGoneAndNew) {
    // The list in memory: two Astra channels, one Hot Bird channel marked gone
    // by an earlier update.
    ImportCase first;
    first.choices.satellites = {0, 1};
    first.source.listings[kAstra] = Listing({Tv("Kept", "1"), Tv("Gone", "2")});
    first.source.listings[kHotBird] = Listing({Tv("Other", "9", "010992000")});
    ImportOutcome before = first.go();
    // Mark 1 on the third channel records that an earlier update found it gone.
    before.tables->TvTable[2].Mark = 1;

    ImportCase update;
    update.current = *before.tables;
    update.choices.appendChannels = true;
    update.choices.merge.update = true;
    update.choices.satellites = {0};
    ListingRow renamed = Tv("Kept, renamed", "1"); // the name is not compared
    update.source.listings[kAstra] = Listing({renamed, Tv("New", "3")});
    // Channel 1 is found (mark 0) and keeps its stored name. Channel 2 is missing from the listing
    // (mark 1), and channel 3 is appended as new (mark 2). The channel of the unticked entry 1
    // keeps its mark 1.
    const ImportOutcome outcome = update.go();
    EXPECT_EQ(Names(outcome.tables->TvTable),
              (std::vector<std::string>{"Kept", "Gone", "Other", "New"}));
    EXPECT_EQ(Marks(outcome.tables->TvTable), (std::vector<int>{0, 1, 1, 2}));
}

// A listing that names a service twice, the second time with another PCR:
// the update of a list made from it finds every channel again, although the
// channel it repeats is not the table's last any more.
TEST(ImportRun, AnUpdateWithTheSameListingFindsEveryChannelAgain) {
    ListingRow otherPcr = Tv("Das Erste", "28106");
    otherPcr.apid = "0103";
    otherPcr.pcr = "0104";
    const std::vector<ListingRow> astra = {Tv("Das Erste", "28106"), otherPcr, Tv("ZDF", "28006")};
    ImportCase first;
    first.choices.satellites = {0, 1};
    first.source.listings[kAstra] = Listing(astra);
    first.source.listings[kHotBird] = Listing({Tv("Other", "9", "010992000")});
    const ImportOutcome before = first.go();
    // The first import already dropped the adjacent repeat, so the update has to match the
    // listing's repeated row to the existing channel rather than append it.
    ASSERT_EQ(Names(before.tables->TvTable),
              (std::vector<std::string>{"Das Erste", "ZDF", "Other"}));

    ImportCase update;
    update.current = *before.tables;
    update.choices.appendChannels = true;
    update.choices.merge.update = true;
    update.choices.satellites = {0};
    update.source.listings[kAstra] = Listing(astra);
    const ImportOutcome outcome = update.go();
    EXPECT_EQ(Names(outcome.tables->TvTable), Names(before.tables->TvTable));
    EXPECT_EQ(Marks(outcome.tables->TvTable), (std::vector<int>{0, 0, 0}));
}

TEST(ImportRun, LimitsDropChannelsButKeepTranspondersAndSatellites) {
    ImportCase run;
    run.choices.appendChannels = true;
    run.choices.satellites = {0};
    SatelliteRecord satellite;
    satellite.Position.assign("030.0");
    run.current.SatelliteTable.append(satellite);
    run.current.TransponderTable.append(TransponderRecord{});
    // The TV table starts full, so the new TV channel is dropped. The radio channel, a new
    // satellite (030.0 does not match 019.2) and its transponder are still added.
    for (int i = 0; i < ListingMerge::kChannelLimit; ++i)
        run.current.TvTable.append(ChannelRecord{});
    run.source.listings[kAstra] = Listing({Tv("ARD", "1"), Radio("Radio", "2")});
    const ImportOutcome outcome = run.go();
    EXPECT_EQ(outcome.tables->TvTable.count(), ListingMerge::kChannelLimit);
    EXPECT_EQ(outcome.tables->RadioTable.count(), 1);
    EXPECT_EQ(outcome.tables->SatelliteTable.count(), 2);
    EXPECT_EQ(outcome.tables->TransponderTable.count(), 2);
}

TEST(ImportRun, TheTwoHundredAndFiftySixthSatelliteIsNotAdded) {
    ImportCase run;
    run.choices.appendChannels = true;
    run.choices.satellites = {0, 1};
    for (int i = 0; i < SatelliteRecordTable::kCapacity - 1; ++i) {
        SatelliteRecord satellite;
        // Positions are 1 followed by the last two digits of 100 + i, so they run from 100.0 to
        // 199.0, and none matches 019.2 or 013.0. Entry 0 takes the last free slot; entry 1 and
        // its channel are left out with one note.
        satellite.Position.assign("1" + std::to_string(100 + i).substr(1) + ".0");
        run.current.SatelliteTable.append(satellite);
    }
    run.source.listings[kAstra] = Listing({Tv("ARD", "1")});
    run.source.listings[kHotBird] = Listing({Tv("Rai", "2")});
    const ImportOutcome outcome = run.go();
    EXPECT_EQ(outcome.tables->SatelliteTable.count(), SatelliteRecordTable::kCapacity);
    EXPECT_EQ(Names(outcome.tables->TvTable), (std::vector<std::string>{"ARD"}));
    ASSERT_EQ(outcome.notes.size(), 1u);
    EXPECT_EQ(outcome.notes[0].key, TextKey::ListingSatelliteLimit);
}

TEST(ImportRun, BrokenRecordsAndEntriesWithoutAddressAreSkippedWithANote) {
    ImportCase run;
    run.choices.satellites = {0, 3};
    // A channel ID of x cannot be read, so that row is skipped and noted. Entry 3 has no address,
    // is never fetched, and gets its own note after the first.
    ListingRow broken = Tv("Broken", "x");
    run.source.listings[kAstra] = Listing({Tv("ARD", "1"), broken, Tv("ZDF", "2")});
    const ImportOutcome outcome = run.go();
    ASSERT_TRUE(outcome.status.ok());
    EXPECT_EQ(Names(outcome.tables->TvTable), (std::vector<std::string>{"ARD", "ZDF"}));
    EXPECT_EQ(run.source.fetched, std::vector<std::string>{kAstra});
    ASSERT_EQ(outcome.notes.size(), 2u);
    EXPECT_EQ(outcome.notes[0].key, TextKey::ListingRecordsSkipped);
    EXPECT_EQ(outcome.notes[1].key, TextKey::ListingNoAddress);
}

TEST(ImportRun, AFailedDownloadHandsNothingOver) {
    ImportCase run;
    run.choices.satellites = {0, 1, 2};
    run.source.listings[kAstra] = Listing({Tv("ARD", "1")});
    run.source.listings[kHotBird] = Listing({Tv("Rai", "2")});
    // Entries 0 and 1 are served, but the source has no listing for kThor. The run fails as a
    // whole, returns no tables, and its message names the address and 404.
    const ImportOutcome outcome = run.go();
    EXPECT_FALSE(outcome.status.ok());
    EXPECT_EQ(outcome.tables, nullptr);
    const std::string text = outcome.status.message();
    EXPECT_NE(text.find(kThor), std::string::npos) << text;
    EXPECT_NE(text.find("404"), std::string::npos) << text;
}

// The user's stop ends the run as it is, without an address to blame.
TEST(ImportRun, ACancelledFetchEndsTheRunWithNothingHandedOver) {
    ImportCase run;
    run.choices.satellites = {0, 1};
    run.source.listings[kAstra] = Listing({Tv("ARD", "1")});
    // The source is cancelled before the run starts. One fetch is still recorded, and the status
    // carries ImportCancelled instead of a download failure.
    run.source.cancel();
    const ImportOutcome outcome = run.go();
    EXPECT_EQ(outcome.status.failure().key, TextKey::ImportCancelled);
    EXPECT_EQ(outcome.status.message(), "Cancelled");
    EXPECT_EQ(outcome.tables, nullptr);
    EXPECT_EQ(run.source.fetched.size(), 1u);
}

TEST(ImportRun, ProgressBar) {
    // Each satellite takes 100 places on the bar: satellite 1 with 50 of 200 gives 100 + 25 = 125.
    // A share of 12.5 rounds half to even, to 12, and a total of 0 gives no position.
    EXPECT_EQ(DownloadBarPosition(50, 200, 1), 125);
    EXPECT_EQ(DownloadBarPosition(1, 8, 0), 12); // 12.5 to the even neighbour
    EXPECT_EQ(DownloadBarPosition(200, 200, 2), 300);
    EXPECT_EQ(DownloadBarPosition(50, 0, 1), std::nullopt);

    struct Recorder : ImportProgress {
        std::vector<std::string> lines;
        std::vector<int> ranges, positions;
        void satelliteStarted(const std::string& line) override { lines.push_back(line); }
        void barRange(int maximum) override { ranges.push_back(maximum); }
        void barPosition(int position) override { positions.push_back(position); }
    } recorder;
    ImportCase run;
    run.choices.satellites = {0, 1, 2};
    run.source.listings = {{kAstra, {}}, {kHotBird, {}}, {kThor, {}}};
    // The positions show each fetch reporting {0, 0}, which has no total and moves nothing, then
    // {50, 200}, which gives 25 within that satellite's 100: hence 25, 125 and 225. The range 300
    // is three satellites × 100 and is set once per satellite.
    run.source.reports = {{0, 0}, {50, 200}};
    RunImport(run.support, run.choices, run.current, run.source, recorder);
    EXPECT_EQ(recorder.ranges, (std::vector<int>{300, 300, 300}));
    EXPECT_EQ(recorder.positions, (std::vector<int>{25, 125, 225}));
    // The satellite line pads 13.0 to five characters and puts two spaces before the name. The
    // literal is split so that E is not read into the \xB0 escape.
    EXPECT_EQ(recorder.lines.at(1), " 13.0\xB0"
                                    "E  Hot Bird 13");
}
