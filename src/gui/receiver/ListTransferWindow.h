#pragma once

#include "gui/receiver/LampedLink.h"
#include "gui/widgets/QtUserPrompts.h"
#include "gui/widgets/WindowTexts.h"
#include "model/compare/ListComparison.h"
#include "model/document/ListDocument.h"
#include "model/link/ListTransfer.h"
#include "platform/QtSerialPort.h"

#include <QDialog>
#include <filesystem>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kavrelix {

class UploadEncoder;

// TForm5: asks whether the configured receiver is on the configured port,
// then reads the list into the work buffer or writes the tables.
class ListTransferWindow : public QDialog, private ExchangeEvents {
    Q_OBJECT
public:
    struct Setup {
        ListTransfer::Mode mode = ListTransfer::Mode::Read;
        std::uint8_t receiverType = 0;
        std::uint8_t comPort = 1;
        std::string device; // what COMPort is reached through
        // A write first reads the receiver's list and keeps it in this
        // folder; empty for none.
        std::filesystem::path backupFolder;
        // A write that succeeded is read back and compared with the list sent.
        bool verifyByRead = false;
    };

    // A list of the receiver's the user wants to see beside the list in
    // memory, and what to call it.
    struct ShownList {
        std::shared_ptr<const ChannelDatabase> list;
        QString name;
    };

    ListTransferWindow(const ListDocument& document, Setup setup, const WindowTexts& texts,
                       QtUserPrompts& prompts, QWidget* parent = nullptr);
    ~ListTransferWindow() override;

    // A read that succeeded, or a write that did, whatever its check found.
    bool TransferSucceeded() const { return succeeded_; }
    const ListTransfer& transfer() const { return transfer_; }
    // Where the receiver's list was kept before the write; empty when it was not.
    const QString& keptBackup() const { return keptBackup_; }
    // The list read back after the write is the list as written.
    bool heldAsSent() const { return heldAsSent_; }
    // The receiver's list before a write when the user asked to see what the
    // write would change, or after one that did not take: shown, not adopted.
    const std::optional<ShownList>& shownList() const { return shownList_; }

    // Closing the window at any time ends the transfer as failed. The window
    // closes with Accepted only after a transfer that succeeded.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // ExchangeEvents
    void progress(int value) override;
    void message(const LinkMessage& message) override;
    void finished(bool succeeded) override;

    void showConfirmation();
    void Button1Click();
    void startTransfer(ListTransfer::Mode mode);
    // After the read that comes before a write: the copy is kept and the
    // user is asked about what the write changes, or whether to write
    // without a copy.
    void afterBackupRead(bool succeeded);
    Status keepBackup(const ChannelDatabase& held);
    // Compares the list in memory, as the receiver holds it once written,
    // with the receiver's list `held`.
    Status compareWithWritten(const ChannelDatabase& held, ListComparison& comparison) const;
    UserPrompts::Choice askAboutChanges(const ChannelDatabase& held);
    void startVerifyRead();
    // Compares the list read back with the one sent; a difference or a read
    // that failed becomes the message the window ends with.
    void checkReadBack(bool succeeded);
    // Hides the window, shows its message and closes it.
    void end(bool succeeded);

    const ListDocument& document_;
    Setup setup_;
    WindowTexts texts_;
    QtUserPrompts& prompts_;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* BackupLabel = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // The message the exchange ended with, shown before the window closes.
    std::optional<LinkMessage> ending_;
    LampedLink link_{this};
    std::unique_ptr<UploadEncoder> encoder_;
    // What the exchange in progress is for.
    enum class Step { Asking, BackupRead, Transfer, VerifyRead };
    Step step_ = Step::Asking;
    bool succeeded_ = false;
    QString keptBackup_;
    bool heldAsSent_ = false;
    std::optional<ShownList> shownList_;
    ListTransfer transfer_;
};

} // namespace kavrelix
