#pragma once

#include "gui/widgets/QtUserPrompts.h"
#include "gui/widgets/WindowTexts.h"
#include "model/app/Settings.h"
#include "model/document/ListDocument.h"
#include "model/listfile/ListFileFlows.h"

#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>

class QWidget;

namespace kavrelix {

class FirmwareWindow;
class ListCheckWindow;
class ListTransferWindow;
class RemoteControlWindow;

// The commands that talk to the receiver: reading the list (F5), checking and
// writing it (F6), the firmware window (F7) and the remote. Each opens its
// window with the settings in force at that moment.
class ReceiverCommands : public QObject {
    Q_OBJECT
public:
    ReceiverCommands(ListDocument& document, ListFileFlows& flows, const Settings& settings,
                     QtUserPrompts& prompts, const WindowTexts& texts, ListCheckWindow& check,
                     QString layoutFile, std::filesystem::path backupFolder, QWidget* window);

    void Odczytlisty1Click();
    // The list check runs first: its errors stop the write and show in the
    // check window, its warnings ask once whether to write anyway.
    void ZapisListy1Click();
    // "Sprawdź listę": the check window, or a word that the list is fine.
    void SprawdzListe1Click();
    // "Porównaj z listą w tunerze": reads the receiver's list as F5 does and
    // shows it beside the list in memory, which stays as it is.
    void CompareWithReceiverClick();
    void Transferoprogramowania1Click();
    void RemoteButtonClick();

signals:
    // A short line for the status bar: what a finished transfer did.
    void transferDone(const QString& line);
    // A list of the receiver's to show beside the list in memory, named
    // `otherName`: the one a write would replace, the one a write left behind,
    // or the one read to compare with.
    void differencesWanted(std::shared_ptr<const ChannelDatabase> otherList,
                           const QString& otherName);

private:
    // What a list transfer window is opened for.
    enum class Purpose { Read, Write, Compare };
    void showListTransfer(Purpose purpose);
    // A read that came through: its list takes the place of the one in memory,
    // a damaged one only when the user wants it.
    void takeRead(std::span<const std::uint8_t> image);
    // A read to compare with: shown beside the list in memory unless damaged.
    void compareRead(std::span<const std::uint8_t> image);
    // After a write that succeeded: the status line says what was done.
    void tellWritten(const ListTransferWindow& window);
    // Never from inside the exchange that produced the list.
    void queueDifferences(std::shared_ptr<const ChannelDatabase> list, const QString& name);
    // After a write that stopped half-way: the receiver's list may be
    // incomplete, so writing again is offered.
    void offerWriteAgain();
    // After a write whose last stage went out unanswered: the receiver may
    // hold the new list, so reading it back is offered.
    void offerReadBack();

    ListDocument& document_;
    ListFileFlows& flows_;
    const Settings& settings_;
    QtUserPrompts& prompts_;
    const WindowTexts& texts_;
    ListCheckWindow& check_;
    QString layoutFile_;
    // Where the receiver's list is kept before each write.
    std::filesystem::path backupFolder_;
    QWidget* window_;
    // Kept between openings: a firmware transfer goes on after its window closed.
    FirmwareWindow* firmware_ = nullptr;
    RemoteControlWindow* remote_ = nullptr;
};

} // namespace kavrelix
