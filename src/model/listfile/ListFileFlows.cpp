#include "ListFileFlows.h"

#include "ListFileCodec.h"
#include "core/FileIO.h"

#include <memory>
#include <vector>

namespace kavrelix {

ListFileFlows::ListFileFlows(ListDocument& document, UserPrompts& prompts)
    : document_(document), prompts_(prompts) {}

FileChoice ListFileFlows::listFileChoice() const {
    return {{}, {TextKey::ListFileFilter}, "cch"};
}

bool ListFileFlows::OpenListFile() {
    if (!ConfirmDiscard())
        return false;
    const auto path = prompts_.chooseOpenFile(listFileChoice());
    if (!path)
        return false;
    if (const Status loaded = LoadListFile(*path); !loaded) {
        prompts_.showError(loaded.failure());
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
    if (Status decoded = DecodeListFile(file, *scratch); !decoded) {
        // A file of something else is named as such before the detail.
        const TextKey what =
            StartsLikeListFile(file) ? TextKey::ListFileCannotOpen : TextKey::NotAListFile;
        return Status::Failure(what, {Native(path), Nested(decoded.failure())});
    }
    document_.replaceList(std::move(scratch), path, false);
    if (fileUsed_)
        fileUsed_(path);
    return Status::Ok();
}

Status ListFileFlows::WriteListFile(const std::string& path) {
    const Status written = WriteFileAtomically(path, EncodeListFile(document_.tables()));
    if (!written)
        return written;
    document_.savedAs(path);
    if (fileUsed_)
        fileUsed_(path);
    return written;
}

ListFileFlows::SaveResult ListFileFlows::SaveListFile() {
    if (document_.ListFileName().empty())
        return SaveListFileAs();
    if (const Status written = WriteListFile(document_.ListFileName()); !written) {
        prompts_.showError(written.failure());
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

ListFileFlows::SaveResult ListFileFlows::SaveListFileAs() {
    const auto path = prompts_.chooseSaveFile(listFileChoice());
    if (!path)
        return SaveResult::Cancelled;
    // The name is the list's only once the file is written.
    if (const Status written = WriteListFile(*path); !written) {
        prompts_.showError(written.failure());
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

bool ListFileFlows::ConfirmDiscard() {
    if (!document_.ListChanged())
        return true;
    switch (prompts_.askYesNoCancel({TextKey::SaveChangesQuestion}, {TextKey::ConfirmCaption})) {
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
