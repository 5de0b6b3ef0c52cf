#pragma once

#include "model/document/ListDocument.h"
#include "model/files/FileStore.h"
#include "model/texts/Status.h"
#include "model/texts/TextKeyFwd.h"
#include "model/texts/UserPrompts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace kavrelix {

// Whether a list file may have bytes after the last record it declares.
enum class LeftOverBytes { Refused, Ignored };

// DecodeListFile of the bytes of the file at `path`, its failure naming the
// file, and how many bytes follow the last record the file declares.
Status DecodeNamedListFile(const std::string& path, std::span<const std::uint8_t> file,
                           ChannelDatabase& into, std::size_t& leftOver);
// Refuses the list file at `path` when bytes follow its last record.
Status RefuseLeftOver(const std::string& path, std::size_t leftOver);

// What a save picker offers for an export of the list (`extension` "csv"):
// the file beside the list's own, so that the picker opens in its folder;
// empty for a list without a file.
std::string BesideListFile(const std::string& listFileName, const std::string& extension);

// Where pickers start for the list in memory: its file's folder; empty for a
// list that has no file, where they start in the folder used last.
std::string ListFolder(const std::string& listFileName);

// Open, save, save as and the save prompt of the list file, on the list's
// document.
class ListFileFlows {
public:
    enum class SaveResult { Saved, Cancelled, Failed };

    ListFileFlows(ListDocument& document, UserPrompts& prompts, FileStore& files);

    // "Otwórz": save prompt, open dialog, load. True when a list was loaded.
    bool OpenListFile();
    // "Zapisz": saves to ListFileName, asking for a name when there is none.
    SaveResult SaveListFile();
    // "Zapisz jako...".
    SaveResult SaveListFileAs();
    // The save prompt before the list is replaced or the program closes;
    // true when the caller may go on.
    bool ConfirmDiscard();
    // Loads `path` and tells the user why when it cannot: a recent file, a
    // file named at the start. The caller has the save prompt behind it. A
    // file with bytes after its last record is opened only when the user
    // says so.
    bool OpenNamedListFile(const std::string& path);

    // Loads `path` all-or-nothing: on failure the list, its file name and
    // ListChanged stay exactly as they were.
    Status LoadListFile(const std::string& path, LeftOverBytes leftOver = LeftOverBytes::Refused);
    // Writes the list to `path` through a temporary file; only a complete file
    // becomes ListFileName and clears ListChanged. Keeps no previous version:
    // that is the saves' above, which the user makes. A file of another
    // user's is written only when the user agrees to make it theirs.
    Status WriteListFile(const std::string& path);

    // Told the path of every list file loaded or written, as it succeeds.
    void onFileUsed(std::function<void(const std::string& path)> told) {
        fileUsed_ = std::move(told);
    }

private:
    // The list in the file at `path` into `into`, and the bytes after its
    // last record.
    Status readListFile(const std::string& path, ChannelDatabase& into, std::size_t& leftOver);
    // Makes the list read from `path` the one in memory.
    void takeList(std::unique_ptr<ChannelDatabase> list, const std::string& path);
    // Titled as the command that asks for it: "Otwórz", "Zapisz jako".
    FileChoice listFileChoice(TextKey title) const;
    // A list from a damaged receiver read is incomplete: it is saved only
    // when the user says so, "Nie" being the answer Enter gives.
    bool incompleteListMayBeSaved();
    // A save by the user: the file it replaces is kept as NAME.bak first.
    SaveResult saveTo(const std::string& path);
    // A save makes the file the user's; over another user's file only when
    // the user says so, "Nie" being the answer Enter gives.
    Status ownerMayChange(const std::string& path);
    Status writeList(const std::string& path);

    ListDocument& document_;
    UserPrompts& prompts_;
    FileStore& files_;
    std::function<void(const std::string&)> fileUsed_;
};

} // namespace kavrelix
