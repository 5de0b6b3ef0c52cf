// kavrelix-cli edit: fields typed as into the editors' boxes, through their rules.
#include "CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace kavrelix::testing;

// Each slot writes a sample list, runs edit from it into a second file and reads the result back
// with the dump command.
class EditCliTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // Returns the dump command's JSON for a file. A failed dump ends the whole run with qFatal,
    // because a QVERIFY cannot return from a function that has a result.
    QJsonObject Dump(const QString& file) {
        const Run run = RunCli({"dump", file});
        if (run.exitCode != 0)
            qFatal("dump failed: %s", qPrintable(run.err));
        return QJsonDocument::fromJson(run.out).object();
    }

private slots:
    // Each row gives the receiver type of the sample list, the edit's arguments after the two file
    // names, and where the changed record sits in the dump. Edit numbers records from 1, so
    // satellite 2 is row 1.
    void fieldsAreTakenAsTheEditorsTakeThem_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("edit");
        QTest::addColumn<QString>("table"); // as dump names it
        QTest::addColumn<int>("row");
        QTest::addColumn<QJsonObject>("expected"); // the fields that change
        // The 14-character name keeps its first 12 characters, and the comma in 13,05 is read as a
        // decimal point. The position is shown with one decimal, W gives West 1, and an empty LNB1
        // gives 0.
        QTest::newRow("satellite, KR 411 ST")
            << 1 << QStringList{"satellite",      "2",      "Name=Thirteen chars",
                                "Position=13,05", "West=W", "LNB1=",
                                "DiSEqC=4"}
            << "satellites" << 1
            << QJsonObject{{"Name", "Thirteen cha"},
                           {"Position", QString::fromUtf8("013.0°")},
                           {"West", 1},
                           {"LNB1", 0},
                           {"DiSEqC", 4}};
        // 0,75 is shown rounded to one decimal, 000.8, and E gives West 0.
        QTest::newRow("first satellite, KR 410/411")
            << 0 << QStringList{"satellite", "1", "Position=0,75", "West=E", "LNBType=2"}
            << "satellites" << 0
            << QJsonObject{{"Position", QString::fromUtf8("000.8°")}, {"West", 0}, {"LNBType", 2}};
        // The leading zero of 0474 is dropped, giving 474.
        QTest::newRow("transponder to the terrestrial entry")
            << 1 << QStringList{"transponder", "2", "SatelliteIndex=0", "SR=2", "Freq=0474"}
            << "transponders"
            << 1
            // A list file keeps no FEC and polarisation for a terrestrial transponder.
            << QJsonObject{
                   {"SatelliteIndex", 0}, {"SR", 2}, {"Freq", 474}, {"FEC", 0}, {"Polarity", 0}};
        // The typed FEC entry 5 is stored as 7, and SR and Freq are listed with the values the
        // moved transponder must hold afterwards.
        QTest::newRow("transponder to a real satellite")
            << 1 << QStringList{"transponder", "1", "SatelliteIndex=2", "Polarity=H", "FEC=5"}
            << "transponders" << 0
            << QJsonObject{{"SatelliteIndex", 2},
                           {"SR", 27500},
                           {"Polarity", 1},
                           {"FEC", 7},
                           {"Freq", 12750}};
        // The name is cut to its first 12 characters and 007 is read as 7. Transponder 5, counted
        // from 1, is stored as TransponderIndex 4.
        QTest::newRow("TV channel")
            << 0
            << QStringList{"tv",    "3",     "Nazwa=Polsat Sport HD", "ChID=007", "Transponder=5",
                           "FAV=1", "News=0"}
            << "tv" << 2
            << QJsonObject{{"Nazwa", "Polsat Sport"},
                           {"ChID", 7},
                           {"TransponderIndex", 4},
                           {"FAV", 1},
                           {"News", 0}};
        // An empty APID becomes 0.
        QTest::newRow("radio channel") << 1 << QStringList{"radio", "2", "APID=", "TXT=8191"}
                                       << "radio" << 1 << QJsonObject{{"APID", 0}, {"TXT", 8191}};
    }
    void fieldsAreTakenAsTheEditorsTakeThem() {
        QFETCH(int, type);
        QFETCH(QStringList, edit);
        QFETCH(QString, table);
        QFETCH(int, row);
        QFETCH(QJsonObject, expected);
        // Only the receiver type changes between rows; the rest of the shape stays fixed.
        const auto shape = kavrelix::fixtures::ListShape{4, 12, 10, 6, std::uint8_t(type)};
        QVERIFY(WriteAll(path("in.cch"), SampleListFile(shape)));
        // Removed first, so an output left by an earlier row cannot pass for this one.
        QFile::remove(path("out.cch"));
        const Run run = RunCli(QStringList{"edit", path("in.cch"), path("out.cch")} + edit);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));

        // The expected dump is the input's dump with the row's fields written over that one
        // record, so any other difference fails.
        QJsonObject before = Dump(path("in.cch"));
        const QJsonObject after = Dump(path("out.cch"));
        // Only the fields named change, in the one record.
        QJsonArray records = before.value(table).toArray();
        QJsonObject record = records[row].toObject();
        for (auto field = expected.begin(); field != expected.end(); ++field)
            record.insert(field.key(), field.value());
        records[row] = record;
        before.insert(table, records);
        // Compares record by record so the failure message names the first record that differs.
        // toArray gives an empty array for a key that holds no array, so such keys pass here; that
        // is why the receiver type is checked separately below.
        for (const QString& key : before.keys()) {
            const QJsonArray expectedRecords = before.value(key).toArray();
            const QJsonArray afterRecords = after.value(key).toArray();
            QCOMPARE(afterRecords.size(), expectedRecords.size());
            for (qsizetype i = 0; i < expectedRecords.size(); ++i)
                QVERIFY2(
                    afterRecords[i] == expectedRecords[i],
                    qPrintable(QString("%1[%2]: %3")
                                   .arg(key)
                                   .arg(i)
                                   .arg(QString::fromUtf8(QJsonDocument(afterRecords[i].toObject())
                                                              .toJson(QJsonDocument::Compact)))));
        }
        QCOMPARE(after.value("ListReceiverType"), before.value("ListReceiverType"));
    }

    // Each row's message is searched for as a substring of standard error.
    void whatTheEditorsRefuseIsRefusedAndNothingIsWritten_data() {
        QTest::addColumn<QStringList>("edit");
        QTest::addColumn<QString>("message");
        QTest::newRow("video PID of a radio channel")
            << QStringList{"radio", "1", "VPID=100"} << "A radio channel has no video PID.";
        // With receiver type 1, which the slot below uses, the first satellite is the terrestrial
        // entry.
        QTest::newRow("the terrestrial entry")
            << QStringList{"satellite", "1", "Name=X"}
            << "The terrestrial entry of a KR 411 ST list cannot be edited.";
        QTest::newRow("a row the list does not have")
            << QStringList{"tv", "11", "FAV=1"} << "There is no channel 11 in the list.";
        QTest::newRow("a field the editor does not change")
            << QStringList{"tv", "1", "Mark=1"} << "A TV channel has no field \"Mark\"";
        // 4294967296 is 2^32, one more than the largest unsigned 32-bit value.
        QTest::newRow("a number past 32 bits") << QStringList{"transponder", "3", "Freq=4294967296"}
                                               << "'4294967296' is not a valid integer value.";
        QTest::newRow("a position that is no number")
            << QStringList{"satellite", "2", "Position=1.2.3"} << "'1.2.3' is not a valid number.";
        QTest::newRow("a position past 180")
            << QStringList{"satellite", "2", "Position=99999"}
            << "The satellite position \"99999\" is outside the range 0.0 to 180.0 degrees.";
        QTest::newRow("a symbol rate a satellite cannot have")
            << QStringList{"transponder", "3", "SR=0"}
            << "A satellite's transponder needs a symbol rate of at least 3, not \"0\".";
        QTest::newRow("an entry the list does not have")
            << QStringList{"transponder", "3", "FEC=6"} << "FEC takes an entry from 0 to 5";
        QTest::newRow("a flag that is neither 0 nor 1")
            << QStringList{"tv", "1", "FAV=2"} << "FAV takes 0 or 1, not \"2\"";
        QTest::newRow("a polarisation that is neither")
            << QStringList{"transponder", "3", "Polarity=X"}
            << "Polarity takes V or H (0 or 1), not \"X\"";
        // Transponder numbers count from 1, so 0 is refused; 12 is the sample list's transponder
        // count.
        QTest::newRow("transponder 0")
            << QStringList{"tv", "1", "Transponder=0"} << "Transponder takes a number from 1 to 12";
        QTest::newRow("an unknown table") << QStringList{"channel", "1", "FAV=1"}
                                          << "TABLE is satellite, transponder, tv or radio";
        QTest::newRow("no field") << QStringList{"tv", "1"} << "at least one FIELD=TEXT";
    }
    void whatTheEditorsRefuseIsRefusedAndNothingIsWritten() {
        QFETCH(QStringList, edit);
        QFETCH(QString, message);
        QVERIFY(WriteAll(path("st.cch"), SampleListFile({4, 12, 10, 6, 1})));
        // Removed first, so its absence afterwards shows that a refused edit writes no output. A
        // refusal exits with 1 here, not diff's 2.
        QFile::remove(path("refused.cch"));
        const Run run = RunCli(QStringList{"edit", path("st.cch"), path("refused.cch")} + edit);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!QFile::exists(path("refused.cch")));
    }
};

QTEST_GUILESS_MAIN(EditCliTest)
#include "EditCliTest.moc"
