#pragma once

#include "gui/compare/CompareActions.h"
#include "gui/listmodels/DifferenceMarks.h"
#include "gui/widgets/QtUserPrompts.h"
#include "gui/widgets/WindowTexts.h"
#include "model/compare/ListComparison.h"
#include "model/document/ListDocument.h"
#include "model/files/FileStore.h"
#include "model/listfile/ListFileFlows.h"
#include "platform/SingleByteText.h"

#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

class QListView;
class QMenu;

namespace kavrelix {

class ComparePane;
class ListPages;

// Comparing the list in memory with another list, opened read-only in a pane
// beside it: both sides' rows marked, stepping from one difference to the
// next, and channels copied across or changed ones taken over as edits of the
// list in memory. The other list is list A of the comparison, the list in
// memory list B: what only the list in memory has is new.
class ComparisonController : public QObject, private ListDocumentObserver {
    Q_OBJECT
public:
    struct Context {
        ListDocument& mine;
        ListPages& pages;
        QtUserPrompts& prompts;
        const WindowTexts& texts;
        const SingleByteText& dataText;
        FileStore& files;
        // Where the receiver's lists are kept before each write.
        std::filesystem::path backupFolder;
    };

    ComparisonController(const Context& context, QWidget* window);
    ~ComparisonController() override;

    CompareActions& actions() { return actions_; }
    // The pane, for the window to place; hidden while nothing is compared.
    ComparePane& pane() const { return *pane_; }
    bool comparing() const { return comparing_; }
    const ListDocument& other() const { return other_; }

    // "Otwórz listę do porównania…": a list file.
    void PorownajPlikClick();
    // A copy of the receiver's list from the backups folder.
    void PorownajKopieClick();
    // A list read from the receiver in the pane, named `name`.
    void showReceiverList(const ChannelDatabase& list, const QString& name);
    void ZamknijPorownanieClick();
    // F8 and Shift+F8 in the pane that has the focus, or else in the list in memory.
    void step(bool forward);
    // The channels selected in the pane before `before` of the same list in
    // memory: its first selected row when none is given.
    void KopiujDoMojejClick(std::optional<int> before = std::nullopt);
    void PrzyjmijZmianeClick();
    void applyTexts();

signals:
    // The pane opened or closed.
    void comparingChanged(bool comparing);
    // A line for the status bar.
    void said(const QString& line);

private:
    // ListDocumentObserver: every change of the list in memory is compared again.
    void afterListReplaced() override { compare(); }
    void afterTablesChanged(const TableChanges&) override { compare(); }

    // A list a receiver gave keeps no FEC, which is then not compared.
    void openFile(const FileChoice& choice, FecCompared fec);
    // The pane shows the other list, named `name`, and its differences.
    void opened(const QString& name, FecCompared fec);
    void compare();
    // What differs between the channels of the two lists, or that nothing does.
    QString summary() const;
    void enableCommands();
    // The difference of the row that became current in `list`, a list of `table`.
    void showDetail(QListView* list, ComparedTable table, const DifferenceMarks& marks);
    bool paneHasFocus() const;

    Context context_;
    CompareActions actions_;
    ListDocument other_;
    ListFileFlows otherFlows_;
    ListComparison comparison_;
    DifferenceMarks mineMarks_;
    DifferenceMarks otherMarks_;
    QString name_;
    FecCompared fec_ = FecCompared::Yes;
    // Why the lists could not be compared, shown in place of the summary.
    std::optional<Message> refusal_;
    bool comparing_ = false;
    // After the document it shows.
    std::unique_ptr<ComparePane> pane_;
    QMenu* paneMenu_;
};

} // namespace kavrelix
