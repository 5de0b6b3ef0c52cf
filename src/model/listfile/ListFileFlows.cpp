/*
 * Runs the open and save commands for the list file, between the document, the user's prompts and
 * the file store. A load reads and decodes into a scratch ChannelDatabase and only then hands it
 * to the document through takeList, so a failed load leaves the list in memory as it was. A save
 * by the user first passes the damaged-list question. It then goes through saveTo: the owner
 * check, a copy of the old file to NAME.bak, then writeList, which encodes the tables and marks
 * the document saved. Each successful load or write is reported to the fileUsed_ callback, if one
 * is set.
 */
#include "model/listfile/ListFileFlows.h"

#include "model/listfile/ListFileCodec.h"
#include "model/texts/TextKey.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace kavrelix {
namespace {

// The file a save is about to replace, kept as NAME.bak: one generation.
Status KeepPreviousVersion(FileStore& files, const std::string& path, const std::string& backup) {
    // Only a file has a version to keep; a save over anything else fails by itself.
    std::error_code ec;
    // The error_code overload does not throw: a path that does not exist, or cannot be checked,
    // reads as "not a regular file", so a first save has nothing to back up.
    if (!std::filesystem::is_regular_file(path, ec))
        return Status::Ok();
    // The copy is bounded by the same size limit that reading a list file uses.
    return files.copy(path, backup, kMaxListFileSize);
}

} // namespace

Status DecodeNamedListFile(const std::string& path, std::span<const std::uint8_t> file,
                           ChannelDatabase& into, std::size_t& leftOver) {
    // leftOver is how DecodeListFile reports bytes after the last declared record; the caller
    // decides whether they matter.
    if (Status decoded = DecodeListFile(file, into, leftOver); !decoded) {
        // A file of something else is named as such before the detail.
        const TextKey what =
            StartsLikeListFile(file) ? TextKey::ListFileCannotOpen : TextKey::NotAListFile;
        // The failure names the file and nests the decoder's detail, so the user sees both which
        // file failed and why.
        return Status::Failure(what, {Native(path), Nested(decoded.failure())});
    }
    return Status::Ok();
}

Status RefuseLeftOver(const std::string& path, std::size_t leftOver) {
    // Zero means the file ends exactly at its last declared record.
    if (leftOver == 0)
        return Status::Ok();
    return Status::Failure(TextKey::ListFileCannotOpen,
                           {Native(path), Nested(LeftOverText(leftOver))});
}

std::string BesideListFile(const std::string& listFileName, const std::string& extension) {
    if (listFileName.empty())
        return {};
    // For example "/lists/tv.cch" with "csv" gives "/lists/tv.csv"; replace_extension adds the dot
    // itself.
    return std::filesystem::path(listFileName).replace_extension(extension).string();
}

ListFileFlows::ListFileFlows(ListDocument& document, UserPrompts& prompts, FileStore& files)
    : document_(document), prompts_(prompts), files_(files) {}

std::string ListFolder(const std::string& listFileName) {
    // A bare name such as "tv.cch" has an empty parent path, so the picker starts in the folder
    // used last, as it does for an empty name.
    return std::filesystem::path(listFileName).parent_path().string();
}

FileChoice ListFileFlows::listFileChoice(TextKey title) const {
    FileChoice choice{{title}, {TextKey::ListFileFilter}, "cch"};
    choice.folder = ListFolder(document_.ListFileName());
    return choice;
}

bool ListFileFlows::OpenListFile() {
    if (!ConfirmDiscard())
        return false;
    // A cancelled dialog gives no path and the open ends with false; the save prompt has already
    // been answered by then.
    const auto path = prompts_.chooseOpenFile(listFileChoice(TextKey::Open));
    return path && OpenNamedListFile(*path);
}

bool ListFileFlows::OpenNamedListFile(const std::string& path) {
    // Decoding goes into a separate database, so a read or decode failure leaves the document's
    // list untouched.
    auto scratch = std::make_unique<ChannelDatabase>();
    std::size_t leftOver = 0;
    if (const Status read = readListFile(path, *scratch, leftOver); !read) {
        prompts_.showError(read.failure());
        return false;
    }
    // A file with trailing bytes is still loaded when the user answers Yes; No, the default, drops
    // the scratch list.
    if (leftOver > 0 && !prompts_.askYesNo({TextKey::ListFileOpenDeclaredQuestion,
                                            {Native(path), Nested(LeftOverText(leftOver))}},
                                           {TextKey::ConfirmCaption}, UserPrompts::Answer::No))
        return false;
    takeList(std::move(scratch), path);
    return true;
}

Status ListFileFlows::LoadListFile(const std::string& path, LeftOverBytes leftOverBytes) {
    // The scratch list is large; it lives only for the load and is swapped in whole.
    auto scratch = std::make_unique<ChannelDatabase>();
    std::size_t leftOver = 0;
    // Any failure returns before takeList, which keeps the load all-or-nothing.
    if (Status read = readListFile(path, *scratch, leftOver); !read)
        return read;
    // Only the Refused mode turns trailing bytes into a failure; Ignored loads such a file without
    // comment.
    if (leftOverBytes == LeftOverBytes::Refused)
        if (Status whole = RefuseLeftOver(path, leftOver); !whole)
            return whole;
    takeList(std::move(scratch), path);
    return Status::Ok();
}

Status ListFileFlows::readListFile(const std::string& path, ChannelDatabase& into,
                                   std::size_t& leftOver) {
    std::vector<std::uint8_t> file;
    // The read is capped at kMaxListFileSize before decoding begins.
    if (Status read = files_.read(path, kMaxListFileSize, file); !read)
        return read;
    return DecodeNamedListFile(path, file, into, leftOver);
}

void ListFileFlows::takeList(std::unique_ptr<ChannelDatabase> list, const std::string& path) {
    document_.replaceList(std::move(list), path, false);
    // The callback is optional; without one, a load only replaces the list.
    if (fileUsed_)
        fileUsed_(path);
}

Status ListFileFlows::WriteListFile(const std::string& path) {
    if (Status owner = ownerMayChange(path); !owner)
        return owner;
    return writeList(path);
}

Status ListFileFlows::ownerMayChange(const std::string& path) {
    // An owner name is returned only when writing would change the file's owner; with none, the
    // write simply proceeds.
    const std::optional<std::string> owner = files_.ownerNotKept(path);
    if (!owner || prompts_.askYesNo({TextKey::OwnerChangeQuestion, {Native(path), Plain(*owner)}},
                                    {TextKey::ConfirmCaption}, UserPrompts::Answer::No))
        return Status::Ok();
    return Status::Failure(TextKey::OwnerNotKept, {Native(path), Plain(*owner)});
}

Status ListFileFlows::writeList(const std::string& path) {
    // The document's name and saved state change only after the store reports the whole file
    // written.
    const Status written = files_.write(path, EncodeListFile(document_.tables()));
    if (!written)
        return written;
    document_.savedAs(path);
    if (fileUsed_)
        fileUsed_(path);
    return written;
}

ListFileFlows::SaveResult ListFileFlows::saveTo(const std::string& path) {
    // A failure here only comes from the user declining the owner change, so it counts as
    // cancelled, not failed.
    if (!ownerMayChange(path))
        return SaveResult::Cancelled;
    // For example "tv.cch" is backed up as "tv.cch.bak", which replaces any older backup.
    const std::string backup = path + ".bak";
    // Where no new file can be made, the save fails as well and says why; a
    // question about the copy would only come before that.
    if (const Status kept = KeepPreviousVersion(files_, path, backup);
        !kept && files_.canCreateBeside(path) &&
        !prompts_.askYesNo(
            {TextKey::PreviousVersionNotKept, {Native(backup), Nested(kept.failure())}},
            {TextKey::ConfirmCaption}, UserPrompts::Answer::No))
        return SaveResult::Failed;
    // The name is the list's only once the file is written.
    if (const Status written = writeList(path); !written) {
        // saveTo shows its own error, so its callers only need the Failed result.
        prompts_.showError(written.failure());
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

bool ListFileFlows::incompleteListMayBeSaved() {
    // An undamaged list is saved without asking.
    return !document_.ListDamaged() ||
           prompts_.askYesNo({TextKey::DamagedListSaveQuestion}, {TextKey::ConfirmCaption},
                             UserPrompts::Answer::No);
}

ListFileFlows::SaveResult ListFileFlows::SaveListFile() {
    // A list that was never saved has no name, so Save goes the Save As way.
    if (document_.ListFileName().empty())
        return SaveListFileAs();
    if (!incompleteListMayBeSaved())
        return SaveResult::Cancelled;
    return saveTo(document_.ListFileName());
}

ListFileFlows::SaveResult ListFileFlows::SaveListFileAs() {
    if (!incompleteListMayBeSaved())
        return SaveResult::Cancelled;
    // The dialog opens in the current file's folder, with the list filter and the "cch" extension.
    const auto path = prompts_.chooseSaveFile(listFileChoice(TextKey::SaveAs));
    if (!path)
        return SaveResult::Cancelled;
    return saveTo(*path);
}

bool ListFileFlows::ConfirmDiscard() {
    if (!document_.ListChanged())
        return true;
    // Cancel stops the caller; No discards the changes; Yes tries a save first.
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
    // Reached only for an answer outside the three handled, and then the caller does not go on.
    return false;
}

} // namespace kavrelix
