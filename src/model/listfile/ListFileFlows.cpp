#include "ListFileFlows.h"

#include "ListFileCodec.h"
#include "core/FileIO.h"

#include <memory>
#include <vector>

namespace kavrelix {

ListFileFlows::ListFileFlows(ChannelDatabase& db, UserPrompts& prompts, ListFileView& view)
    : db_(db), prompts_(prompts), view_(view) {}

FileChoice ListFileFlows::listFileChoice() const {
    return {"", texts_.filter, "cch"};
}

bool ListFileFlows::OpenListFile() {
    if (!ConfirmDiscard())
        return false;
    const auto path = prompts_.chooseOpenFile(listFileChoice());
    if (!path)
        return false;
    if (const Status loaded = LoadListFile(*path); !loaded) {
        prompts_.showError(loaded.message());
        return false;
    }
    return true;
}

Status ListFileFlows::LoadListFile(const std::string& path) {
    std::vector<std::uint8_t> file;
    if (Status read = ReadWholeFile(path, kMaxListFileSize, file); !read)
        return read;

    // The scratch list is large; it lives only for the load and is swapped in whole.
    auto scratch = std::make_unique<ChannelDatabase>();
    if (Status decoded = DecodeListFile(file, *scratch); !decoded)
        return Status::Failure("The list file \"" + path + "\" cannot be opened. " +
                               decoded.message());

    db_.adoptTablesFrom(*scratch);
    db_.ListFileName = path;
    db_.ListChanged = false;
    view_.showFileName(path);
    view_.showListReceiverType(db_.ListReceiverType);
    view_.showLoadedList();
    return Status::Ok();
}

Status ListFileFlows::WriteListFile(const std::string& path) {
    const Status written = WriteFileAtomically(path, EncodeListFile(db_));
    if (written)
        db_.ListChanged = false;
    return written;
}

ListFileFlows::SaveResult ListFileFlows::SaveListFile() {
    if (db_.ListFileName.empty()) {
        const auto path = prompts_.chooseSaveFile(listFileChoice());
        if (!path)
            return SaveResult::Cancelled;
        db_.ListFileName = *path;
        view_.showFileName(*path);
    }
    if (const Status written = WriteListFile(db_.ListFileName); !written) {
        prompts_.showError(written.message());
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

ListFileFlows::SaveResult ListFileFlows::SaveListFileAs() {
    const auto path = prompts_.chooseSaveFile(listFileChoice());
    if (!path)
        return SaveResult::Cancelled;
    db_.ListFileName = *path;
    view_.showFileName(*path);
    return SaveListFile();
}

bool ListFileFlows::ConfirmDiscard() {
    if (!db_.ListChanged)
        return true;
    switch (prompts_.askYesNoCancel(texts_.saveChangesQuestion, texts_.confirmCaption)) {
    case UserPrompts::Answer::Cancel:
        return false;
    case UserPrompts::Answer::No:
        return true;
    case UserPrompts::Answer::Yes:
        // Cancelling the save dialog still lets the caller go on; a save that
        // failed does not, or the changes would be lost.
        return SaveListFile() != SaveResult::Failed;
    }
    return false;
}

} // namespace kavrelix
