#pragma once

#include "core/UserPrompts.h"
#include "platform/SingleByteText.h"

#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace kavrelix {

// Message boxes and file pickers for the model's questions. A test queues the
// next answers instead; a queued answer is taken without showing anything,
// and what was asked is recorded.
class QtUserPrompts : public UserPrompts {
public:
    explicit QtUserPrompts(QWidget* parent = nullptr);

    // The code page the model's texts are decoded with.
    void setText(const SingleByteText& text) { text_ = text; }

    Answer askYesNoCancel(const std::string& text, const std::string& caption) override;
    bool askYesNo(const std::string& text, const std::string& caption, Answer initial) override;
    std::optional<std::string> chooseOpenFile(const FileChoice& choice) override;
    std::optional<std::string> chooseSaveFile(const FileChoice& choice) override;
    void showError(const std::string& message) override;
    void showInformation(const std::string& message) override;

    // "Pliki list (*.cch)|*.cch" as a Qt filter: "Pliki list (*.cch)".
    static QString QtFilter(const QString& filter);

    // Next-answer hooks.
    std::deque<Answer> nextYesNoCancel;
    std::deque<bool> nextYesNo;
    std::deque<std::optional<std::string>> nextOpenFile;
    std::deque<std::optional<std::string>> nextSaveFile;
    // When set (tests), nothing is ever shown: errors are recorded, and a
    // question or picker without a queued answer is recorded as an error and
    // answered Cancel, No or no file, so a forgotten answer fails a test
    // instead of leaving it waiting on a box nobody can see.
    bool recordErrorsOnly = false;

    std::vector<QString> questions;
    std::vector<Answer> initialAnswers; // of each yes/no question, in order
    std::vector<QString> errors;
    std::vector<QString> informations;
    std::vector<FileChoice> fileChoices; // every picker asked for, in order

private:
    // True when nothing may be shown; the question is then recorded as unanswered.
    bool unanswered(const QString& what);

    QWidget* parent_;
    SingleByteText text_;
};

} // namespace kavrelix
