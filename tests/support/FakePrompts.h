/*
 * Stands in for the user in tests. Each prompt method records what was asked, then takes the next
 * answer the test queued for that kind of prompt, or a fixed fallback when that queue is empty.
 * Questions and messages are stored as their built-in texts, and file pickers as the FileChoice
 * they were given. chooseSaveFileOfType records the offered type and may swap it for a queued one.
 * It then goes through chooseSaveFile, so it also counts as a save dialog and uses up a
 * saveFileAnswers entry.
 */
#pragma once

#include "model/texts/UserPrompts.h"

#include <deque>
#include <string>
#include <vector>

namespace kavrelix::testing {

// Answers queued by the test, and a record of everything that was asked.
class FakePrompts : public UserPrompts {
public:
    std::deque<Answer> yesNoCancelAnswers;
    std::deque<bool> yesNoAnswers;
    std::deque<Choice> yesNoOrAnswers;
    std::deque<std::optional<std::string>> openFileAnswers;
    std::deque<std::optional<std::string>> saveFileAnswers;
    std::deque<int> saveTypeAnswers; // for pickers of a type; none keeps the one offered
    std::vector<int> offeredTypes;

    std::vector<std::string> questions;
    std::vector<Answer> initialAnswers; // what Enter gives, for each yes/no question
    std::vector<std::string> errors;
    std::vector<std::string> informations;
    std::vector<FileChoice> choices; // every picker asked for, in order
    int openDialogs = 0;
    int saveDialogs = 0;

    // Messages are recorded in the built-in texts.
    Answer askYesNoCancel(const Message& text, const Message&) override {
        questions.push_back(text.builtIn());
        // With nothing queued the answer is Cancel, so a question the test did not plan for backs
        // out.
        return take(yesNoCancelAnswers, Answer::Cancel);
    }
    bool askYesNo(const Message& text, const Message&, Answer initial) override {
        questions.push_back(text.builtIn());
        initialAnswers.push_back(initial);
        // With nothing queued the answer is false.
        return take(yesNoAnswers, false);
    }
    Choice askYesNoOr(const Message& text, const Message&, const Message&,
                      Answer initial) override {
        questions.push_back(text.builtIn());
        initialAnswers.push_back(initial);
        // With nothing queued the answer is Choice::No.
        return take(yesNoOrAnswers, Choice::No);
    }
    std::optional<std::string> chooseOpenFile(const FileChoice& choice) override {
        choices.push_back(choice);
        ++openDialogs;
        // With no queued path the picker returns an empty optional.
        return take(openFileAnswers, std::optional<std::string>());
    }
    std::optional<std::string> chooseSaveFile(const FileChoice& choice) override {
        choices.push_back(choice);
        ++saveDialogs;
        return take(saveFileAnswers, std::optional<std::string>());
    }
    std::optional<std::string> chooseSaveFileOfType(const FileChoice& choice, int& type) override {
        offeredTypes.push_back(type);
        // The fallback is the type passed in, so with nothing queued it stays as offered: offered
        // 2 with an empty queue gives 2.
        type = take(saveTypeAnswers, type);
        return chooseSaveFile(choice);
    }
    void showError(const Message& message) override { errors.push_back(message.builtIn()); }
    void showInformation(const Message& message) override {
        informations.push_back(message.builtIn());
    }

private:
    // Removes and returns the front of `queue`, so answers are used in the order the test pushed
    // them; an empty queue is left as it is and gives `fallback`.
    template <class T> static T take(std::deque<T>& queue, T fallback) {
        if (queue.empty())
            return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

} // namespace kavrelix::testing
