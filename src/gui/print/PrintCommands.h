#pragma once

#include "gui/print/PrintoutPainter.h"
#include "model/document/ListDocument.h"
#include "model/texts/Status.h"
#include "model/texts/UserPrompts.h"

#include <QObject>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <string>

class QWidget;

namespace kavrelix {

// "Drukuj…" and "Zapisz jako PDF…": the TV and radio lists on paper or in a
// PDF file, as the list in memory stands.
class PrintCommands : public QObject {
    Q_OBJECT
public:
    PrintCommands(const ListDocument& document, UserPrompts& prompts, const WindowTexts& texts,
                  const SingleByteText& names, QWidget* window);
    // An open preview goes first: it paints on the printer this holds.
    ~PrintCommands() override { delete preview_; }

    // The print preview, window-modal; its print button opens the print dialog.
    void PrintClick();
    // Asks for a file name and writes the PDF there.
    void SavePdfClick();
    // The list as a PDF on A4, written through a temporary file so that a
    // failure leaves an earlier file at `path` whole.
    Status WritePdf(const std::string& path);

private:
    bool paint(QPagedPaintDevice& device) const;

    const ListDocument& document_;
    UserPrompts& prompts_;
    const WindowTexts& texts_;
    const SingleByteText& names_;
    QWidget* window_;
    // Kept between prints, with the printer and paper the user chose.
    QPrinter printer_;
    QPointer<QPrintPreviewDialog> preview_;
};

} // namespace kavrelix
