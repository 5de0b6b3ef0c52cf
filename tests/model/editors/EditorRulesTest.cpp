/*
 * Checks the rules the list editors keep between text boxes and stored records: how box text
 * becomes a number or a satellite position, what ChannelEditor, TransponderEditor and
 * SatelliteEditor store or refuse on apply, and how AssignToLists changes favourite groups. Each
 * test builds a fresh sample database through Sample, edits it through one editor and compares the
 * stored record with a copy taken before, so a refusal is shown to leave the record exactly as it
 * was. Under receiver type 1 satellite entry 0 is a terrestrial entry that cannot be edited; under
 * type 0 entry 0 can be edited.
 */
#include "ListFixtures.h"
#include "model/editors/BoxText.h"
#include "model/editors/ChannelEditor.h"
#include "model/editors/ListAssignment.h"
#include "model/editors/SatelliteEditor.h"
#include "model/editors/TransponderEditor.h"

#include <gtest/gtest.h>
#include <memory>

namespace kavrelix {
namespace {

// Builds a new sample list for the given receiver type; the four fixed counts go to
// fixtures::FillSampleList unchanged, and the row, transponder and satellite indices used below
// rely on the layout it produces.
std::unique_ptr<ChannelDatabase> Sample(std::uint8_t receiverType) {
    auto db = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*db, {4, 12, 10, 6, receiverType});
    return db;
}

TEST(BoxText, NumberBoxesTakeDigitsUpTo32Bits) {
    // An empty box reads as 0 and leading zeros are dropped; a sign is taken only in front and a
    // space not at all; 2147483648 is one past the int32 maximum and is refused. The minimum is
    // written as -2147483647 - 1 because the literal 2147483648 does not fit an int, so negating
    // it would not give an int32 constant.
    const struct {
        const char* text;
        std::optional<std::int32_t> number;
    } cases[] = {
        {"", 0},
        {"0", 0},
        {"007", 7},
        {"000", 0},
        {"8191", 8191},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"12a", std::nullopt},
        // A stored negative number comes back from its box.
        {"-5", -5},
        {"-2147483648", -2147483647 - 1},
        {"-", std::nullopt},
        {"5-", std::nullopt},
        {" 5", std::nullopt},
    };
    // Each text is checked twice: BoxNumber gives the value, and CheckBoxNumber must accept
    // exactly the texts that have one.
    for (const auto& c : cases) {
        EXPECT_EQ(BoxNumber(c.text), c.number) << c.text;
        EXPECT_EQ(CheckBoxNumber(c.text).ok(), c.number.has_value()) << c.text;
    }
    // The refusal message quotes the typed text as it stands, in single quotes.
    EXPECT_EQ(CheckBoxNumber("2147483648").message(), "'2147483648' is not a valid integer value.");
}

TEST(BoxText, APositionIsRoundedToTenthsHalvesToEven) {
    // Rounding works on the value held to four decimals: 19.24999 becomes 19.2500, an exact half,
    // and goes to the even 19.2, while 19.2501 goes up to 19.3. Other halves do the same: 13.05
    // gives 13.0, 13.15 gives 13.2, 123.45 gives 123.4. Results are padded to three whole digits
    // and one decimal, so 5 shows as 005.0, while 1234.5 keeps all four digits. A comma works as
    // the decimal point; a lone point, two separators, an exponent and a sign are refused. A
    // trailing \xB0 byte is stripped, and on its own reads as empty.
    const struct {
        const char* typed;
        std::optional<std::string> shown;
    } cases[] = {
        {"13,05", "013.0"},
        {"13.15", "013.2"},
        {"0,75", "000.8"},
        {"5", "005.0"},
        {"19.2", "019.2"},
        {"19.25", "019.2"},
        {"19.35", "019.4"},
        {"123.45", "123.4"},
        {"", "000.0"},
        {"0.05", "000.0"},
        {"0.15", "000.2"},
        {"1234.5", "1234.5"},
        // The number keeps four decimals before it is rounded to tenths.
        {"19.24999", "019.2"},
        {"19.250001", "019.2"},
        {"19.2501", "019.3"},
        {"19.24995", "019.2"},
        {"7.", "007.0"},
        {".5", "000.5"},
        // Written by the program itself after a list-file load.
        {"019.2\xB0", "019.2"},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,2,3", std::nullopt},
        {"19.2E", std::nullopt},
        {"-5", std::nullopt},
        {"\xB0", "000.0"},
    };
    // NormalisedPosition returns nothing for a refused text and the padded string otherwise.
    for (const auto& c : cases)
        EXPECT_EQ(NormalisedPosition(c.typed), c.shown) << c.typed;
}

TEST(ChannelEditor, BoxesStoreWhatTheRulesAllow) {
    const auto db = Sample(0);
    // A TV channel reports a video PID box.
    ChannelEditor tv(*db, ChannelList::Tv, 3);
    EXPECT_TRUE(tv.hasVideoPid());
    // Names keep 12 characters, so the stored text stops after "A name that ".
    tv.setName("A name that is too long");
    EXPECT_EQ(tv.edited().Nazwa.view(), "A name that ");
    // An empty box stores 0, the value BoxNumber reads from it.
    EXPECT_TRUE(tv.setNumber(ChannelNumberBox::APID, ""));
    EXPECT_EQ(tv.number(ChannelNumberBox::APID), 0);
    EXPECT_TRUE(tv.setNumber(ChannelNumberBox::ChID, "007"));
    EXPECT_EQ(tv.number(ChannelNumberBox::ChID), 7);
    // 4294967296 is past int32, so setNumber fails and the TXT value read here stays in the edit.
    const std::int32_t before = tv.number(ChannelNumberBox::TXT);
    EXPECT_FALSE(tv.setNumber(ChannelNumberBox::TXT, "4294967296"));
    EXPECT_EQ(tv.number(ChannelNumberBox::TXT), before);
    // setFlag addresses the record field by member pointer and stores true as 1.
    tv.setFlag(&ChannelRecord::Kids, true);
    EXPECT_EQ(tv.edited().Kids, 1);

    // A radio channel's video PID is never stored.
    ChannelEditor radio(*db, ChannelList::Radio, 2);
    EXPECT_FALSE(radio.hasVideoPid());
    // The refusal is a Status carrying its message, and the edited VPID still equals the table's.
    const Status refused = radio.setNumber(ChannelNumberBox::VPID, "100");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.message(), "A radio channel has no video PID.");
    EXPECT_EQ(radio.edited().VPID, db->RadioTable[2].VPID);
}

TEST(ChannelEditor, AnotherSatelliteWithoutAChoiceKeepsTheTransponder) {
    auto db = Sample(0);
    // TV 5 is on transponder 6, the second of satellite 2.
    ChannelEditor editor(*db, ChannelList::Tv, 5);
    // Indices here are 0-based: satellite() 1 and transponder 5 are the satellite 2 and
    // transponder 6 of the comment above.
    EXPECT_EQ(editor.satellite(), 1);
    EXPECT_EQ(editor.chosenTransponder(), 5);
    // Here satellite 1 offers transponders 1, 5, 9 and satellite 2 offers 2, 6, 10, each a step of
    // 4 apart.
    EXPECT_EQ(editor.transpondersOffered(*db), (std::vector<int>{1, 5, 9}));

    // chooseSatellite clears the transponder choice.
    editor.chooseSatellite(2);
    EXPECT_EQ(editor.chosenTransponder(), std::nullopt);
    EXPECT_EQ(editor.transpondersOffered(*db), (std::vector<int>{2, 6, 10}));
    const ChannelRecord before = db->TvTable[5];
    // With no transponder chosen apply still succeeds but writes a record equal to the one before,
    // so the channel stays on transponder 5.
    ASSERT_TRUE(editor.apply(*db));
    EXPECT_EQ(db->TvTable[5], before);

    // Once 6 is chosen, TransponderIndex is the only field that changes.
    editor.chooseTransponder(6);
    ASSERT_TRUE(editor.apply(*db));
    ChannelRecord expected = before;
    expected.TransponderIndex = 6;
    EXPECT_EQ(db->TvTable[5], expected);
}

TEST(ChannelEditor, ApplyRefusesARowOrTransponderTheListNoLongerHas) {
    auto db = Sample(0);
    ChannelEditor editor(*db, ChannelList::Radio, 5);
    // Apply checks both indices again against the database it is given and reports them 1-based:
    // transponder 11 shows as 12, row 5 as 6.
    editor.chooseTransponder(11);
    db->TransponderTable.clearToZero();
    EXPECT_EQ(editor.apply(*db).message(), "There is no transponder 12 in the list.");
    // With both the transponder and the row gone the missing channel is reported, so the row is
    // checked before the transponder.
    db->RadioTable.clearToZero();
    EXPECT_EQ(editor.apply(*db).message(), "There is no channel 6 in the list.");
}

TEST(TransponderEditor, TheSymbolRateChoosesTheForm) {
    auto db = Sample(1);
    // Items 0, 4 and 8 hold SR 0, 1 and 2, each a bandwidth entry of the terrestrial form. Item 1,
    // given SR 999 here, still opens in the terrestrial form but with no bandwidth entry, and item
    // 2 opens as a satellite transponder.
    db->TransponderTable[1].SR = 999;
    const struct {
        int item;
        TransponderForm form;
        std::optional<int> bandwidth;
    } cases[] = {
        {0, TransponderForm::Terrestrial, 0}, // SR 0: 6 MHz
        {4, TransponderForm::Terrestrial, 1}, // SR 1
        {8, TransponderForm::Terrestrial, 2}, // SR 2: 8 MHz
        {1, TransponderForm::Terrestrial, std::nullopt},
        {2, TransponderForm::Satellite, std::nullopt},
    };
    for (const auto& c : cases) {
        const TransponderEditor editor(*db, c.item);
        EXPECT_EQ(editor.form, c.form) << c.item;
        EXPECT_EQ(editor.bandwidthEntry, c.bandwidth) << c.item;
    }
}

TEST(TransponderEditor, ChoosingASatelliteAdjustsTheBoxes) {
    auto db = Sample(1);
    TransponderEditor editor(*db, 2); // on satellite 3, SR 27500
    // A frequency typed before the switch shows what the satellite form later does with it.
    editor.frequency = "13000";
    // On the terrestrial entry the form switches, bandwidth entry 1 is selected and the
    // symbol-rate box shows it as "1".
    ASSERT_TRUE(editor.chooseSatellite(*db, 0)); // the terrestrial entry
    EXPECT_EQ(editor.form, TransponderForm::Terrestrial);
    EXPECT_EQ(editor.bandwidthEntry, 1);
    EXPECT_EQ(editor.symbolRate, "1");
    // Back on a real satellite the transponder's rate 27500 returns, and the typed 13000 is shown
    // as 12750.
    ASSERT_TRUE(editor.chooseSatellite(*db, 1));
    EXPECT_EQ(editor.form, TransponderForm::Satellite);
    EXPECT_EQ(editor.symbolRate, "27500");
    EXPECT_EQ(editor.frequency, "12750");

    // An empty symbol rate is named and the frequency is left alone.
    editor.symbolRate.clear();
    editor.frequency = "13000";
    // chooseSatellite still records satellite 2, but it reports the empty rate and leaves the
    // frequency box alone.
    EXPECT_FALSE(editor.chooseSatellite(*db, 2));
    EXPECT_EQ(editor.satellite, 2);
    EXPECT_EQ(editor.frequency, "13000");
}

TEST(TransponderEditor, ApplyStoresTheBoxesOrNothing) {
    auto db = Sample(1);
    // FEC code 4 matches no entry, so fecEntry starts empty and apply keeps the stored code as it
    // is.
    db->TransponderTable[3].FEC = 4; // a code without an entry
    TransponderEditor editor(*db, 3);
    EXPECT_EQ(editor.fecEntry, std::nullopt);
    ASSERT_TRUE(editor.chooseSatellite(*db, 0));
    // Bandwidth entry 2 is stored as SR 2, and horizontal polarity as 1.
    editor.chooseBandwidth(2);
    editor.horizontal = true;
    ASSERT_TRUE(editor.apply(*db));
    const TransponderRecord& stored = db->TransponderTable[3];
    EXPECT_EQ(stored.SatelliteIndex, 0);
    EXPECT_EQ(stored.SR, 2);
    EXPECT_EQ(stored.Polarity, 1);
    EXPECT_EQ(stored.FEC, 4);

    // Entry 4 is stored as code 5, one above the entry index.
    editor.fecEntry = 4; // "5/6"
    editor.frequency.clear();
    const TransponderRecord before = stored;
    // unconvertible names the empty frequency box; while any box cannot be converted, apply stores
    // none of them.
    EXPECT_EQ(editor.unconvertible(), TransponderBox::Frequency);
    EXPECT_FALSE(editor.apply(*db));
    EXPECT_EQ(db->TransponderTable[3], before);
    editor.frequency = "11778";
    ASSERT_TRUE(editor.apply(*db));
    EXPECT_EQ(db->TransponderTable[3].FEC, 5);
    EXPECT_EQ(db->TransponderTable[3].Freq, 11778);
}

// A symbol rate of 0 to 2 is a terrestrial bandwidth to the receiver: on a
// real satellite it is refused, naming the box, and nothing changes.
TEST(TransponderEditor, ASymbolRateBelow3IsRefusedOnARealSatellite) {
    const struct {
        int satellite;
        const char* rate;
        bool stored;
    } cases[] = {{1, "0", false},    {1, "2", false}, {1, "3", true},
                 {1, "27500", true}, {0, "0", true},  {0, "2", true}};
    // Each case starts from a fresh database and compares the transponder table with a copy of the
    // whole list taken before the edit.
    for (const auto& c : cases) {
        auto db = Sample(1);
        ASSERT_TRUE(IsRealSatellite(db->SatelliteTable[1]));
        ASSERT_FALSE(IsRealSatellite(db->SatelliteTable[0]));
        const ChannelDatabase before = *db;
        TransponderEditor editor(*db, 3);
        // Satellite 0 is the terrestrial entry, where 0 to 2 are still allowed as bandwidth codes;
        // satellite 1 is real, where the rate must be 3 or more.
        editor.satellite = c.satellite;
        editor.symbolRate = c.rate;
        // refusal names the box and the message without storing anything, and apply must agree
        // with it case by case.
        const std::optional<TransponderRefusal> refused = editor.refusal(*db);
        EXPECT_EQ(refused.has_value(), !c.stored) << c.satellite << " " << c.rate;
        EXPECT_EQ(editor.apply(*db).ok(), c.stored) << c.satellite << " " << c.rate;
        if (c.stored)
            continue;
        EXPECT_EQ(refused->box, TransponderBox::SymbolRate);
        EXPECT_EQ(
            Status::Failure(refused->message).message(),
            std::string("A satellite's transponder needs a symbol rate of at least 3, not \"") +
                c.rate + "\".");
        EXPECT_EQ(db->TransponderTable, before.TransponderTable);
    }
}

TEST(SatelliteEditor, TheTerrestrialEntryIsNeverEdited) {
    const auto st = Sample(1);
    // Entry 0 is refused only on a type 1 list; entry 4 is not editable either, while entry 0 of a
    // type 0 list is.
    EXPECT_FALSE(SatelliteEditor::Edits(*st, 0));
    EXPECT_EQ(SatelliteEditor::Refusal(*st, 0).message(),
              "The terrestrial entry of a KR 411 ST list cannot be edited.");
    EXPECT_TRUE(SatelliteEditor::Edits(*st, 1));
    EXPECT_FALSE(SatelliteEditor::Edits(*st, 4));
    EXPECT_TRUE(SatelliteEditor::Edits(*Sample(0), 0));
}

TEST(SatelliteEditor, BoxesAreLeftAndStoredAsTheRulesSay) {
    auto db = Sample(0);
    // The suffix stays in the box as stored until the box is left.
    db->SatelliteTable[2].Position.assign("019.2\xB0");
    SatelliteEditor editor(*db, 2);
    EXPECT_EQ(editor.position, "019.2\xB0");
    // Leaving the box replaces the text with its normalised form.
    ASSERT_TRUE(editor.leavePosition());
    EXPECT_EQ(editor.position, "019.2");
    editor.position = "1.2.3";
    // A refused text stays in the box exactly as typed.
    EXPECT_EQ(editor.leavePosition().message(), "'1.2.3' is not a valid number.");
    EXPECT_EQ(editor.position, "1.2.3");
    // 123.45 is accepted here and is stored as 123.4 at apply.
    editor.position = "123.45";
    ASSERT_TRUE(editor.leavePosition());

    editor.name = "Thirteen chars";
    editor.west = true;
    editor.lnb1.clear();
    // Leaving an empty number box fills in 0.
    SatelliteEditor::LeaveNumberBox(editor.lnb1);
    EXPECT_EQ(editor.lnb1, "0");
    editor.lnb2.clear(); // Enter pressed before the box was left
    const SatelliteRecord before = db->SatelliteTable[2];
    // lnb2 was never left, so it stays empty and cannot be converted, and apply refuses the whole
    // edit.
    EXPECT_EQ(editor.unconvertible(), SatelliteBox::Lnb2);
    EXPECT_FALSE(editor.apply(*db));
    EXPECT_EQ(db->SatelliteTable[2], before);

    editor.lnb2 = "0";
    editor.codes[2] = 4; // DiSEqC D
    ASSERT_TRUE(editor.apply(*db));
    // Apply stores the name cut to 12 characters, the normalised position, west as 1 and the
    // chosen code; LNBType, which no box set here, keeps its value.
    const SatelliteRecord& stored = db->SatelliteTable[2];
    EXPECT_EQ(stored.Name.view(), "Thirteen cha");
    EXPECT_EQ(stored.Position.view(), "123.4");
    EXPECT_EQ(stored.West, 1);
    EXPECT_EQ(stored.LNB1, 0);
    EXPECT_EQ(stored.LNB2, 0);
    EXPECT_EQ(stored.DiSEqC, 4);
    EXPECT_EQ(stored.LNBType, before.LNBType);
}

// No receiver holds a position past 180.0, and a record cannot show one: it
// is refused when the box is left and at "OK", with the range, and nothing
// changes.
TEST(SatelliteEditor, APositionPast180IsRefused) {
    const struct {
        const char* typed;
        const char* stored; // nothing when refused
    } cases[] = {{"180", "180.0"},     {"180.05", "180.0"}, {"180.06", nullptr}, {"360", nullptr},
                 {"1234.56", nullptr}, {"99999", nullptr},  {"0", "000.0"},      {"5,25", "005.2"}};
    // 180.05 rounds half to even down to 180.0 and is accepted; 180.06 rounds to 180.1 and is
    // refused both on leaving the box and on apply.
    for (const auto& c : cases) {
        auto db = Sample(0);
        const SatelliteRecord before = db->SatelliteTable[2];
        SatelliteEditor editor(*db, 2);
        editor.position = c.typed;
        const Status left = editor.leavePosition();
        // apply is still called after a refused leave, to show that it makes its own range check.
        const Status applied = editor.apply(*db);
        EXPECT_EQ(left.ok(), c.stored != nullptr) << c.typed;
        EXPECT_EQ(applied.ok(), c.stored != nullptr) << c.typed;
        if (c.stored) {
            EXPECT_EQ(db->SatelliteTable[2].Position.view(), c.stored) << c.typed;
            continue;
        }
        EXPECT_EQ(editor.position, c.typed);
        EXPECT_EQ(applied.message(), std::string("The satellite position \"") + c.typed +
                                         "\" is outside the range 0.0 to 180.0 degrees.");
        EXPECT_EQ(db->SatelliteTable[2], before) << c.typed;
    }
}

TEST(SatelliteEditor, TellsTheReceiversPlaceholderNameApart) {
    // Only the exact text matches: no extra characters, no leading space, and case counts.
    EXPECT_TRUE(SatelliteEditor::IsPlaceholderName("New Satno a"));
    for (const char* name : {"New Satno a1", " New Satno a", "NEW SATNO A", "New Satno", ""})
        EXPECT_FALSE(SatelliteEditor::IsPlaceholderName(name)) << name;
}

TEST(ListAssignment, OnlyTheChosenGroupsOfTheSelectedChannelsChange) {
    auto db = Sample(0);
    const auto before = std::make_unique<ChannelDatabase>(*db);
    // Slot 0 sets FAV and slot 3 clears Sports; slots left value-initialised change nothing.
    FavouriteAssignments assignments{};
    assignments[0] = Assignment::Add;    // FAV
    assignments[3] = Assignment::Remove; // Sport
    ASSERT_TRUE(AssignToLists(*db, ChannelList::Tv, {1, 2, 7}, assignments));
    // Every TV row is compared: the selected rows differ only in FAV and Sports, and the others
    // not at all.
    for (int i = 0; i < db->TvTable.count(); ++i) {
        ChannelRecord expected = before->TvTable[i];
        if (i == 1 || i == 2 || i == 7) {
            expected.FAV = 1;
            expected.Sports = 0;
        }
        EXPECT_EQ(db->TvTable[i], expected) << i;
    }
    // An assignment on the TV list leaves the radio list untouched.
    EXPECT_EQ(db->RadioTable, before->RadioTable);
    EXPECT_FALSE(AssignToLists(*db, ChannelList::Radio, {6}, assignments));
}

} // namespace
} // namespace kavrelix
