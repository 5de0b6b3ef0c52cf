#pragma once

#include "gui/widgets/WindowTexts.h"
#include "model/satcodx/ImportRun.h"

#include <QDialog>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace kavrelix {

class FilterPanel;
class ListingSource;

// TForm11, "Import listy z SatcoDX": the satellites to import, the filters
// and the list mode; its import button fetches and merges the listings with
// progress shown. The list in memory is not touched here: an accepted
// dialog holds the new list for the main window to take over.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // `names` decodes the support files' texts; `notes` says what is wrong with them.
    ImportDialog(const ImportSupport& support, const std::vector<Message>& notes,
                 const WindowTexts& texts, const SingleByteText& names, QWidget* parent);

    // Opens the dialog, not waiting: the satellites unticked, TV and radio
    // ticked, the receiver type as configured; the filters and the list mode
    // as last left.
    void openFor(std::uint8_t receiverType);

    // The import button's action: fetches from `source`, merges into a new
    // list or a copy of `current`, then ends the dialog; stopped by the user,
    // it says "Przerwano" and the dialog stays.
    void runImport(const ChannelDatabase& current, ListingSource& source);

    // What the last accepted run made.
    ImportOutcome takeOutcome() { return std::move(outcome_); }
    ImportChoices choices() const;

    // "Anuluj" and Esc during a run stop its download at once; otherwise
    // they close the dialog.
    void reject() override;

signals:
    // The import button was pressed; the owner runs the import.
    void importRequested();
    // A download failed: the message to show once the dialog is closed.
    void importFailed(const Message& message);

private:
    void applyTexts();
    void updateControlRules();
    void showPanel(FilterPanel* panel, FilterPanel* other);

    const ImportSupport& support_;
    const WindowTexts& texts_;
    const SingleByteText& names_;
    QListWidget* satellites_;
    QLabel* note_;
    QLabel* progressLabel_;
    QProgressBar* progressBar_;
    QGroupBox* receiverTypeBox_;
    QRadioButton* receiverTypes_[2];
    QCheckBox* tv_;
    QCheckBox* radio_;
    QCheckBox* freeToAirOnly_;
    QPushButton* systemsButton_;
    QCheckBox* allLanguages_;
    QPushButton* languagesButton_;
    QRadioButton* newList_;
    QRadioButton* appendChannels_;
    QCheckBox* update_;
    QPushButton* cancelButton_;
    QPushButton* importButton_;
    FilterPanel* systemsPanel_;
    FilterPanel* languagesPanel_;
    bool running_ = false;
    bool cancelRequested_ = false;
    ListingSource* source_ = nullptr; // while a run fetches from it
    ImportOutcome outcome_;
};

} // namespace kavrelix
