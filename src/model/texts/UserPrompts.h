#pragma once

#include "model/texts/Message.h"

#include <optional>
#include <string>

namespace kavrelix {

// What a file picker offers: a "Pliki list (*.cch)|*.cch" style filter and
// the extension added to a name typed without one.
struct FileChoice {
    Message title;
    Message filter;
    std::string defaultExtension;
    std::string defaultName = {}; // offered in a save picker, e.g. "rom.bin"
    // Where the picker starts (the folder of the list in memory); empty for
    // the folder used last.
    std::string folder = {};
};

// The questions, pickers and error boxes the model needs of the windows. The
// windows show each message in the language in force; paths are native file
// names.
class UserPrompts {
public:
    enum class Answer { Yes, No, Cancel };
    // The answers of a yes/no question with a third button of the caller's.
    enum class Choice { Yes, No, Other };

    virtual ~UserPrompts() = default;

    virtual Answer askYesNoCancel(const Message& text, const Message& caption) = 0;
    // `initial` is the answer Enter gives: No where a Yes could do harm.
    virtual bool askYesNo(const Message& text, const Message& caption, Answer initial) = 0;
    // A yes/no question with a third answer, `other` the text of its button
    // ("Show &differences"); Esc answers No.
    virtual Choice askYesNoOr(const Message& text, const Message& caption, const Message& other,
                              Answer initial) = 0;
    virtual std::optional<std::string> chooseOpenFile(const FileChoice& choice) = 0;
    virtual std::optional<std::string> chooseSaveFile(const FileChoice& choice) = 0;
    // A save picker whose filters are the types a file can be written as:
    // `type` is the index of the one offered, and then of the one chosen.
    virtual std::optional<std::string> chooseSaveFileOfType(const FileChoice& choice,
                                                            int& type) = 0;
    virtual void showError(const Message& message) = 0;
    // A success or a fact worth knowing, not a failure.
    virtual void showInformation(const Message& message) = 0;
};

} // namespace kavrelix
