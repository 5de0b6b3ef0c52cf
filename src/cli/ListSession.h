#pragma once

#include "cli/CliCommand.h"
#include "model/listfile/ListFileFlows.h"
#include "model/texts/UserPrompts.h"
#include "platform/DiskFileStore.h"
#include "platform/MessageText.h"

#include <memory>

namespace kavrelix::cli {

// The command-line tool never asks: every question it would meet is an error.
class NoPrompts : public UserPrompts {
public:
    Answer askYesNoCancel(const Message&, const Message&) override { return Answer::Cancel; }
    bool askYesNo(const Message&, const Message&, Answer) override { return false; }
    Choice askYesNoOr(const Message&, const Message&, const Message&, Answer) override {
        return Choice::No;
    }
    std::optional<std::string> chooseOpenFile(const FileChoice&) override { return {}; }
    std::optional<std::string> chooseSaveFile(const FileChoice&) override { return {}; }
    std::optional<std::string> chooseSaveFileOfType(const FileChoice&, int&) override { return {}; }
    void showError(const Message&) override {}
    void showInformation(const Message&) override {}
};

// One list in memory with the program's open and save flows around it.
struct ListSession {
    ListDocument document;
    NoPrompts prompts;
    DiskFileStore disk;
    ListFileFlows flows{document, prompts, disk};

    const ChannelDatabase& tables() const { return document.tables(); }

    // With --lenient, a list file with bytes after its last record opens
    // with the records it declares.
    void load(const QString& path, const QCommandLineParser& parser) {
        const LeftOverBytes leftOver =
            parser.isSet(kLenientOption) ? LeftOverBytes::Ignored : LeftOverBytes::Refused;
        if (const Status loaded = flows.LoadListFile(path.toStdString(), leftOver); !loaded)
            throw CliError(BuiltInText(loaded.failure()));
    }
    void save(const QString& path) {
        if (const Status written = flows.WriteListFile(path.toStdString()); !written)
            throw CliError(BuiltInText(written.failure()));
    }
};

} // namespace kavrelix::cli
