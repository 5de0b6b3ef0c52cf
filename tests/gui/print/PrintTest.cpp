/*
 * Drives the main window through its test fixture to check the print and save-as-PDF commands.
 * Both commands stay disabled until a list is open. A PDF of the sample list is checked page by
 * page through the text that pdftotext and pdfinfo report, a PDF that cannot be written must leave
 * one error and no file, and the Print shortcut must open a preview. The helpers run those tools
 * as child processes and parse their standard output.
 */
#include "WindowFixture.h"

#include <QDate>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace kavrelix;
using namespace kavrelix::testing;

namespace {

// The sample list sits in the data folder, so the PDF name offered by default is this path with
// its extension changed to .pdf.
const std::string kSampleList = KAVRELIX_DATA_DIR "/samples/KR411ST-sample.cch";

// A tool that does not finish within 60 seconds, or that exits non-zero, ends the whole test run
// through qFatal with its stderr in the message, so callers only ever get the output of a
// successful run.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page of a PDF, as laid out on paper.
QStringList PdfPages(const QString& pdf) {
    // Given "-", pdftotext writes to standard output and ends every page with a form feed, so
    // output "A\fB\f" splits into "A", "B" and an empty tail.
    QStringList pages = Run("pdftotext", {"-layout", pdf, "-"}).split('\f');
    pages.removeLast(); // after the last page's form feed
    return pages;
}

int PdfPageCount(const QString& pdf) {
    // Multiline mode lets ^ and $ match at each line of pdfinfo's report, so only a whole "Pages:"
    // line with digits is taken.
    const QRegularExpressionMatch pages =
        QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption)
            .match(Run("pdfinfo", {pdf}));
    // With no such line the result is -1, which no page list size can equal, so the comparison
    // that uses it fails rather than passing on zero pages.
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

} // namespace

// Q_OBJECT in a .cpp file is why the generated PrintTest.moc is included at the end; QTEST_MAIN
// runs the private slots as test functions in declaration order.
class PrintTest : public QObject {
    Q_OBJECT
private slots:
    void commandsNeedAList() {
        Fixture f;
        for (const char* name : {"Drukuj1", "ZapiszPDF1"})
            QVERIFY2(!f.action(name)->isEnabled(), name);
        QCOMPARE(f.action("Drukuj1")->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(Shown(f.action("Drukuj1")->text()), QString("Drukuj…"));
        QCOMPARE(Shown(f.action("ZapiszPDF1")->text()), QString("Zapisz jako PDF…"));
        f.open(f.listPath);
        for (const char* name : {"Drukuj1", "ZapiszPDF1"})
            QVERIFY2(f.action(name)->isEnabled(), name);
    }

    void pdfOfTheSampleListHasHeadersEveryChannelInOrderAndPageNumbers() {
        Fixture f;
        f.open(kSampleList);
        const QString pdf = f.dir_.filePath("sample.pdf");
        // The queued path answers the save dialog, and fileChoices records what that dialog
        // offered.
        f.window->prompts().nextSaveFile.push_back(pdf.toStdString());
        f.action("ZapiszPDF1")->trigger();
        QVERIFY(f.window->prompts().errors.empty());
        QCOMPARE(f.window->prompts().fileChoices.back().defaultName,
                 KAVRELIX_DATA_DIR "/samples/KR411ST-sample.pdf");

        const QStringList pages = PdfPages(pdf);
        // The page count pdftotext gives must match the PDF's own count, and more than two pages
        // ensures at least one middle page has its header checked.
        QCOMPARE(pages.size(), PdfPageCount(pdf));
        QVERIFY(pages.size() > 2);
        const QString date = QLocale("pl").toString(QDate::currentDate(), QLocale::ShortFormat);
        for (int p = 0; p < pages.size(); ++p) {
            // The first line of each page is its header: the list file name, today's date in the
            // Polish short format and "page / total", such as "2 / 5" on the second of five pages.
            const QString header = pages[p].section('\n', 0, 0);
            QVERIFY2(header.contains("KR411ST-sample.cch"), qPrintable(header));
            QVERIFY2(header.contains(date), qPrintable(header));
            QVERIFY2(header.contains(QString("%1 / %2").arg(p + 1).arg(pages.size())),
                     qPrintable(header));
            // Polish letters come out as letters, not as boxes or other letters.
            QVERIFY2(pages[p].contains("Częstotliwość") && pages[p].contains("Nazwa kanału"),
                     qPrintable(pages[p]));
            QVERIFY2(pages[p].contains("$ = Scrambled"), qPrintable(pages[p]));
        }

        // Every channel, TV then radio, with its number, in order.
        const QString text = pages.join('\n').simplified();
        const SingleByteText names;
        qsizetype at = 0;
        for (const ChannelRecordTable* table : {&f.tables().TvTable, &f.tables().RadioTable}) {
            for (int i = 0; i < table->count(); ++i) {
                const QString row =
                    QString("%1 %2").arg(i + 1).arg(names.decode((*table)[i].Nazwa.shown()));
                // Searching from the previous hit makes order part of the check: numbering
                // restarts at 1 in each table, and a row that appears only before `at` leaves
                // indexOf at -1.
                at = text.indexOf(row.simplified(), at);
                QVERIFY2(at >= 0, qPrintable(row));
            }
        }
        // The section headings with their counts must appear with radio after TV.
        QVERIFY(text.indexOf("Radio (141)") > text.indexOf("TV (322)"));
    }

    void aPdfThatCannotBeWrittenSaysWhyAndLeavesNothing() {
        Fixture f;
        f.open(f.listPath);
        const QString pdf = f.dir_.filePath("no folder/list.pdf");
        f.window->prompts().nextSaveFile.push_back(pdf.toStdString());
        f.action("ZapiszPDF1")->trigger();
        QCOMPARE(f.window->prompts().errors.size(), std::size_t{1});
        QVERIFY2(f.window->prompts().errors[0].contains(pdf),
                 qPrintable(f.window->prompts().errors[0]));
        QVERIFY(!QFile::exists(pdf));
    }

    void printOpensThePreviewOfThePages() {
        Fixture f;
        f.open(f.listPath);
        f.showActive("TVList");
        QTest::keySequence(f.window.get(), QKeySequence::Print);
        auto* preview = f.find<QPrintPreviewDialog>("PrintPreview");
        QTRY_VERIFY(preview->isVisible());
        QCOMPARE(preview->windowTitle(), QString("Podgląd wydruku"));
        QVERIFY(preview->width() <= 1024 && preview->height() <= 768);
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        QTRY_COMPARE(pages->pageCount(), 1);
        // The window then closes with the preview still open.
    }
};

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
