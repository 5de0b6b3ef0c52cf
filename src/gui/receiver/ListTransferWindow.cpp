/*
 * Asks the user to confirm the receiver and port, then runs one or more exchanges through
 * transfer_ in the same window. A write with a backup folder first reads the receiver's list,
 * keeps it on disk and asks about the changes the write would make. Then comes the write or plain
 * read, and after a write that succeeded and verifyByRead is set, a read back that is compared
 * with the list sent. step_ says which exchange is running, and finished() picks the next step
 * from it once control is back in the event loop. ending_ holds the exchange's last message, which
 * end() shows after hiding the window; callers read the results through the accessors once it
 * closes.
 */
#include "gui/receiver/ListTransferWindow.h"

#include "gui/widgets/AccessKeys.h"
#include "gui/widgets/GradientCaption.h"
#include "gui/widgets/TitleBarWidth.h"
#include "model/compare/ListChanges.h"
#include "model/listfile/ListFileCodec.h"
#include "model/receiver/ListAsWritten.h"
#include "model/receiver/ReceiverListRead.h"
#include "model/receiver/ReceiverName.h"
#include "model/receiver/UploadEncoder.h"
#include "model/texts/TextKey.h"
#include "platform/DiskFileStore.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace kavrelix {
namespace {

// Bold red 14-pixel centred text, used for the confirmation lines.
QLabel* RedLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    QFont font("Arial");
    font.setPixelSize(14);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet("color: red;");
    return label;
}

// The window's size where a language's texts need no more.
constexpr QSize kUsualSize(457, 186);

// For example, comPort 3 gives "COM3". Only Label5 shows it; the port that is opened is
// setup_.device.
QString PortName(std::uint8_t comPort) {
    return QStringLiteral("COM%1").arg(comPort);
}

} // namespace

// transfer_ is the last member, so link_ already exists when transfer_ takes its port and timer.
// It reports back through this window's ExchangeEvents.
ListTransferWindow::ListTransferWindow(const ListDocument& document, Setup setup,
                                       const WindowTexts& texts, QtUserPrompts& prompts,
                                       QWidget* parent)
    : QDialog(parent), document_(document), setup_(std::move(setup)), texts_(texts),
      prompts_(prompts), transfer_(link_.port(), link_.timer(), *this) {
    setObjectName("TForm5");
    setWindowTitle(texts_.text(setup_.mode == ListTransfer::Mode::Read ? TextKey::ListReadCaption
                                                                       : TextKey::WriteList));
    setModal(true);

    Label1 = RedLabel("Label1", this);
    Label2 = RedLabel("Label2", this);
    Label3 = RedLabel("Label3", this);
    Label4 = RedLabel("Label4", this);
    Label5 = RedLabel("Label5", this);
    BackupLabel = new QLabel(this);
    BackupLabel->setObjectName("BackupLabel");
    BackupLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    BackupLabel->hide();
    // Label1 is at least as wide as the title needs, so the caption is never cut short.
    Label1->setMinimumWidth(TitleBarWidth(windowTitle()));
    QString keys;
    Button1 = new QPushButton(WithAccessKey(texts_.text(TextKey::Yes), keys), this);
    Button1->setObjectName("Button1");
    // Only a click or its access key starts the exchange: Enter never does,
    // wherever the focus is, and Esc closes the window.
    Button1->setAutoDefault(false);
    Button2 = new QPushButton(WithAccessKey(texts_.text(TextKey::No), keys), this);
    Button2->setObjectName("Button2");
    // The default button answers No, so Enter declines the question.
    Button2->setDefault(true);
    // While an exchange runs: ends it as closing the window does.
    Button3 = new QPushButton(WithAccessKey(texts_.text(TextKey::Cancel), keys), this);
    Button3->setObjectName("Button3");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, ListTransfer::kProgressMax);
    ProgressBar1->setTextVisible(false);

    auto* layout = new QVBoxLayout;
    // As wide as the system's window at least, and as the language's texts need.
    SetCaptionedLayout(this, layout)->setSizeConstraint(QLayout::SetMinimumSize);
    ProgressBar1->setMinimumWidth(430);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    // The two labels read as one sentence: a word's space apart.
    auto* port = new QHBoxLayout;
    // The gap between the two labels is the width of one space in their font.
    port->setSpacing(Label3->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    port->addStretch();
    port->addWidget(Label3);
    port->addWidget(Label5);
    port->addStretch();
    layout->addLayout(port);
    layout->addWidget(Label4);
    layout->addWidget(BackupLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    buttons->addStretch();
    layout->addLayout(buttons);
    auto* progress = new QHBoxLayout;
    progress->addWidget(link_.transmitLamp());
    progress->addWidget(link_.receiveLamp());
    // Stretch factor 1 gives the bar all the width the lamps leave.
    progress->addWidget(ProgressBar1, 1);
    layout->addLayout(progress);

    // One size for the question and the transfer: what either shows keeps its
    // room while the other is on screen.
    for (QWidget* toggled : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                             static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5),
                             static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2),
                             static_cast<QWidget*>(Button3), static_cast<QWidget*>(ProgressBar1),
                             static_cast<QWidget*>(link_.transmitLamp()),
                             static_cast<QWidget*>(link_.receiveLamp())}) {
        QSizePolicy policy = toggled->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        toggled->setSizePolicy(policy);
    }

    connect(Button1, &QPushButton::clicked, this, &ListTransferWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &ListTransferWindow::reject);
    connect(Button3, &QPushButton::clicked, this, &ListTransferWindow::reject);
    // From here on, bytes, port failures and ticks from link_ reach transfer_.
    link_.drive(transfer_);
    // A write asks for each stage's bytes through this callback; startTransfer creates encoder_
    // just before each write starts.
    transfer_.setStageSource(
        [this](int stage, const StageChunkSink& sink) { encoder_->SendStage(stage, sink); });
    showConfirmation();
}

// The exchange is abandoned before the link and widgets it reports through are destroyed.
ListTransferWindow::~ListTransferWindow() {
    transfer_.abandon();
}

// Each showing starts again at the question. The fixed size is the larger of the size hint and
// kUsualSize in each direction, so a hint of 430x200 gives 457x200.
void ListTransferWindow::showEvent(QShowEvent* event) {
    showConfirmation();
    setFixedSize(sizeHint().expandedTo(kUsualSize));
    // Centred on the main window, where the user looks.
    if (parentWidget())
        move(parentWidget()->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void ListTransferWindow::showConfirmation() {
    // Both results are cleared so that a window shown again reports nothing from an earlier run.
    transfer_.TransferSucceeded = false;
    succeeded_ = false;
    Label1->setText(texts_.text(TextKey::SettingsSayReceiver));
    Label2->setText(QString::fromLatin1(ReceiverName(setup_.receiverType).data()));
    Label3->setText(texts_.text(TextKey::IsConnectedToPort));
    Label4->setText(texts_.text(TextKey::IsThisCorrect));
    Label5->setText(PortName(setup_.comPort));
    for (QWidget* shown : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                           static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5),
                           static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2)})
        shown->show();
    // Focus starts on No, matching its role as the default button.
    Button2->setFocus();
    for (QWidget* hidden :
         {static_cast<QWidget*>(link_.transmitLamp()), static_cast<QWidget*>(link_.receiveLamp()),
          static_cast<QWidget*>(ProgressBar1), static_cast<QWidget*>(Button3)})
        hidden->hide();
}

// Turns the question into the transfer view; the hidden widgets keep their room, so the window
// does not resize.
void ListTransferWindow::Button1Click() {
    Label1->setText(texts_.text(TextKey::PleaseWait));
    for (QWidget* hidden : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                            static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5),
                            static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2)})
        hidden->hide();
    link_.transmitLamp()->show();
    link_.receiveLamp()->show();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Button3->show();
    Button3->setFocus();

    // The backup read comes first; afterBackupRead goes on to the write when the user agrees.
    if (setup_.mode == ListTransfer::Mode::Write && !setup_.backupFolder.empty()) {
        step_ = Step::BackupRead;
        Label1->setText(texts_.text(TextKey::ReadingReceiverBackup));
        startTransfer(ListTransfer::Mode::Read);
    } else {
        step_ = Step::Transfer;
        startTransfer(setup_.mode);
    }
}

void ListTransferWindow::startTransfer(ListTransfer::Mode mode) {
    // A new encoder is made for each write from the current tables and receiver type.
    if (mode == ListTransfer::Mode::Write)
        encoder_ = std::make_unique<UploadEncoder>(document_.tables(), setup_.receiverType);
    // If the exchange cannot start, its failure is stored through message(), and finished(false)
    // ends the window as if the exchange had failed.
    if (const Status started = transfer_.start(mode, setup_.device); !started) {
        // Nothing was sent: the window ends as after a failed exchange.
        message({started.failure()});
        finished(false);
    }
}

// Reached by Esc, by Button2 or Button3, or by closing the window.
void ListTransferWindow::reject() {
    transfer_.abandon();
    // Cancelling the check leaves the write done.
    if (std::exchange(step_, Step::Asking) == Step::VerifyRead && isVisible()) {
        succeeded_ = true;
        hide();
        done(Accepted);
        return;
    }
    QDialog::reject();
}

void ListTransferWindow::progress(int value) {
    ProgressBar1->setValue(value);
}

void ListTransferWindow::message(const LinkMessage& message) {
    ending_ = message;
}

void ListTransferWindow::finished(bool succeeded) {
    // After the port notification has returned: the window goes, its message
    // stands alone over the main window, and only then does the window say
    // it is done, so whoever hears of the end finds no box still open.
    QTimer::singleShot(0, this, [this, succeeded] {
        // A window closed meanwhile (reject has hidden it and reset step_) matches no branch but
        // the last, so end() only shows the message.
        const bool open = isVisible();
        if (open && step_ == Step::BackupRead) {
            afterBackupRead(succeeded);
        } else if (open && step_ == Step::Transfer && succeeded && setup_.verifyByRead) {
            startVerifyRead();
        } else if (open && step_ == Step::VerifyRead) {
            checkReadBack(succeeded);
            // The write itself succeeded, whatever the check found.
            end(true);
        } else {
            end(succeeded);
        }
    });
}

// step_ goes back to Asking, so a later finished() is not taken for a step still under way.
void ListTransferWindow::end(bool succeeded) {
    step_ = Step::Asking;
    succeeded_ = succeeded;
    const bool open = isVisible();
    hide();
    if (const std::optional<LinkMessage> told = std::exchange(ending_, std::nullopt))
        told->success ? prompts_.showInformation(told->text) : prompts_.showError(told->text);
    // done() is called only if the window was still open, because a window closed by reject has
    // already finished.
    if (open)
        done(succeeded ? Accepted : Rejected);
}

void ListTransferWindow::afterBackupRead(bool succeeded) {
    // The read's message is taken here so that it is not shown later as the window's ending
    // message.
    const std::optional<LinkMessage> told = std::exchange(ending_, std::nullopt);
    std::shared_ptr<const ChannelDatabase> held;
    // With no message from the exchange, the failure reads as no answer from the receiver.
    Status kept = Status::Failure(told ? told->text : Message{TextKey::NoAnswerFromReceiver});
    if (succeeded) {
        // The tables are decoded only from a read that succeeded; keepBackup then writes them into
        // the backup folder.
        held = DecodeReceiverRead(transfer_.received().bytes, setup_.receiverType).tables;
        kept = keepBackup(*held);
    }
    // When no copy could be kept, the user is asked whether to write without one. The default is
    // No, and No ends the window as failed.
    if (!kept && !prompts_.askYesNo({TextKey::BackupReadFailed, {Nested(kept.failure())}},
                                    {TextKey::ConfirmCaption}, UserPrompts::Answer::No)) {
        end(false);
        return;
    }
    // Changes are asked about only when a copy was kept; a write that goes ahead without a copy
    // skips that question.
    if (kept) {
        BackupLabel->setText(
            texts_.message({TextKey::ReceiverListKept, {Native(keptBackup_.toStdString())}}));
        BackupLabel->show();
        // Yes goes on to the write. Other keeps the receiver's list as shownList_, named after the
        // backup file, and ends without writing. No just ends.
        switch (askAboutChanges(*held)) {
        case UserPrompts::Choice::Yes:
            break;
        case UserPrompts::Choice::Other:
            shownList_ = ShownList{held, QFileInfo(keptBackup_).fileName()};
            end(false);
            return;
        case UserPrompts::Choice::No:
            end(false);
            return;
        }
    }
    // The write reuses the open window and restarts the progress bar.
    step_ = Step::Transfer;
    Label1->setText(texts_.text(TextKey::PleaseWait));
    ProgressBar1->setValue(0);
    startTransfer(ListTransfer::Mode::Write);
}

Status ListTransferWindow::compareWithWritten(const ChannelDatabase& held,
                                              ListComparison& comparison) const {
    std::unique_ptr<ChannelDatabase> asWritten;
    // The list in memory is converted to the form the receiver stores once written; a failure is
    // returned unchanged.
    if (Status made = ListAsWritten(document_.tables(), setup_.receiverType, asWritten); !made)
        return made;
    return CompareLists(*asWritten, held, comparison);
}

UserPrompts::Choice ListTransferWindow::askAboutChanges(const ChannelDatabase& held) {
    ListComparison comparison;
    const Status compared = compareWithWritten(held, comparison);
    // When comparing fails, the question states why and then asks whether to write anyway, on a
    // new line.
    const Message question =
        compared ? WriteChangesQuestion(ChangesIntoA(comparison))
                 : Joined({{TextKey::ListsNotCompared, {Nested(compared.failure())}},
                           {TextKey::WriteListQuestion}},
                          "\n");
    // Three choices: Yes, No, or show differences; No is the default.
    return prompts_.askYesNoOr(question, {TextKey::ConfirmCaption}, {TextKey::ShowDifferences},
                               UserPrompts::Answer::No);
}

Status ListTransferWindow::keepBackup(const ChannelDatabase& held) {
    std::error_code ec;
    // The name carries the local date and time to the second.
    const std::string stamp =
        "receiver-" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")).toStdString();
    // Two writes within a second keep two files.
    std::filesystem::path path = setup_.backupFolder / (stamp + ".cch");
    // For example, when the stamped name already exists the loop tries "-2", then "-3", and so on
    // until a free name is found.
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = setup_.backupFolder / (stamp + "-" + std::to_string(n) + ".cch");
    // A failed write returns its status and leaves keptBackup_ as it was.
    if (Status written = DiskFileStore().writePrivate(path.string(), EncodeListFile(held));
        !written)
        return written;
    // Set only once the file is written, so keptBackup() is empty when no copy was kept.
    keptBackup_ = QString::fromStdString(path.string());
    return Status::Ok();
}

// The verification read runs in the same window with its own caption and a fresh progress bar.
void ListTransferWindow::startVerifyRead() {
    step_ = Step::VerifyRead;
    Label1->setText(texts_.text(TextKey::VerifyingWrite));
    ProgressBar1->setValue(0);
    startTransfer(ListTransfer::Mode::Read);
}

// Leaves its result either in ending_ or in heldAsSent_; finished() then ends the window as
// succeeded whatever was found.
void ListTransferWindow::checkReadBack(bool succeeded) {
    const std::optional<LinkMessage> told = std::exchange(ending_, std::nullopt);
    // A failed read's own message, or no answer when there is none, is wrapped in the
    // verify-failed message.
    if (!succeeded) {
        ending_ =
            LinkMessage{{TextKey::VerifyReadFailed,
                         {Nested(told ? told->text : Message{TextKey::NoAnswerFromReceiver})}}};
        return;
    }
    ReceiverRead read = DecodeReceiverRead(transfer_.received().bytes, setup_.receiverType);
    ListComparison comparison;
    // A damaged read is not compared; its decode report becomes the failure.
    const Status compared = read.damaged() ? Status::Failure(read.report.message())
                                           : compareWithWritten(*read.tables, comparison);
    if (!compared) {
        ending_ = LinkMessage{WriteNotAsSentReport(compared.failure())};
        return;
    }
    const ListChanges changes = ChangesIntoB(comparison);
    // No change means the receiver holds exactly what was sent.
    if (changes.none()) {
        heldAsSent_ = true;
        return;
    }
    // The differences become the ending message, and the list read back is offered for display
    // under the receiver-list name.
    ending_ = LinkMessage{WriteNotAsSentReport(ChangeLines(changes))};
    shownList_ = ShownList{std::move(read.tables), texts_.text(TextKey::ReceiverListName)};
}

} // namespace kavrelix
