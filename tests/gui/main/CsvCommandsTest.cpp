// The spreadsheet commands of the "Plik" menu on the main window.
#include "WindowFixture.h"

#include <QMenu>
#include <QtTest>

using namespace kavrelix;
using namespace kavrelix::testing;

namespace {

// Returns an empty array when the file cannot be opened, so a missing export makes the startsWith
// checks fail.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY in a void helper returns only from the helper; the calling test goes on but is marked
// failed.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class CsvCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Every spreadsheet command must sit in "Plik1", be disabled while no list is open, and have
    // an access key.
    void theCommandsSitInTheFileMenuWithAccessKeys() {
        Fixture f;
        QMenu* file = f.find<QMenu>("Plik1");
        QSet<QChar> keys;
        for (const char* name :
             {"EksportCSV", "ImportCSV", "EksportArkusza", "ImportArkusza", "KolejnoscWzorcowa"}) {
            QAction* command = f.action(name);
            QVERIFY(file->actions().contains(command));
            QVERIFY2(!command->isEnabled(), name); // no list yet
            keys << AccessKey(command->text());
        }
        QCOMPARE(Shown(f.action("EksportCSV")->text()), QString::fromUtf8("Eksport do CSV…"));
        QCOMPARE(Shown(f.action("KolejnoscWzorcowa")->text()),
                 QString::fromUtf8("Zastosuj kolejność z listy wzorcowej…"));
        QCOMPARE(Shown(f.action("EksportArkusza")->text()),
                 QString::fromUtf8("Eksport do arkusza…"));
        // No null QChar means every command has a key, and a set of 5 means no two share one.
        QVERIFY(!keys.contains(QChar()));
        QCOMPARE(keys.size(), 5);
    }

    void anEditedExportComesBackAsOneUndoStep() {
        Fixture f;
        f.open(f.listPath);
        // A copy of the tables as loaded, kept for comparison after the undo.
        const auto original = std::make_unique<ChannelDatabase>(f.tables());
        const QString csvPath = f.dir_.filePath("small.csv");
        QtUserPrompts& prompts = f.window->prompts();
        prompts.nextSaveFile.push_back(csvPath.toStdString());
        f.action("EksportCSV")->trigger();
        QCOMPARE(prompts.fileChoices.back().defaultName, csvPath.toStdString());

        // Header, three TV rows, one radio row, separated by semicolons under
        // the Polish interface; the TV rows reversed and the last one renamed
        // with a Polish letter.
        QList<QByteArray> lines = ReadFile(csvPath).split('\n');
        // The export starts with the UTF-8 byte order mark and, under the Polish interface,
        // separates fields with semicolons.
        QVERIFY(lines[0].startsWith("\xEF\xBB\xBFList;Number;Name"));
        // Six pieces: the header, three TV rows, one radio row and the empty piece after the final
        // newline.
        QCOMPARE(lines.size(), 6); // the last line ends the file
        lines[3].replace("NoPids", QString::fromUtf8("Żak TV").toUtf8());
        WriteFile(csvPath, lines[0] + '\n' + lines[3] + '\n' + lines[2] + '\n' + lines[1] + '\n' +
                               lines[4] + '\n');

        prompts.nextOpenFile.push_back(csvPath.toStdString());
        f.action("ImportCSV")->trigger();
        QCOMPARE(prompts.errors, std::vector<QString>{});
        // Reversing three rows moves the first and the third while the middle one stays, hence 2
        // channels elsewhere and 1 rename.
        QVERIFY(prompts.informations.back().startsWith("Dopasowano 4 z 4 wierszy"));
        QVERIFY2(prompts.informations.back().contains(
                     QString::fromUtf8("Zmienione nazwy: 1, kanały na innym miejscu: 2, "
                                       "zmienione oznaczenia: 0.\nPola rozdziela średnik.")),
                 qPrintable(prompts.informations.back()));
        QCOMPARE(Names(f.tables().TvTable),
                 QStringList({QString::fromUtf8("Żak TV"), "Eurosport", "TVP 1"}));
        QVERIFY(
            f.data("TVList", 0, Qt::DisplayRole).toString().endsWith(QString::fromUtf8("Żak TV")));
        QVERIFY(f.listChanged());

        // One undo restores the TV table and leaves nothing more to undo, so the whole import was
        // a single step.
        f.action("Cofnij")->trigger();
        QCOMPARE(f.tables().TvTable, original->TvTable);
        QVERIFY(!f.window->document().canUndo());
    }

    void theSeparatorChosenIsOfferedNextTime() {
        Fixture f;
        f.open(f.listPath);
        const QString csvPath = f.dir_.filePath("small.csv");
        QtUserPrompts& prompts = f.window->prompts();
        prompts.nextSaveFile = {csvPath.toStdString(), csvPath.toStdString()};
        // Type 2 in the save dialog is the tab. The choice is stored in Kavrelix.ini, and the
        // second export, with no type queued, still writes tabs.
        prompts.nextSaveType = {2}; // the tab
        f.action("EksportCSV")->trigger();
        QVERIFY(ReadFile(csvPath).startsWith("\xEF\xBB\xBFList\tNumber\tName"));
        QVERIFY(ReadFile(f.dir_.filePath("Kavrelix.ini")).contains("CsvSeparator=tab"));
        // Removed so the second check reads a freshly written file.
        QFile::remove(csvPath);
        f.action("EksportCSV")->trigger(); // the type offered is kept
        QVERIFY(ReadFile(csvPath).startsWith("\xEF\xBB\xBFList\tNumber\tName"));
        QCOMPARE(prompts.errors, std::vector<QString>{});
    }

    void aWorkbookComesBackThroughTheWindow() {
        Fixture f;
        f.open(f.listPath);
        const QString workbook = f.dir_.filePath("small.xlsx");
        QtUserPrompts& prompts = f.window->prompts();
        prompts.nextSaveFile.push_back(workbook.toStdString());
        f.action("EksportArkusza")->trigger();
        QCOMPARE(prompts.fileChoices.back().defaultName, workbook.toStdString());
        // "PK" is the zip signature that an xlsx workbook starts with.
        QVERIFY(ReadFile(workbook).startsWith("PK"));
        prompts.nextOpenFile.push_back(workbook.toStdString());
        f.action("ImportArkusza")->trigger();
        QCOMPARE(prompts.errors, std::vector<QString>{});
        QVERIFY2(prompts.informations.back().startsWith("Dopasowano 4 z 4 wierszy arkusza"),
                 qPrintable(prompts.informations.back()));
        // Importing the unchanged workbook matches all four rows and changes nothing.
        QVERIFY(!f.listChanged());
    }

    void aReferenceListOrdersTheChannels() {
        Fixture f;
        f.open(f.listPath);
        auto reference = std::make_unique<ChannelDatabase>(f.tables());
        // The reference has transponder 1's frequency raised by 2 and the TV channels ordered
        // "NoPids", "TVP 1", "Eurosport". All four channels are still matched below.
        reference->TransponderTable[1].Freq += 2;
        const ChannelRecordTable& tv = f.tables().TvTable;
        reference->TvTable.assign(std::vector{tv[2], tv[0], tv[1]});
        const std::vector<std::uint8_t> bytes = EncodeListFile(*reference);
        const QString referencePath = f.dir_.filePath("reference.cch");
        WriteFile(referencePath, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size())));

        QtUserPrompts& prompts = f.window->prompts();
        prompts.nextOpenFile.push_back(referencePath.toStdString());
        f.action("KolejnoscWzorcowa")->trigger();
        QCOMPARE(prompts.errors, std::vector<QString>{});
        QVERIFY(prompts.informations.back().startsWith(
            QString::fromUtf8("Kanały odpowiadające kanałom listy wzorcowej: 4 z 4")));
        QCOMPARE(f.tables().TvTable, reference->TvTable);
        // The first row shown is now "NoPids", as in the reference.
        QVERIFY(f.data("TVList", 0, Qt::DisplayRole).toString().endsWith("NoPids"));
    }

    void aDamagedFileChangesNothing() {
        Fixture f;
        f.open(f.listPath);
        const QString csvPath = f.dir_.filePath("bad.csv");
        // The quote before "Name" is never closed, so the import fails with one error that
        // mentions the quotation mark.
        WriteFile(csvPath, "List,Number,\"Name\r\n");
        QtUserPrompts& prompts = f.window->prompts();
        prompts.nextOpenFile.push_back(csvPath.toStdString());
        f.action("ImportCSV")->trigger();
        QCOMPARE(prompts.errors.size(), std::size_t(1));
        QVERIFY(prompts.errors[0].contains(QString::fromUtf8("cudzysłów")));
        QVERIFY(prompts.informations.empty());
        QVERIFY(!f.listChanged());
        // The failed import adds no undo step, shows no information and leaves the list unchanged.
        QVERIFY(!f.window->document().canUndo());
    }
};

QTEST_MAIN(CsvCommandsTest)
#include "CsvCommandsTest.moc"
