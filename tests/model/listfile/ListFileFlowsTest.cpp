/*
 * Tests the open, load, save, save-as and discard-confirmation flows of ListFileFlows, which tie a
 * ListDocument to the user's answers and to a file store. The tests queue scripted answers in
 * FakePrompts before calling a flow. They then check what was asked or shown as an error, the
 * document's tables, name and changed flag, and the bytes left on disk. The first fixture works on
 * a real DiskFileStore inside a TempDir. The fault fixture uses an in-memory FakeFileStore that
 * can fail writes or report another owner. RecordingObserver captures what views are told, and
 * LargestListFile builds the maximal well-formed file for the size-limit test.
 */
#include "model/listfile/ListFileFlows.h"

#include "ChildProcess.h"
#include "FakeFileStore.h"
#include "FakePrompts.h"
#include "ListFixtures.h"
#include "TempDir.h"
#include "model/listfile/ListFileCodec.h"
#include "model/tables/LittleEndian.h"
#include "model/texts/TextKey.h"
#include "platform/DiskFileStore.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <span>
#include <string_view>
#include <sys/resource.h>

namespace kavrelix {
namespace {

using testing::FakeFileStore;
using testing::FakePrompts;
using testing::TempDir;
using Answer = UserPrompts::Answer;
using SaveResult = ListFileFlows::SaveResult;

// What the document told its views.
class RecordingObserver : public ListDocumentObserver {
public:
    // Registers itself on construction and unregisters in the destructor. A test-local observer is
    // therefore destroyed before the fixture's document it refers to, and it sees only
    // notifications sent after its creation.
    explicit RecordingObserver(const ListDocument& document) : document_(document) {
        document_.addObserver(*this);
    }
    ~RecordingObserver() override { document_.removeObserver(*this); }

    std::vector<std::string> shownNames;
    int loadedLists = 0;
    // Reads the name at notification time, so the recorded value is the name after the change, not
    // the one before.
    void fileNameChanged() override { shownNames.push_back(document_.ListFileName()); }
    void listReplaced() override { ++loadedLists; }

private:
    const ListDocument& document_;
};

// The read is capped at 1 << 24 = 16777216 bytes. A failed read fails the test but still returns
// whatever the vector holds.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(DiskFileStore().read(path, 1 << 24, bytes));
    return bytes;
}

// Writes straight to the file outside the store under test, so tests can plant truncated, noisy or
// oversized files that the flows' own writer would not produce. The default ofstream mode
// truncates an existing file.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

// A list file with every table full and every string 255 characters long,
// numbers padded with zeros: the largest file that is well formed.
std::vector<std::uint8_t> LargestListFile() {
    std::vector<std::uint8_t> file;
    // Each string is a length byte of 255 followed by 255 bytes: fill characters padded on the
    // left of `end`. For example, string('0', "9750") writes 255, then 251 '0' bytes, then "9750",
    // which is 256 bytes in all.
    const auto string = [&file](char fill, std::string_view end = {}) {
        file.push_back(255);
        file.insert(file.end(), 255 - end.size(), static_cast<std::uint8_t>(fill));
        file.insert(file.end(), end.begin(), end.end());
    };
    // Numbers are stored as text strings, zero-padded to full length so they take the maximum room
    // and still read as their value.
    const auto number = [&string](int value) { string('0', std::to_string(value)); };
    // Grows the vector by four bytes and writes the value into them in little-endian order.
    const auto integer = [&file](std::int32_t value) {
        file.resize(file.size() + 4);
        WriteInt32LE(&file[file.size() - 4], value);
    };
    // Filler between fields. The file loads successfully with these non-zero bytes in place, and
    // their count is part of the maximum size.
    const auto gap = [&file](std::size_t count) { file.insert(file.end(), count, 0xEE); };

    // Three header strings open the file.
    for (const char header : {'F', 'V', 'N'})
        string(header);
    // Each table starts with its record count, set here to the table's capacity.
    integer(SatelliteRecordTable::kCapacity);
    for (int i = 0; i < SatelliteRecordTable::kCapacity; ++i) {
        integer(0); // West
        string('P');
        string('S');
        for (int code = 0; code < 5; ++code)
            integer(1);
        number(9750);
        number(10600);
    }
    integer(TransponderRecordTable::kCapacity);
    for (int i = 0; i < TransponderRecordTable::kCapacity; ++i) {
        // Taking the index modulo the satellite capacity keeps every reference pointing at a
        // satellite that exists in the file.
        integer(i % SatelliteRecordTable::kCapacity);
        number(3);
        number(11778);
        number(1);
        number(27500);
    }
    // The same channel layout is written twice, first for the TV table and then for the radio
    // table, with the letter as the fill of one string.
    for (const char letter : {'T', 'R'}) {
        integer(ChannelRecordTable::kCapacity);
        for (int i = 0; i < ChannelRecordTable::kCapacity; ++i) {
            // One integer per entry of kChannelFlagMembers, so the record length follows that
            // list.
            for (std::size_t flag = 0; flag < kChannelFlagMembers.size(); ++flag)
                integer(1);
            integer(i % SatelliteRecordTable::kCapacity);
            integer(i);
            number(102); // APID
            gap(1);
            string('C');
            string(letter);
            gap(8);
            number(3); // PRC
            gap(4);
            number(0); // TXT
            gap(3);
            number(101); // VPID
            // Setting ChID to i lets the test confirm that the last radio record, at index 3999,
            // was read from the final bytes of the file.
            number(i);   // ChID
        }
    }
    return file;
}

// The flows member is declared after document, prompts and disk, and members are constructed in
// declaration order. This guarantees the references it receives are to constructed objects.
class ListFileFlowsTest : public ::testing::Test {
protected:
    TempDir dir;
    ListDocument document;
    FakePrompts prompts;
    DiskFileStore disk;
    ListFileFlows flows{document, prompts, disk};

    const ChannelDatabase& tables() const { return document.tables(); }

    // A list of that shape in memory, named and changed as given.
    void Start(const fixtures::ListShape& shape, const std::string& fileName = "",
               bool changed = false) {
        // Goes through replaceList, the same entry point a load uses. The changed flag lets a test
        // start with unsaved edits without editing anything.
        auto list = std::make_unique<ChannelDatabase>();
        fixtures::FillSampleList(*list, shape);
        document.replaceList(std::move(list), fileName, changed);
    }

    // A list on disk different from the one in memory.
    std::string WriteOtherList(const std::string& name) {
        auto other = std::make_unique<ChannelDatabase>();
        // This shape gives counts the tests compare against after an open: 2 satellites, 5 radio
        // channels and receiver type 1.
        fixtures::FillSampleList(*other, {2, 3, 4, 5, 1});
        const std::string path = dir.file(name);
        WriteBytes(path, EncodeListFile(*other));
        return path;
    }
};

TEST_F(ListFileFlowsTest, OpenReplacesTheListAndNamesIt) {
    // The list starts unchanged, so opening asks no save question. The observer is created after
    // Start, so it counts only the open's notifications: one list replacement and one name change.
    Start({1, 1, 1, 0});
    const RecordingObserver view(document);
    const std::string path = WriteOtherList("other.cch");
    prompts.openFileAnswers.push_back(path);

    ASSERT_TRUE(flows.OpenListFile());
    EXPECT_TRUE(prompts.questions.empty()); // nothing unsaved, so no prompt
    EXPECT_EQ(tables().SatelliteTable.count(), 2);
    EXPECT_EQ(tables().RadioTable.count(), 5);
    EXPECT_EQ(tables().ListReceiverType, 1);
    EXPECT_EQ(document.ListFileName(), path);
    EXPECT_FALSE(document.ListChanged());
    EXPECT_EQ(view.shownNames, std::vector<std::string>{path});
    EXPECT_EQ(view.loadedLists, 1);
}

TEST_F(ListFileFlowsTest, AFileThatIsNoListIsNamedAsSuchBeforeTheDetail) {
    const std::string good = WriteOtherList("good.cch");
    auto cut = FileBytes(good);
    // Dropping three bytes cuts into the last record. Radio channels are written last, so the
    // expected detail names a radio channel.
    cut.resize(cut.size() - 3);
    WriteBytes(dir.file("cut.cch"), cut);
    std::vector<std::uint8_t> noise(600);
    // A fixed byte pattern (11, 48, 85, … from i*37+11, truncated to 8 bits) that is not a list
    // file.
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<std::uint8_t>(i * 37 + 11);
    WriteBytes(dir.file("noise.cch"), noise);
    const struct {
        std::string path;
        std::string first;
        std::string detail;
    } cases[] = {
        {dir.file("noise.cch"),
         "The file \"" + dir.file("noise.cch") + "\" is not a Kavrelix list file. ", "The file "},
        {dir.file("cut.cch"), "The list file \"" + dir.file("cut.cch") + "\" cannot be opened. ",
         "The file ends too early: it is cut off inside radio channel"},
    };
    for (const auto& c : cases) {
        const Status loaded = flows.LoadListFile(c.path);
        ASSERT_FALSE(loaded) << c.path;
        // The message must begin with the sentence that classifies the failure. The search for the
        // detail starts after that sentence, so the detail must follow it.
        EXPECT_EQ(loaded.message().substr(0, c.first.size()), c.first) << loaded.message();
        EXPECT_NE(loaded.message().find(c.detail, c.first.size()), std::string::npos)
            << loaded.message();
    }
}

TEST_F(ListFileFlowsTest, TheLargestWellFormedListLoadsAndOneByteMoreIsRefused) {
    std::vector<std::uint8_t> file = LargestListFile();
    // The reader takes every byte of it: without the last it ends too early.
    auto scratch = std::make_unique<ChannelDatabase>();
    // Decoding all but the last byte fails, so the file has no slack at its end. Together with the
    // next check, this makes the file exactly the maximum size.
    EXPECT_FALSE(DecodeListFile(std::span(file).first(file.size() - 1), *scratch));
    EXPECT_EQ(file.size(), kMaxListFileSize);

    WriteBytes(dir.file("largest.cch"), file);
    const Status loaded = flows.LoadListFile(dir.file("largest.cch"));
    ASSERT_TRUE(loaded) << loaded.message();
    EXPECT_EQ(tables().SatelliteTable.count(), SatelliteRecordTable::kCapacity);
    EXPECT_EQ(tables().RadioTable.count(), ChannelRecordTable::kCapacity);
    EXPECT_EQ(tables().RadioTable[3999].ChID, 3999);

    // One extra byte pushes the size past the limit. The load is refused with a "too large"
    // message, and the document keeps the name of the last file loaded.
    file.push_back(0);
    WriteBytes(dir.file("larger.cch"), file);
    const Status larger = flows.LoadListFile(dir.file("larger.cch"));
    ASSERT_FALSE(larger);
    EXPECT_NE(larger.message().find("too large"), std::string::npos) << larger.message();
    EXPECT_EQ(document.ListFileName(), dir.file("largest.cch"));
}

// A count lowered by a flipped bit, or bytes appended: the records the file
// declares end before it does. Opened only when the user says so.
TEST_F(ListFileFlowsTest, BytesAfterTheLastRecordAreReportedAndOpenedOnlyWhenWanted) {
    auto other = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*other, {2, 3, 4, 5, 1});
    const std::vector<std::uint8_t> whole = EncodeListFile(*other);
    other->RadioTable.clearToZero();
    // With the radio table cleared, the encoding ends with the four-byte radio count, so its size
    // minus 4 is where that count starts.
    const std::size_t radioCountAt = EncodeListFile(*other).size() - 4;
    fixtures::FillSampleList(*other, {2, 3, 4, 4, 1});
    // The list with one radio channel fewer encodes shorter by exactly one radio record. The
    // difference is the number of bytes left over when the count is lowered by one.
    const std::size_t lastRadioRecord = whole.size() - EncodeListFile(*other).size();

    std::vector<std::uint8_t> flipped = whole;
    // The count is little-endian and small, so its first byte holds 5 (binary 101); flipping bit 0
    // gives 4.
    flipped[radioCountAt] ^= 1; // 5 radio channels become 4
    std::vector<std::uint8_t> appended = whole;
    appended.insert(appended.end(), 1000, 0);
    const struct {
        const char* name;
        const std::vector<std::uint8_t>& bytes;
        // leftOver is the byte count the message must report; radioDeclared is how many radio
        // channels load when the extra bytes are accepted.
        std::size_t leftOver;
        int radioDeclared;
    } cases[] = {{"radio count lowered by a flipped bit", flipped, lastRadioRecord, 4},
                 {"bytes appended", appended, 1000, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A changed, named list is in memory so the test can show that a refused load keeps that
        // name.
        Start({1, 1, 1, 1}, "/lists/mine.cch", true);
        const std::string path = dir.file("damaged.cch");
        WriteBytes(path, c.bytes);
        const std::string said = std::to_string(c.leftOver) + " more bytes follow the last record";

        // With the default handling of left-over bytes, LoadListFile refuses the file and names
        // both the path and the number of extra bytes.
        const Status refused = flows.LoadListFile(path);
        ASSERT_FALSE(refused);
        EXPECT_NE(refused.message().find(path), std::string::npos) << refused.message();
        EXPECT_NE(refused.message().find(said), std::string::npos) << refused.message();
        EXPECT_EQ(document.ListFileName(), "/lists/mine.cch");

        // OpenNamedListFile turns that refusal into a yes/no question whose initial answer is No.
        // Declining shows no error and leaves the list, name and radio count as they were.
        prompts.yesNoAnswers.push_back(false);
        EXPECT_FALSE(flows.OpenNamedListFile(path));
        ASSERT_EQ(prompts.questions.size(), 1u);
        EXPECT_NE(prompts.questions[0].find(said), std::string::npos) << prompts.questions[0];
        EXPECT_EQ(prompts.initialAnswers.back(), Answer::No);
        EXPECT_TRUE(prompts.errors.empty());
        EXPECT_EQ(document.ListFileName(), "/lists/mine.cch");
        EXPECT_EQ(tables().RadioTable.count(), 1);

        // Agreeing loads only the records the file declares and takes the file's name.
        prompts.yesNoAnswers.push_back(true);
        EXPECT_TRUE(flows.OpenNamedListFile(path));
        EXPECT_EQ(tables().RadioTable.count(), c.radioDeclared);
        EXPECT_EQ(document.ListFileName(), path);
        prompts.questions.clear();

        Start({1, 1, 1, 1});
        // Passing LeftOverBytes::Ignored lets LoadListFile accept the same file directly.
        ASSERT_TRUE(flows.LoadListFile(path, LeftOverBytes::Ignored));
        EXPECT_EQ(tables().RadioTable.count(), c.radioDeclared);
    }
}

TEST_F(ListFileFlowsTest, AFailedOpenChangesNothing) {
    // The changed flag makes each open ask about discarding first. Each case answers No, so the
    // open proceeds to the picker.
    Start({3, 4, 5, 6}, "/lists/mine.cch", true);
    const RecordingObserver view(document);
    const auto before = std::make_unique<ChannelDatabase>();
    // Filled from the same shape as the list in memory, as the reference that each failed open
    // must leave the tables equal to.
    fixtures::FillSampleList(*before, {3, 4, 5, 6});

    const std::string good = WriteOtherList("good.cch");
    auto damaged = FileBytes(good);
    damaged.resize(damaged.size() - 3);
    WriteBytes(dir.file("damaged.cch"), damaged);
    // Three ways to fail: a truncated list file, a path that does not exist, and a directory.
    const std::string cases[] = {dir.file("damaged.cch"), dir.file("missing.cch"), dir.path()};

    for (const auto& path : cases) {
        prompts.yesNoCancelAnswers.push_back(Answer::No);
        prompts.openFileAnswers.push_back(path);
        EXPECT_FALSE(flows.OpenListFile()) << path;
        ASSERT_EQ(prompts.errors.size(), 1u) << path;
        // Each failure yields exactly one error, and that error names the path.
        EXPECT_NE(prompts.errors[0].find(path), std::string::npos) << prompts.errors[0];
        prompts.errors.clear();
        EXPECT_EQ(tables().SatelliteTable, before->SatelliteTable);
        EXPECT_EQ(tables().TvTable, before->TvTable);
        EXPECT_EQ(tables().RadioTable, before->RadioTable);
        EXPECT_EQ(document.ListFileName(), "/lists/mine.cch");
        EXPECT_TRUE(document.ListChanged());
        EXPECT_EQ(view.loadedLists, 0);
        EXPECT_TRUE(view.shownNames.empty());
    }
}

TEST_F(ListFileFlowsTest, SavePromptAnswers) {
    const std::string named = dir.file("named.cch");
    const std::string chosen = dir.file("chosen.cch");
    const struct {
        const char* name;
        bool changed;
        std::string fileName;
        std::vector<Answer> answers;
        std::optional<std::string> saveDialog;
        bool goesOn;
        int saveDialogs;
        std::string savedTo;
    } cases[] = {
        {"unchanged list asks nothing", false, "", {}, {}, true, 0, ""},
        {"cancel stops", true, named, {Answer::Cancel}, {}, false, 0, ""},
        {"no goes on unsaved", true, named, {Answer::No}, {}, true, 0, ""},
        {"yes saves to the file name", true, named, {Answer::Yes}, {}, true, 0, named},
        {"yes without a name asks for one", true, "", {Answer::Yes}, chosen, true, 1, chosen},
        {"cancelled save dialog still goes on", true, "", {Answer::Yes}, std::nullopt, true, 1, ""},
    };
    for (const auto& c : cases) {
        // Removing both targets first means the exists() check below shows a save made in this
        // case.
        std::filesystem::remove(named);
        std::filesystem::remove(chosen);
        Start({1, 1, 1, 1}, c.fileName, c.changed);
        // A fresh FakePrompts per case resets the question, error and dialog counters to zero.
        prompts = FakePrompts();
        prompts.yesNoCancelAnswers.assign(c.answers.begin(), c.answers.end());
        // A save-dialog answer is queued in every case, even where the dialog is not reached.
        // std::nullopt stands for the user cancelling the dialog.
        prompts.saveFileAnswers.push_back(c.saveDialog);

        // ConfirmDiscard returns whether the caller may go on. Only Cancel stops it here; a
        // cancelled save dialog still lets it go on.
        EXPECT_EQ(flows.ConfirmDiscard(), c.goesOn) << c.name;
        EXPECT_EQ(prompts.questions.size(), c.answers.size()) << c.name;
        EXPECT_EQ(prompts.saveDialogs, c.saveDialogs) << c.name;
        if (!c.savedTo.empty()) {
            EXPECT_TRUE(std::filesystem::exists(c.savedTo)) << c.name;
            EXPECT_FALSE(document.ListChanged()) << c.name;
            EXPECT_EQ(document.ListFileName(), c.savedTo) << c.name;
        }
        EXPECT_TRUE(prompts.errors.empty()) << c.name;
    }
}

// A list from a damaged read is incomplete: a save asks first, Enter meaning
// "Nie", and "Nie" saves nothing.
TEST_F(ListFileFlowsTest, AnIncompleteListIsSavedOnlyWhenTheUserSaysSo) {
    const std::string named = dir.file("named.cch");
    for (const bool yes : {false, true})
        for (const bool asName : {false, true}) {
            std::filesystem::remove(named);
            auto list = std::make_unique<ChannelDatabase>();
            fixtures::FillSampleList(*list, {1, 2, 3, 1});
            // The fourth argument of replaceList marks the list as coming from a damaged read, and
            // that triggers the question. Save-as starts without a name and plain save starts with
            // one.
            document.replaceList(std::move(list), asName ? "" : named, true, true);
            prompts = FakePrompts();
            prompts.yesNoAnswers.push_back(yes);
            prompts.saveFileAnswers.push_back(named);
            const SaveResult saved = asName ? flows.SaveListFileAs() : flows.SaveListFile();
            EXPECT_EQ(saved, yes ? SaveResult::Saved : SaveResult::Cancelled);
            EXPECT_EQ(prompts.questions, std::vector<std::string>{
                                             "This list comes from a damaged read of the "
                                             "receiver and is incomplete. Save it all the same?"});
            EXPECT_EQ(prompts.initialAnswers, std::vector<Answer>{Answer::No});
            // The save dialog opens only for save-as after a Yes, so the question comes before the
            // dialog and No skips it.
            EXPECT_EQ(prompts.saveDialogs, yes && asName ? 1 : 0);
            EXPECT_EQ(std::filesystem::exists(named), yes);
        }
}

// The pickers start in the folder of the list in memory; without a file,
// where the windows last picked one.
TEST_F(ListFileFlowsTest, PickersStartInTheFolderOfTheList) {
    Start({1, 1, 1, 0});
    // Only the folder each picker was offered is checked, not what the call returns. With no file
    // named yet, the first open picker gets an empty folder.
    flows.OpenListFile();
    const std::string named = WriteOtherList("named.cch");
    // After this load the list has a file in the temporary folder, so the next open and save-as
    // pickers start there.
    ASSERT_TRUE(flows.LoadListFile(named));
    flows.OpenListFile();
    flows.SaveListFileAs();
    ASSERT_EQ(prompts.choices.size(), 3u);
    EXPECT_EQ(prompts.choices[0].folder, "");
    EXPECT_EQ(prompts.choices[1].folder, dir.path().string());
    EXPECT_EQ(prompts.choices[2].folder, dir.path().string());
}

TEST_F(ListFileFlowsTest, SaveThenOpenGivesTheSameFileBytes) {
    Start(fixtures::kTypicalList, "", true);
    const std::string first = dir.file("first.cch");
    prompts.saveFileAnswers.push_back(first);
    // With no file name, SaveListFile asks for one through the save dialog and then adopts it as
    // the list's name.
    ASSERT_EQ(flows.SaveListFile(), SaveResult::Saved);
    EXPECT_FALSE(document.ListChanged());
    EXPECT_EQ(document.ListFileName(), first);

    prompts.openFileAnswers.push_back(first);
    ASSERT_TRUE(flows.OpenListFile());
    const std::string second = dir.file("second.cch");
    prompts.saveFileAnswers.push_back(second);
    ASSERT_EQ(flows.SaveListFileAs(), SaveResult::Saved);
    EXPECT_EQ(document.ListFileName(), second);
    // The reopened list, saved again under another name, gives byte-identical files.
    EXPECT_EQ(FileBytes(first), FileBytes(second));
    // A successful save leaves no file with the .saving suffix beside the target.
    EXPECT_FALSE(std::filesystem::exists(second + ".saving"));
}

TEST_F(ListFileFlowsTest, AFailedSaveLeavesTheOldFileAndStopsTheCaller) {
    const std::string path = dir.file("list.cch");
    Start({1, 1, 1, 1}, path);
    ASSERT_EQ(flows.SaveListFile(), SaveResult::Saved);
    const auto old = FileBytes(path);

    Start({5, 5, 5, 5}, path, true);
    // The new file cannot be written: no file may grow past one byte.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, and the hard limit is kept. Because the hard limit is
    // unchanged, the later setrlimit can restore the soft limit without privilege.
    const rlimit oneByte{1, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &oneByte);
    prompts.yesNoCancelAnswers.push_back(Answer::Yes);
    prompts.yesNoAnswers.push_back(true); // save without the previous version kept
    const bool discarded = flows.ConfirmDiscard();
    // The limit is restored right after the flow, so the reads below are not limited.
    setrlimit(RLIMIT_FSIZE, &limit);
    // A failed save makes ConfirmDiscard return false, so the caller does not go on and lose the
    // changes.
    EXPECT_FALSE(discarded);
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_NE(prompts.errors[0].find(path), std::string::npos);
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_TRUE(document.ListChanged());
}

TEST_F(ListFileFlowsTest, CancelledOrFailedSaveAsKeepsTheName) {
    Start({1, 1, 1, 1}, "kept.cch", true);
    // With no save-dialog answer queued, the dialog counts as cancelled. Neither the name nor the
    // changed flag moves.
    EXPECT_EQ(flows.SaveListFileAs(), SaveResult::Cancelled);
    EXPECT_EQ(document.ListFileName(), "kept.cch");
    EXPECT_TRUE(document.ListChanged());

    // A file that cannot be written does not become the list's name.
    const std::string blocked = dir.file("blocked.cch");
    // A directory at the chosen path makes the write fail.
    std::filesystem::create_directory(blocked);
    prompts.saveFileAnswers.push_back(blocked);
    EXPECT_EQ(flows.SaveListFileAs(), SaveResult::Failed);
    EXPECT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(document.ListFileName(), "kept.cch");
    EXPECT_TRUE(document.ListChanged());
}

TEST_F(ListFileFlowsTest, ASaveKeepsTheFileItReplacesAsOneBackup) {
    const std::string path = dir.file("list.cch");
    Start({1, 1, 1, 1}, path, true);
    ASSERT_EQ(flows.SaveListFile(), SaveResult::Saved);
    // The first save creates no backup because there was no earlier file at the path.
    EXPECT_FALSE(std::filesystem::exists(path + ".bak")); // nothing was there before
    const auto first = FileBytes(path);

    Start({2, 2, 2, 2}, path, true);
    ASSERT_EQ(flows.SaveListFile(), SaveResult::Saved);
    // The backup always holds the contents from just before the latest save: after the second save
    // it is the first file, and after the third it is the second.
    EXPECT_EQ(FileBytes(path + ".bak"), first);
    const auto second = FileBytes(path);
    Start({3, 3, 3, 3}, path, true);
    ASSERT_EQ(flows.SaveListFile(), SaveResult::Saved);
    EXPECT_EQ(FileBytes(path + ".bak"), second);

    // Save as over another list keeps that one too.
    const std::string other = WriteOtherList("other.cch");
    const auto otherBytes = FileBytes(other);
    prompts.saveFileAnswers.push_back(other);
    ASSERT_EQ(flows.SaveListFileAs(), SaveResult::Saved);
    EXPECT_EQ(FileBytes(other + ".bak"), otherBytes);
    // Overwriting another list through save-as keeps a backup of it without asking.
    EXPECT_TRUE(prompts.questions.empty());
}

// A link planted at the backup's name in a shared folder does not turn the
// save against the file it leads to, and the backup of a private list stays
// private.
TEST_F(ListFileFlowsTest, TheBackupGoesThroughNoLinkAndIsAsPrivateAsTheList) {
    const std::string path = dir.file("list.cch");
    Start({1, 1, 1, 1}, path, true);
    ASSERT_EQ(flows.SaveListFile(), SaveResult::Saved);
    // The list is made owner-only before the next save, so the backup must carry these
    // permissions.
    std::filesystem::permissions(path, std::filesystem::perms(0600));
    const auto first = FileBytes(path);
    const std::string notes = dir.file("notes.txt");
    std::ofstream(notes) << "notes";
    const auto notesBytes = FileBytes(notes);
    // The backup's name becomes a symbolic link to an unrelated file.
    std::filesystem::create_symlink(notes, path + ".bak");

    Start({2, 2, 2, 2}, path, true);
    ASSERT_EQ(flows.SaveListFile(), SaveResult::Saved);
    EXPECT_EQ(FileBytes(notes), notesBytes);
    // Both checks go through the link if it still exists. Because the target's bytes are unchanged
    // while the backup path reads as the first list, the link was replaced by a real copy.
    EXPECT_EQ(FileBytes(path + ".bak"), first);
    EXPECT_EQ(std::filesystem::status(path + ".bak").permissions(), std::filesystem::perms(0600));
}

TEST_F(ListFileFlowsTest, ABackupThatCannotBeKeptAsksBeforeTheSave) {
    const std::string path = dir.file("list.cch");
    Start({1, 1, 1, 1}, path, true);
    ASSERT_EQ(flows.SaveListFile(), SaveResult::Saved);
    const auto old = FileBytes(path);
    // A directory at the backup's name keeps the backup from being written.
    std::filesystem::create_directory(path + ".bak");

    Start({2, 2, 2, 2}, path, true);
    prompts.yesNoAnswers.push_back(false);
    // Declining the question that names the backup path fails the save before the file is touched.
    EXPECT_EQ(flows.SaveListFile(), SaveResult::Failed);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_NE(prompts.questions[0].find(path + ".bak"), std::string::npos);
    EXPECT_EQ(FileBytes(path), old);
    EXPECT_TRUE(document.ListChanged());
    // The save prompt does not let the caller go on and lose the changes.
    prompts.yesNoCancelAnswers.push_back(Answer::Yes);
    EXPECT_FALSE(flows.ConfirmDiscard());

    // Agreeing saves without a backup, even though the directory is still in place.
    prompts.yesNoAnswers.push_back(true);
    EXPECT_EQ(flows.SaveListFile(), SaveResult::Saved);
    EXPECT_NE(FileBytes(path), old);
    EXPECT_FALSE(document.ListChanged());
}

// A list opened from a folder that takes no new file (an installed sample,
// a read-only medium): the save says it cannot make the file, and nothing
// asks about the copy first. Root is refused as well on a read-only mount.
TEST_F(ListFileFlowsTest, ASaveIntoAFolderThatTakesNoFileFailsWithoutAQuestion) {
    const std::string path = dir.file("list.cch");
    Start({1, 1, 1, 1}, path, true);
    ASSERT_EQ(flows.SaveListFile(), SaveResult::Saved);
    const auto old = FileBytes(path);
    Start({2, 2, 2, 2}, path, true);

    // RunInChild runs the lambda in a separate process, so the read-only mount does not reach this
    // process. The lambda reports through a string: empty on success, a "skip: " prefix when the
    // mount cannot be made, and otherwise the first thing that went wrong.
    const std::string report = testing::RunInChild([&]() -> std::string {
        if (std::string failed = testing::MountReadOnly(dir.path()); !failed.empty())
            return "skip: " + failed;
        if (flows.SaveListFile() != SaveResult::Failed)
            return "the save did not fail";
        if (!prompts.questions.empty())
            return "asked: " + prompts.questions[0];
        if (prompts.errors.size() != 1 || prompts.errors[0].find(path) == std::string::npos)
            return "not one error naming the file";
        return FileBytes(path) == old && document.ListChanged() ? "" : "the list or file changed";
    });
    if (report.starts_with("skip: "))
        GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

// The recent files hear of every list that was loaded or written, and of
// nothing that failed.
TEST_F(ListFileFlowsTest, EveryFileLoadedOrWrittenIsToldAndNoFailedOne) {
    std::vector<std::string> used;
    // The callback is called with the path of each file the flows load or write.
    flows.onFileUsed([&used](const std::string& path) { used.push_back(path); });
    const std::string other = WriteOtherList("other.cch");
    const std::string blocked = dir.file("blocked.cch");
    std::filesystem::create_directory(blocked);

    ASSERT_TRUE(flows.LoadListFile(other));
    EXPECT_FALSE(flows.LoadListFile(dir.file("missing.cch")));
    // With the loaded file as its name, SaveListFile writes back to it, so that path is told
    // twice. The missing file and the blocked save-as add nothing.
    ASSERT_EQ(flows.SaveListFile(), SaveResult::Saved);
    prompts.saveFileAnswers.push_back(dir.file("copy.cch"));
    ASSERT_EQ(flows.SaveListFileAs(), SaveResult::Saved);
    prompts.saveFileAnswers.push_back(blocked);
    EXPECT_EQ(flows.SaveListFileAs(), SaveResult::Failed);
    EXPECT_EQ(used, (std::vector<std::string>{other, other, dir.file("copy.cch")}));
}

// Saves on a disk in memory that misbehaves as real ones do.
class ListFileFlowsFaultTest : public ::testing::Test {
protected:
    FakeFileStore disk;
    ListDocument document;
    FakePrompts prompts;
    ListFileFlows flows{document, prompts, disk};

    // A list on the disk at `path`, opened and changed since.
    void OpenAndChange(const std::string& path) {
        // Puts the encoded list into the fake disk's map and loads it. Flipping bit 0 of FAV
        // guarantees an edit whatever its value was, so the list is marked changed.
        ChannelDatabase list;
        fixtures::FillSampleList(list, {1, 2, 3, 1});
        disk.files[path] = EncodeListFile(list);
        ASSERT_TRUE(flows.LoadListFile(path));
        ASSERT_TRUE(document.edit([](ChannelDatabase& tables) {
            tables.TvTable[0].FAV ^= 1;
            return Status::Ok();
        }));
    }
};

// A disk that refuses the save: the user hears why, the list stays changed
// under its name, and the file on the disk is what it was.
TEST_F(ListFileFlowsFaultTest, ASaveOnAFullDiskLeavesTheFileAndTheListAsTheyWere) {
    const std::string path = "/lists/a.cch";
    OpenAndChange(path);
    const std::map<std::string, std::vector<std::uint8_t>> before = disk.files;
    // With writeFailure set, writes to the fake disk fail with this status. The error shown to the
    // user must be exactly its message.
    disk.writeFailure =
        Status::Failure(TextKey::FileCannotWrite, {Native(path), Nested({TextKey::DiskFull})});

    EXPECT_EQ(flows.SaveListFile(), SaveResult::Failed);
    EXPECT_EQ(prompts.errors, (std::vector<std::string>{disk.writeFailure->message()}));
    EXPECT_TRUE(document.ListChanged());
    EXPECT_EQ(document.ListFileName(), path);
    EXPECT_EQ(disk.files, before);
}

// Saved by another user, a file becomes theirs: the window asks first ("Nie"
// on Enter) and the command line, which never asks, refuses.
TEST_F(ListFileFlowsFaultTest, AnotherUsersFileIsSavedOnlyWhenTheUserAgrees) {
    const std::string path = "/shared/a.cch";
    // Marks the path as owned by another user on the fake disk.
    disk.otherOwners[path] = "ewa";
    OpenAndChange(path);
    const std::map<std::string, std::vector<std::uint8_t>> before = disk.files;

    prompts.yesNoAnswers.push_back(false);
    EXPECT_EQ(flows.SaveListFile(), SaveResult::Cancelled);
    ASSERT_EQ(prompts.questions.size(), 1u);
    EXPECT_NE(prompts.questions[0].find("ewa"), std::string::npos) << prompts.questions[0];
    // The ownership question starts on No, and declining it gives Cancelled, not Failed, with no
    // error shown.
    EXPECT_EQ(prompts.initialAnswers, std::vector<Answer>{Answer::No});
    EXPECT_TRUE(prompts.errors.empty());
    EXPECT_EQ(disk.files, before);
    EXPECT_TRUE(document.ListChanged());

    // WriteListFile asks nothing and refuses with OwnerNotKept, leaving the disk unchanged.
    const Status written = flows.WriteListFile(path);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.failure().key, TextKey::OwnerNotKept);
    EXPECT_EQ(disk.files, before);

    prompts.yesNoAnswers.push_back(true);
    EXPECT_EQ(flows.SaveListFile(), SaveResult::Saved);
    // After agreement, the disk holds the encoding of the tables as they are now.
    EXPECT_EQ(disk.files[path], EncodeListFile(document.tables()));
    EXPECT_FALSE(document.ListChanged());
}

} // namespace
} // namespace kavrelix
