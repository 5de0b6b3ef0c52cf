#pragma once

#include "gui/check/CheckFindingsModel.h"
#include "gui/widgets/WindowTexts.h"
#include "model/app/Settings.h"
#include "model/check/ListCheck.h"
#include "model/document/ListDocument.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;

namespace kavrelix {

// TForm12: the findings of the list check, one a row, errors first. It stays
// open beside the main window and, while shown, checks the list again after
// every change, so a corrected record leaves it. A double-click or Enter on a
// row asks for that record to be shown in its list.
class ListCheckWindow : public QDialog, private ListDocumentObserver {
    Q_OBJECT
public:
    ListCheckWindow(const ListDocument& document, const Settings& settings,
                    const WindowTexts& texts, QWidget* parent);
    ~ListCheckWindow() override;

    // Shows `findings`, of the list in memory for the receiver type of the
    // settings; `writeRefused` says above them that they stopped a write.
    void showFindings(std::vector<CheckFinding> findings, bool writeRefused);
    // Moves aside, on its screen, should it cover `row` (in screen pixels).
    void stayClearOf(const QRect& row);

signals:
    void recordChosen(const CheckPlace& place);

private:
    // ListDocumentObserver
    void listReplaced() override { checkAgain(); }
    void tablesChanged(const TableChanges&) override { checkAgain(); }

    void checkAgain();
    void setFindings(std::vector<CheckFinding> findings);
    void applyTexts();
    void chooseRow(int row);

    const ListDocument& document_;
    const Settings& settings_;
    const WindowTexts& texts_;
    CheckFindingsModel* model_;
    bool writeRefused_ = false;

    QLabel* Label1; // the refused write
    QLabel* Label2; // the counts
    QTableView* CheckTable;
    QLabel* Label3;       // how to reach a record
    QPushButton* Button1; // Zamknij
};

} // namespace kavrelix
