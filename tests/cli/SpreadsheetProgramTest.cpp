// The list as a user who sorts channels in a spreadsheet program has it:
// exported, opened and saved again by LibreOffice Calc, and imported. An
// unedited round trip gives back the list byte for byte, whatever the
// program made of names that look like numbers or formulas.
#include "CliRunner.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace kavrelix;
using namespace kavrelix::testing;

namespace {

const fixtures::ListShape kShape{4, 9, 6, 3, 1};

// Names a spreadsheet reads as values, Polish letters (in Windows-1250) and
// a leading space.
constexpr std::array kTvNames = {"007", "1E5", "=SUM(A1:A2)", "-5", "@x", " Lead"};
constexpr std::array kRadioNames = {"\xA3\xF3"
                                    "d\x9F",
                                    "+48 FM", "'=x"};

QByteArray TrickyListFile() {
    auto db = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*db, kShape);
    for (std::size_t i = 0; i < kTvNames.size(); ++i)
        db->TvTable[static_cast<int>(i)].Nazwa.assign(kTvNames[i]);
    for (std::size_t i = 0; i < kRadioNames.size(); ++i)
        db->RadioTable[static_cast<int>(i)].Nazwa.assign(kRadioNames[i]);
    const std::vector<std::uint8_t> bytes = EncodeListFile(*db);
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// The names of both lists, to show which came back changed.
QStringList NamesOf(const QByteArray& file) {
    ChannelDatabase db;
    if (!DecodeListFile({reinterpret_cast<const std::uint8_t*>(file.constData()),
                         static_cast<std::size_t>(file.size())},
                        db))
        return {"not a list file"};
    QStringList names;
    for (const ChannelRecordTable* table : {&db.TvTable, &db.RadioTable})
        for (const ChannelRecord& channel : *table)
            names << QString::fromLatin1(channel.Nazwa.shown().data(),
                                         static_cast<qsizetype>(channel.Nazwa.shown().size()));
    return names;
}

} // namespace

class SpreadsheetProgramTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString office;

    QString path(const QString& name) const { return dir.filePath(name); }

    // LibreOffice converts `file` into the folder `into` and returns the new
    // file; its profile stays in the test's folder.
    QString convert(const QString& file, const QString& format, const QString& into,
                    const QString& inputFilter = {}) {
        QDir().mkpath(path(into));
        QStringList args = {"-env:UserInstallation=" +
                                QUrl::fromLocalFile(path("profile")).toString(),
                            "--headless", "--norestore"};
        if (!inputFilter.isEmpty())
            args << "--infilter=" + inputFilter;
        args << "--convert-to" << format << "--outdir" << path(into) << file;
        const Run run = RunProgram(office, args, 300000);
        const QString extension = format.section(':', 0, 0);
        const QString converted =
            QDir(path(into)).filePath(QFileInfo(file).completeBaseName() + "." + extension);
        if (run.exitCode != 0 || !QFile::exists(converted))
            qWarning("%s", qPrintable(run.err + QString::fromUtf8(run.out)));
        return converted;
    }

    void importedIsTheList(const QString& command, const QString& file) {
        QFile::remove(path("out.cch"));
        const Run run = RunCli({command, path("list.cch"), file, path("out.cch")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(NamesOf(ReadAll(path("out.cch"))), NamesOf(ReadAll(path("list.cch"))));
        QVERIFY2(ReadAll(path("out.cch")) == ReadAll(path("list.cch")), qPrintable(run.err));
        QVERIFY2(run.err.contains("Names changed: 0, channels moved: 0, flags changed: 0."),
                 qPrintable(run.err));
    }

private slots:
    void initTestCase() {
        office = QStandardPaths::findExecutable("soffice");
        if (office.isEmpty())
            QFAIL("LibreOffice Calc (soffice) is missing: ./build.sh installs it.");
        QVERIFY(WriteAll(path("list.cch"), TrickyListFile()));
    }

    void aWorkbookSavedAgainIsTheList_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("xlsx") << "xlsx";
        QTest::newRow("ods") << "ods";
    }
    void aWorkbookSavedAgainIsTheList() {
        QFETCH(QString, format);
        QCOMPARE(RunCli({"export-sheet", path("list.cch"), path("list.xlsx")}).exitCode, 0);
        importedIsTheList("import-sheet", convert(path("list.xlsx"), format, "saved-" + format));
    }

    // The CSV file opened in the program, saved as a workbook, and that saved
    // as CSV again with the same separator.
    void aCsvFileThroughTheProgramIsTheList_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("code");
        QTest::newRow("comma") << "," << 44;
        QTest::newRow("semicolon") << ";" << 59;
    }
    void aCsvFileThroughTheProgramIsTheList() {
        QFETCH(QString, separator);
        QFETCH(int, code);
        const QString name = QString("list-%1.csv").arg(code);
        QCOMPARE(
            RunCli({"export-csv", path("list.cch"), path(name), "--separator", separator}).exitCode,
            0);
        // Field separator, quote, UTF-8, from line 1; numbers, dates and
        // formulas are read as the program reads them when a user opens a file.
        const QString options = QString("%1,34,76,1").arg(code);
        const QString workbook = convert(path(name), "xlsx", QString("opened-%1").arg(code),
                                         "CSV:" + options + ",,0,false,true");
        const QString csv = convert(workbook, "csv:Text - txt - csv (StarCalc):" + options,
                                    QString("saved-%1").arg(code));
        importedIsTheList("import-csv", csv);
    }
};

QTEST_GUILESS_MAIN(SpreadsheetProgramTest)
#include "SpreadsheetProgramTest.moc"
