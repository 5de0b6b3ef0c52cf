#pragma once

// Running kavrelix-cli and handling files in the tests of the tool.
#include "ListFixtures.h"
#include "model/listfile/ListFileCodec.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <memory>

namespace kavrelix::testing {

struct Run {
    int exitCode;
    QByteArray out;
    QString err;
    double seconds;
};

// Runs a program to its end; a program that does not finish in time is killed
// and reported with exit code -1.
inline Run RunProgram(const QString& program, const QStringList& args, int timeoutMs = 120000) {
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, "did not finish", clock.elapsed() / 1000.0};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError()),
            clock.elapsed() / 1000.0};
}

inline Run RunCli(const QStringList& args) {
    return RunProgram(KAVRELIX_CLI, args);
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The list file of a sample list of that shape.
inline QByteArray SampleListFile(const fixtures::ListShape& shape) {
    auto db = std::make_unique<ChannelDatabase>();
    fixtures::FillSampleList(*db, shape);
    const std::vector<std::uint8_t> bytes = EncodeListFile(*db);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

} // namespace kavrelix::testing
