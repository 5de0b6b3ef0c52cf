#pragma once

#include "gui/widgets/QtUserPrompts.h"
#include "gui/widgets/WindowTexts.h"
#include "model/app/AppFolders.h"
#include "model/app/Settings.h"
#include "model/document/ListDocument.h"
#include "model/listfile/ListFileFlows.h"
#include "model/satcodx/SupportFiles.h"
#include "platform/DiskFileStore.h"

#include <QObject>
#include <QString>

class QWidget;

namespace kavrelix {

class ImportDialog;

// "Import listy z SatcoDX": the save prompt, the import dialog, and the hand-
// over of its list to the document as one undo step. The support files are
// read once, when the program starts.
class ImportCommand : public QObject {
    Q_OBJECT
public:
    ImportCommand(ListDocument& document, ListFileFlows& flows, Settings& settings,
                  QtUserPrompts& prompts, const WindowTexts& texts, const SingleByteText& names,
                  const AppFolders& folders, QWidget* window);

    void ImportSatcoDXClick();

signals:
    // The configured receiver type follows the imported list's.
    void settingsChanged();

private:
    void runImport();
    void takeOver(int result);

    ListDocument& document_;
    ListFileFlows& flows_;
    Settings& settings_;
    QtUserPrompts& prompts_;
    QString supportFolder_;
    QString temporaryFile_;
    DiskFileStore files_;
    LoadedSupport loaded_;
    ImportDialog* dialog_;
};

} // namespace kavrelix
