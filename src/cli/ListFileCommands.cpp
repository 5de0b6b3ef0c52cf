// dump, build and resave: list files to and from JSON, and Open followed by Save.
#include "CliCommand.h"
#include "CodePageOption.h"
#include "ListJson.h"
#include "core/UserPrompts.h"
#include "listfile/ListFileFlows.h"

#include <QFile>
#include <QJsonDocument>
#include <QTextStream>
#include <memory>

namespace kavrelix::cli {
namespace {

// The command-line tool never asks: every question it would meet is an error.
class NoPrompts : public UserPrompts {
public:
    Answer askYesNoCancel(const std::string&, const std::string&) override {
        return Answer::Cancel;
    }
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> chooseOpenFile(const FileChoice&) override { return {}; }
    std::optional<std::string> chooseSaveFile(const FileChoice&) override { return {}; }
    void showError(const std::string&) override {}
};

struct ListSession {
    std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>();
    NoPrompts prompts;
    ListFileView view;
    ListFileFlows flows{*db, prompts, view};

    void load(const QString& path) {
        if (const Status loaded = flows.LoadListFile(path.toStdString()); !loaded)
            throw CliError(QString::fromStdString(loaded.message()));
    }
    void save(const QString& path) {
        if (const Status written = flows.WriteListFile(path.toStdString()); !written)
            throw CliError(QString::fromStdString(written.message()));
    }
};

int RunDump(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 1);
    const SingleByteText text = CodePageFrom(parser);
    ListSession session;
    session.load(args[0]);
    QTextStream(stdout) << QJsonDocument(ListToJson(*session.db, text)).toJson();
    return 0;
}

int RunBuild(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 2);
    const SingleByteText text = CodePageFrom(parser);
    QFile file(args[0]);
    if (!file.open(QIODevice::ReadOnly))
        throw CliError("Cannot open file \"" + args[0] + "\". " + file.errorString());
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
    if (json.isNull() || !json.isObject())
        throw CliError("\"" + args[0] + "\" is not a JSON list: " +
                       (json.isNull() ? error.errorString() : QString("not an object")));
    ListSession session;
    ListFromJson(json.object(), text, *session.db);
    if (!session.db->referencesAreValid())
        throw CliError("The list refers to transponders or satellites it does not have.");
    session.save(args[1]);
    return 0;
}

int RunResave(const QCommandLineParser& parser) {
    const QStringList args = Positionals(parser, 2);
    ListSession session;
    session.load(args[0]);
    session.save(args[1]);
    return 0;
}

} // namespace

const CliCommand kDumpCommand{"dump", "dump LIST.cch [--codepage N]", AddCodePageOption, RunDump};
const CliCommand kBuildCommand{"build", "build LIST.json OUT.cch [--codepage N]", AddCodePageOption,
                               RunBuild};
const CliCommand kResaveCommand{"resave", "resave IN.cch OUT.cch", [](QCommandLineParser&) {},
                                RunResave};

} // namespace kavrelix::cli
