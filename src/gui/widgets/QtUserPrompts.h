#pragma once

#include "gui/widgets/WindowTexts.h"
#include "model/texts/UserPrompts.h"

#include <QString>
#include <deque>
#include <functional>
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

    // The language messages are shown in; the built-in texts until it is set.
    void setTexts(const WindowTexts& texts) { texts_ = texts; }

    Answer askYesNoCancel(const Message& text, const Message& caption) override;
    bool askYesNo(const Message& text, const Message& caption, Answer initial) override;
    Choice askYesNoOr(const Message& text, const Message& caption, const Message& other,
                      Answer initial) override;
    std::optional<std::string> chooseOpenFile(const FileChoice& choice) override;
    std::optional<std::string> chooseSaveFile(const FileChoice& choice) override;
    std::optional<std::string> chooseSaveFileOfType(const FileChoice& choice, int& type) override;
    void showError(const Message& message) override;
    void showInformation(const Message& message) override;

    // "Pliki list (*.cch)|*.cch" as a Qt filter: "Pliki list (*.cch)".
    static QString QtFilter(const QString& filter);
    // A picker is titled as the command that opened it, without the dots
    // that say in the menu that a window follows: "Zapisz jako".
    static QString PickerTitle(QString menuText);

    // Where a picker starts: the choice's own folder, else the folder a file
    // was last picked in (empty: the working folder).
    QString startFolder(const FileChoice& choice) const;
    void setLastFolder(const std::string& folder) { lastFolder_ = folder; }
    // Told of the folder of every file picked, to keep it.
    void onFolderUsed(std::function<void(const std::string& folder)> told) {
        folderUsed_ = std::move(told);
    }

    // Next-answer hooks.
    std::deque<Answer> nextYesNoCancel;
    std::deque<bool> nextYesNo;
    std::deque<Choice> nextYesNoOr;
    std::deque<std::optional<std::string>> nextOpenFile;
    std::deque<std::optional<std::string>> nextSaveFile;
    std::deque<int> nextSaveType; // of a picker of a type; none keeps the one offered
    // When set (tests), nothing is ever shown: errors are recorded, and a
    // question or picker without a queued answer is recorded as an error and
    // answered Cancel, No or no file, so a forgotten answer fails a test
    // instead of leaving it waiting on a box nobody can see.
    bool recordErrorsOnly = false;

    std::vector<QString> questions;
    std::vector<Answer> initialAnswers; // of each yes/no question, with or without a third answer
    std::vector<QString> errors;
    std::vector<QString> informations;
    std::vector<FileChoice> fileChoices; // every picker asked for, in order

private:
    // True when nothing may be shown; the question is then recorded as unanswered.
    bool unanswered(const QString& what);
    QString shown(const Message& message) const;

    // The save picker; with `type`, its filters are file types.
    std::optional<std::string> savePicker(const FileChoice& choice, int* type);
    // Keeps the folder of a picked file as the last folder.
    std::optional<std::string> picked(const QString& path);

    QWidget* parent_;
    std::optional<WindowTexts> texts_;
    std::string lastFolder_;
    std::function<void(const std::string&)> folderUsed_;
};

} // namespace kavrelix
