#pragma once

#include "CliCommand.h"
#include "core/UserPrompts.h"
#include "listfile/ListFileFlows.h"

#include <memory>

namespace kavrelix::cli {

// The command-line tool never asks: every question it would meet is an error.
class NoPrompts : public UserPrompts {
public:
    Answer askYesNoCancel(const std::string&, const std::string&) override {
        return Answer::Cancel;
    }
    bool askYesNo(const std::string&, const std::string&, Answer) override { return false; }
    std::optional<std::string> chooseOpenFile(const FileChoice&) override { return {}; }
    std::optional<std::string> chooseSaveFile(const FileChoice&) override { return {}; }
    void showError(const std::string&) override {}
    void showInformation(const std::string&) override {}
};

// One list in memory with the program's open and save flows around it.
struct ListSession {
    ListDocument document;
    NoPrompts prompts;
    ListFileFlows flows{document, prompts};

    const ChannelDatabase& tables() const { return document.tables(); }

    void load(const QString& path) {
        if (const Status loaded = flows.LoadListFile(path.toStdString()); !loaded)
            throw CliError(QString::fromStdString(loaded.message()));
    }
    void save(const QString& path) {
        if (const Status written = flows.WriteListFile(path.toStdString()); !written)
            throw CliError(QString::fromStdString(written.message()));
    }
};

} // namespace kavrelix::cli
