#pragma once

#include "gui/receiver/LampedLink.h"
#include "gui/widgets/QtUserPrompts.h"
#include "gui/widgets/WindowTexts.h"
#include "model/link/FirmwareTransfer.h"
#include "platform/DiskFileStore.h"
#include "platform/QtSerialPort.h"

#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kavrelix {

// TForm6: copies the receiver's firmware into a file and writes a firmware
// file into the receiver. Closing the window does not stop a transfer.
class FirmwareWindow : public QDialog, private ExchangeEvents {
    Q_OBJECT
public:
    struct Setup {
        std::uint8_t receiverType = 0;
        std::uint8_t comPort = 1;
        std::string device;
    };

    FirmwareWindow(const WindowTexts& texts, QtUserPrompts& prompts, QWidget* parent = nullptr);
    ~FirmwareWindow() override;

    // The settings and language of the next transfer, taken each time it opens.
    void prepare(Setup setup, const WindowTexts& texts);
    bool transferRunning() const { return read_.running() || write_.running(); }

private:
    // ExchangeEvents
    void progress(int value) override;
    void blockCounter(const std::string& text) override;
    void message(const LinkMessage& message) override;
    void finished(bool succeeded) override;

    void Button1Click();
    void Button2Click();
    void setButtonsEnabled(bool enabled);

    WindowTexts texts_;
    QtUserPrompts& prompts_;
    Setup setup_;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    LampedLink link_{this};
    std::unique_ptr<FirmwareTransferState> state_ = std::make_unique<FirmwareTransferState>();
    DiskFileStore files_;
    FirmwareRead read_;
    FirmwareWrite write_;
};

} // namespace kavrelix
