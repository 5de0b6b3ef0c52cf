/*
 * Tests for ListDocument, which owns the channel tables, an undo history, the file name and the
 * ListChanged state, and tells its observers of each change. RecordingObserver logs the
 * notifications in order, so tests can check which ones follow replacing a list, editing, undo,
 * redo, saving, clearing marks and importing. Edits that change the tables become one undo step
 * and set ListChanged. Refused edits and edits that change nothing leave no trace. A history over
 * its memory budget drops its oldest steps and says so.
 */
#include "model/document/ListDocument.h"

#include "ListFixtures.h"
#include "SmallLists.h"
#include "model/clipboard/ChannelClipboard.h"
#include "model/ops/SatelliteOperations.h"
#include "model/ops/TransponderOperations.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kavrelix {
namespace {

using testing::TableBytes;

// Every notification as a line, in order.
class RecordingObserver : public ListDocumentObserver {
public:
    // Registers itself on construction and unregisters in its destructor, so the document must
    // outlive it. Each test declares it after the document.
    explicit RecordingObserver(const ListDocument& document) : document_(document) {
        document_.addObserver(*this);
    }
    ~RecordingObserver() override { document_.removeObserver(*this); }

    std::vector<std::string> calls;
    std::vector<TableChanges> changes;

    void listReplaced() override { calls.push_back("replaced"); }
    void afterListReplaced() override { calls.push_back("loaded"); }
    void tablesChanged(const TableChanges& which) override {
        calls.push_back("tables");
        changes.push_back(which);
    }
    // Records the name as it is when the notification arrives; an empty name gives "file ".
    void fileNameChanged() override { calls.push_back("file " + document_.ListFileName()); }
    // Records the state after the change, not the transition.
    void listChangedChanged() override {
        calls.push_back(document_.ListChanged() ? "changed" : "unchanged");
    }
    void undoStepsDropped() override { calls.push_back("dropped"); }

private:
    const ListDocument& document_;
};

// The receiver type lets tests tell one sample list from another through ListReceiverType.
std::unique_ptr<ChannelDatabase> SampleTables(std::uint8_t receiverType = 0) {
    auto tables = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*tables, {6, 30, 40, 20, receiverType});
    return tables;
}

TEST(ListDocumentTest, StartsEmptyUnchangedAndUnnamed) {
    const ListDocument document;
    EXPECT_EQ(document.tables().SatelliteTable.count() +
                  document.tables().TransponderTable.count() + document.tables().TvTable.count() +
                  document.tables().RadioTable.count(),
              0);
    EXPECT_EQ(document.tables().ListReceiverType, 0);
    EXPECT_FALSE(document.ListChanged());
    EXPECT_TRUE(document.ListFileName().empty());
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.canRedo());
}

// replaceList always announces "replaced" then "loaded". It announces the file name and the
// changed state only when they differ from before, and it drops the undo history.
TEST(ListDocumentTest, AReplacedListStartsAFreshHistoryWithTheNameAndStateGiven) {
    ListDocument document;
    document.replaceList(SampleTables(), "first.cch", false);
    ASSERT_TRUE(document.edit([](ChannelDatabase& t) { return ToggleFav(t, ChannelList::Tv, 0); }));
    ASSERT_TRUE(document.canUndo());

    RecordingObserver view(document);
    // The name changes from first.cch to empty, and the state from changed to unchanged, so both
    // are announced.
    document.replaceList(SampleTables(1), "", false);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"replaced", "loaded", "file ", "unchanged"}));
    EXPECT_EQ(document.tables().ListReceiverType, 1);
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.ListChanged());

    view.calls.clear();
    document.replaceList(SampleTables(), "", true);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"replaced", "loaded", "changed"}));
    EXPECT_TRUE(document.ListChanged());

    // The same name and state again: only the list is new.
    view.calls.clear();
    document.replaceList(SampleTables(), "", true);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"replaced", "loaded"}));
}

// Every operation through the door: a change is one step and sets
// ListChanged; a refusal or an operation with nothing to do is neither.
TEST(ListDocumentTest, EditsThatChangeTheTablesAreOneStepAndMarkTheListChanged) {
    std::vector<std::uint8_t> block;
    // A clipboard block of TV channels 1 and 2 from a fresh sample list, used by the paste case.
    ASSERT_TRUE(CopyChannels(*SampleTables(), ChannelList::Tv, {1, 2}, block));
    struct Case {
        const char* what;
        ListDocument::Edit edit;
        bool changes;
        bool refused;
    };
    // Wraps an operation and a selection into an Edit. The lambda is mutable so the operation may
    // alter its own copy of the selection.
    const auto with = [](ListSelection selection, auto operation) {
        return
            [selection, operation](ChannelDatabase& t) mutable { return operation(t, selection); };
    };
    const Case cases[] = {
        {"add channels",
         with({3}, [](auto& t, auto& s) { return AddChannels(t, ChannelList::Tv, s); }), true,
         false},
        {"delete channels",
         with({0, 4}, [](auto& t, auto& s) { return DeleteChannels(t, ChannelList::Radio, s); }),
         true, false},
        {"move before",
         with({5}, [](auto& t, auto& s) { return MoveSelectedBefore(t, ChannelList::Tv, s, 1); }),
         true, false},
        {"paste",
         with({0},
              [&block](auto& t, auto& s) { return PasteChannels(t, ChannelList::Tv, s, block); }),
         true, false},
        {"flip FAV", [](ChannelDatabase& t) { return ToggleFav(t, ChannelList::Tv, 2); }, true,
         false},
        {"add transponders", with({1}, [](auto& t, auto& s) { return AddTransponders(t, s); }),
         true, false},
        {"delete satellites", with({2}, [](auto& t, auto& s) { return DeleteSatellites(t, s); }),
         true, false},
        {"panel flags as they are",
         with({0},
              [](auto& t, auto& s) {
                  // Builds the panel from channel 0's present flags, so applying it changes
                  // nothing.
                  PanelFlags panel{};
                  for (std::size_t i = 0; i < kPanelFlagMembers.size(); ++i)
                      panel[i] = t.TvTable[0].*kPanelFlagMembers[i] != 0;
                  return SetFlagsFromPanel(t, ChannelList::Tv, s, panel);
              }),
         false, false},
        {"nothing selected", with({}, [](auto& t, auto& s) { return AddSatellites(t, s); }), false,
         false},
        {"number below 1",
         with({1}, [](auto& t, auto& s) { return MoveSelectedBefore(t, ChannelList::Tv, s, 0); }),
         false, true},
        {"item past the list",
         with({99}, [](auto& t, auto& s) { return DeleteTransponders(t, s); }), false, true},
    };
    for (const Case& c : cases) {
        ListDocument document;
        document.replaceList(SampleTables(), "list.cch", false);
        const auto before = TableBytes(document.tables());
        RecordingObserver view(document);

        const Status status = document.edit(c.edit);
        // A refusal is a failed status with a message; success carries none.
        EXPECT_EQ(status.ok(), !c.refused) << c.what;
        EXPECT_EQ(status.message().empty(), !c.refused) << c.what;
        EXPECT_EQ(TableBytes(document.tables()) != before, c.changes) << c.what;
        EXPECT_EQ(document.ListChanged(), c.changes) << c.what;
        EXPECT_EQ(document.canUndo(), c.changes) << c.what;
        // Every case, refused or not, must leave the references between tables valid.
        EXPECT_TRUE(document.tables().referencesAreValid()) << c.what;
        const std::vector<std::string> told =
            c.changes ? std::vector<std::string>{"tables", "changed"} : std::vector<std::string>{};
        EXPECT_EQ(view.calls, told) << c.what;
        if (c.changes) {
            ASSERT_TRUE(document.undo()) << c.what;
            EXPECT_EQ(TableBytes(document.tables()), before) << c.what;
            EXPECT_FALSE(document.ListChanged()) << c.what;
        }
    }
}

// The edit changes the tables and then fails. The document must restore them, announce nothing and
// add no step.
TEST(ListDocumentTest, ARefusedEditLeavesTheTablesAsTheyWere) {
    ListDocument document;
    document.replaceList(SampleTables(), "", false);
    const auto before = TableBytes(document.tables());
    RecordingObserver view(document);
    const Status status = document.edit([](ChannelDatabase& t) {
        t.TvTable[3].Nazwa.assign("half done");
        return Status::Failure("refused late");
    });
    EXPECT_EQ(status.message(), "refused late");
    EXPECT_EQ(TableBytes(document.tables()), before);
    EXPECT_FALSE(document.ListChanged());
    EXPECT_FALSE(document.canUndo());
    EXPECT_TRUE(view.calls.empty());
}

TEST(ListDocumentTest, UndoRedoAndSavingMoveTheChangedState) {
    ListDocument document;
    document.replaceList(SampleTables(), "list.cch", false);
    const auto flip = [&document](int item) {
        return document.edit(
            [item](ChannelDatabase& t) { return ToggleFav(t, ChannelList::Tv, item); });
    };
    RecordingObserver view(document);
    ASSERT_TRUE(flip(0));
    ASSERT_TRUE(flip(1));
    // The four TableChanges members here are satellites, transponders, TV and radio, in the order
    // shown by the splices in these tests. The flip of TV item 1 gives a one-row span at row 1.
    EXPECT_EQ(view.changes.back(), (TableChanges{{}, {}, TableSplice{1, 1, 1}, {}}));

    ASSERT_TRUE(document.undo());
    EXPECT_TRUE(document.ListChanged());
    ASSERT_TRUE(document.undo());
    // The second undo returns to the state saved at loading, so it reports "unchanged". The failed
    // third undo adds no notification.
    EXPECT_FALSE(document.ListChanged()); // back to the file as loaded
    EXPECT_FALSE(document.undo());
    ASSERT_TRUE(document.redo());
    EXPECT_TRUE(document.ListChanged());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"tables", "changed", "tables", "tables",
                                                    "tables", "unchanged", "tables", "changed"}));

    // Saved after the first flip under another name.
    view.calls.clear();
    // Saving marks the current step, the first flip redone, as the unchanged state. Undoing or
    // redoing away from it sets ListChanged again.
    document.savedAs("other.cch");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"file other.cch", "unchanged"}));
    EXPECT_EQ(document.ListFileName(), "other.cch");
    ASSERT_TRUE(document.undo());
    EXPECT_TRUE(document.ListChanged());
    ASSERT_TRUE(document.redo());
    EXPECT_FALSE(document.ListChanged());
    ASSERT_TRUE(document.redo());
    EXPECT_TRUE(document.ListChanged());
    EXPECT_FALSE(document.redo());
}

// clearMarks is not an undo step and does not set ListChanged.
TEST(ListDocumentTest, ClearingTheMarksIsNeitherAChangeNorAStep) {
    auto tables = SampleTables();
    tables->TvTable[4].Mark = 1;
    tables->TvTable[9].Mark = 2;
    tables->RadioTable[0].Mark = 1;
    ListDocument document;
    document.replaceList(std::move(tables), "", false);
    ASSERT_TRUE(
        document.edit([](ChannelDatabase& t) { return ToggleFav(t, ChannelList::Radio, 7); }));
    RecordingObserver view(document);

    document.clearMarks();
    for (const ChannelRecordTable* table :
         {&document.tables().TvTable, &document.tables().RadioTable})
        for (const ChannelRecord& channel : *table)
            EXPECT_EQ(channel.Mark, 0);
    // Marks at TV rows 4 and 9 give one span from row 4 covering 6 rows, 4 through 9. The radio
    // mark at row 0 gives a one-row span.
    EXPECT_EQ(view.changes,
              (std::vector<TableChanges>{{{}, {}, TableSplice{4, 6, 6}, TableSplice{0, 1, 1}}}));
    // The undo that follows is the FAV flip's, and the marks stay cleared.
    ASSERT_TRUE(document.undo());
    EXPECT_FALSE(document.ListChanged());
    EXPECT_EQ(document.tables().TvTable[4].Mark, 0);
    EXPECT_EQ(view.changes.back(), (TableChanges{{}, {}, {}, TableSplice{7, 1, 1}}));

    view.calls.clear();
    document.clearMarks();
    EXPECT_TRUE(view.calls.empty()); // nothing was marked
}

// An import is one step that undo takes back whole, the list's type with it.
TEST(ListDocumentTest, AnImportIsOneStepThatUndoTakesBack) {
    // Runs once as a new list and once into the present file.
    for (const bool newList : {true, false}) {
        ListDocument document;
        document.replaceList(SampleTables(0), "kept.cch", false);
        const ChannelDatabase before = document.tables();
        RecordingObserver view(document);

        const auto imported = SampleTables(1);
        // A mark set on the imported list checks that the import takes the tables byte for byte.
        imported->TvTable[0].Mark = 2;
        document.importList(*imported, newList);
        EXPECT_EQ(TableBytes(document.tables()), TableBytes(*imported));
        EXPECT_EQ(document.tables().ListReceiverType, 1);
        EXPECT_TRUE(document.ListChanged());
        // A new list is no file yet: saving it must not overwrite kept.cch.
        EXPECT_EQ(document.ListFileName(), newList ? "" : "kept.cch");
        // The views hear of a new list once, not of its runs as well.
        EXPECT_EQ(std::ranges::count(view.calls, "tables"), 0);
        EXPECT_EQ(std::ranges::count(view.calls, "replaced"), 1);
        EXPECT_EQ(std::ranges::count(view.calls, "loaded"), 1);

        ASSERT_TRUE(document.undo());
        EXPECT_EQ(TableBytes(document.tables()), TableBytes(before));
        EXPECT_EQ(document.tables().ListReceiverType, 0);
        EXPECT_FALSE(document.ListChanged());
        EXPECT_FALSE(document.canUndo());
        ASSERT_TRUE(document.redo());
        EXPECT_EQ(document.tables().ListReceiverType, 1);
    }
}

// Large edits of a full list pass the history's budget: the oldest steps go,
// the views hear of it, and the newest steps still undo.
TEST(ListDocumentTest, OldStepsMakeRoomForNewOnesAndTheViewsHearOfIt) {
    ListDocument document;
    auto tables = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*tables, fixtures::kFullList);
    document.replaceList(std::move(tables), "", false);
    RecordingObserver observer(document);
    int edits = 0;
    while (std::count(observer.calls.begin(), observer.calls.end(), "dropped") == 0 &&
           edits < 200) {
        ASSERT_TRUE(document.edit([](ChannelDatabase& t) {
            std::reverse(&t.TvTable[0], &t.TvTable[0] + t.TvTable.count());
            return Status::Ok();
        }));
        ++edits;
    }
    // The test takes each step's cost as 2 × 4000 ChannelRecords. The edit after the budget is
    // full drops the oldest step, so edits is the budget's step count plus 1. For example, a
    // budget of 5 steps ends the loop at edit 6, leaving 5 to undo.
    const std::size_t stepBytes = 2 * 4000 * sizeof(ChannelRecord);
    EXPECT_EQ(edits, static_cast<int>(UndoHistory::kDefaultMemoryBudget / stepBytes) + 1);
    int undone = 0;
    while (document.undo())
        ++undone;
    EXPECT_EQ(undone, edits - 1);
}

} // namespace
} // namespace kavrelix
