#pragma once

#include "app/QtUserPrompts.h"
#include "app/Settings.h"
#include "app/WindowTexts.h"
#include "document/ListDocument.h"

#include <QObject>
#include <QString>

class QWidget;

namespace kavrelix {

class FirmwareWindow;
class RemoteControlWindow;

// The commands that talk to the receiver: reading the list (F5), writing it
// (F6), the firmware window (F7) and the remote. Each opens its window with
// the settings in force at that moment.
class ReceiverCommands : public QObject {
    Q_OBJECT
public:
    ReceiverCommands(ListDocument& document, const Settings& settings, QtUserPrompts& prompts,
                     const WindowTexts& texts, QString layoutFile, QWidget* window);

    void Odczytlisty1Click();
    void ZapisListy1Click();
    void Transferoprogramowania1Click();
    void RemoteButtonClick();

private:
    void showListTransfer(bool read);

    ListDocument& document_;
    const Settings& settings_;
    QtUserPrompts& prompts_;
    const WindowTexts& texts_;
    QString layoutFile_;
    QWidget* window_;
    // Kept between openings: a firmware transfer goes on after its window closed.
    FirmwareWindow* firmware_ = nullptr;
    RemoteControlWindow* remote_ = nullptr;
};

} // namespace kavrelix
