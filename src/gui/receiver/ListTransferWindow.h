#pragma once

#include "gui/receiver/LampedLink.h"
#include "gui/widgets/QtUserPrompts.h"
#include "gui/widgets/WindowTexts.h"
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
    };

    ListTransferWindow(const ListDocument& document, Setup setup, const WindowTexts& texts,
                       QtUserPrompts& prompts, QWidget* parent = nullptr);
    ~ListTransferWindow() override;

    bool TransferSucceeded() const { return transfer_.TransferSucceeded; }
    const ListTransfer& transfer() const { return transfer_; }
    // Where the receiver's list was kept before the write; empty when it was not.
    const QString& keptBackup() const { return keptBackup_; }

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
    // write goes on, or the user is asked whether to write without it.
    void afterBackupRead(bool succeeded);
    Status keepBackup();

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
    bool readingBackup_ = false;
    QString keptBackup_;
    ListTransfer transfer_;
};

} // namespace kavrelix
