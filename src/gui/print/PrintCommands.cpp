/*
 * Prints the list through a preview dialog or writes it as an A4 PDF. Both paths build the heading
 * and hand the list's tables to PaintPrintout through paint, which works on any paged device: the
 * kept printer, or a PDF printer made for one write.
 */
#include "gui/print/PrintCommands.h"

#include "model/listfile/ListFileFlows.h"
#include "model/texts/TextKey.h"
#include "platform/DiskFileStore.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QTemporaryDir>
#include <QWidget>

namespace kavrelix {
namespace {

// A PDF of the fullest list is a few megabytes.
constexpr std::size_t kMaxPdfSize = std::size_t{256} << 20;

// Portrait A4 with 15 mm left and right and 12 mm top and bottom, shared by the preview's printer
// and the PDF so that both cut the same pages.
QPageLayout A4Layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 12),
                       QPageLayout::Millimeter);
}

QString ListPath(const ListDocument& document) {
    // The list's stored file name in the platform's file name encoding, empty while the list has
    // no file.
    return QFile::decodeName(QByteArray::fromStdString(document.ListFileName()));
}

} // namespace

PrintCommands::PrintCommands(const ListDocument& document, UserPrompts& prompts,
                             const WindowTexts& texts, const SingleByteText& names, QWidget* window)
    : QObject(window), document_(document), prompts_(prompts), texts_(texts), names_(names),
      window_(window) {
    printer_.setPageLayout(A4Layout());
}

bool PrintCommands::paint(QPagedPaintDevice& device) const {
    const QString path = ListPath(document_);
    // A list without a file heads its pages with the untitled text, otherwise with the file's name
    // without its folders; the date is today's, in the window language's short form.
    const PrintHeading heading{
        path.isEmpty() ? texts_.text(TextKey::Untitled) : QFileInfo(path).fileName(),
        texts_.locale().toString(QDate::currentDate(), QLocale::ShortFormat)};
    return PaintPrintout(device, ListPrintout(document_.tables()), heading, texts_, names_);
}

void PrintCommands::PrintClick() {
    auto* preview = new QPrintPreviewDialog(&printer_, window_);
    preview_ = preview;
    preview->setObjectName("PrintPreview");
    // The dialog deletes itself when closed, and the guarded preview_ then turns null, so the
    // destructor never deletes it a second time.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(texts_.text(TextKey::PrintPreviewCaption));
    preview->resize(800, 680);
    // Called again each time the preview redraws, so the pages follow the list as it stands;
    // paint's result is not used here.
    connect(preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { paint(*printer); });
    preview->open();
}

void PrintCommands::SavePdfClick() {
    const FileChoice choice{{TextKey::SaveAsPdf},
                            {TextKey::PdfFileFilter},
                            "pdf",
                            BesideListFile(document_.ListFileName(), "pdf")};
    const std::optional<std::string> path = prompts_.chooseSaveFile(choice);
    if (!path)
        return;
    if (const Status written = WritePdf(*path); !written)
        prompts_.showError(written.failure());
}

Status PrintCommands::WritePdf(const std::string& path) {
    const Status notCreated = Status::Failure(TextKey::PdfNotCreated, {Native(path)});
    // The scratch folder and the rendered file inside it go away when this returns, on every path.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return notCreated;
    const QString rendered = scratch.filePath("list.pdf");
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(rendered);
    pdf.setPageLayout(A4Layout());
    pdf.setCreator("Kavrelix");
    if (!paint(pdf))
        return notCreated;
    std::vector<std::uint8_t> bytes;
    // Read back whole, up to 256 MiB, then written to the chosen path in one call whose status is
    // returned.
    if (!DiskFileStore().read(QFile::encodeName(rendered).toStdString(), kMaxPdfSize, bytes))
        return notCreated;
    return DiskFileStore().write(path, bytes);
}

} // namespace kavrelix
