/*
 * Shows the model's questions, errors and file pickers with Qt message boxes and file dialogs.
 * Each ask method first records the question and then takes a queued answer if one exists.
 * Otherwise, under recordErrorsOnly, it records an error and returns a negative answer; only
 * failing both does it show a box. Picked files go through picked, which keeps their folder as the
 * next start folder and reports it. Texts come from the set WindowTexts, or from the built-in ones
 * until it is set.
 */
#include "gui/widgets/QtUserPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace kavrelix {
namespace {

// Errors and information boxes name the program, not its executable.
const QString kBoxCaption = QStringLiteral("Kavrelix");

// Pops the front of a queue of canned answers. An empty queue gives nullopt, meaning no answer was
// queued.
template <class T> std::optional<T> TakeNext(std::deque<T>& queue) {
    if (queue.empty())
        return std::nullopt;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

// Converts a Qt path to the platform's file-name bytes, the inverse of the decodeName calls below.
std::string NativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

QtUserPrompts::QtUserPrompts(QWidget* parent) : parent_(parent) {}

QString QtUserPrompts::shown(const Message& message) const {
    return texts_ ? texts_->message(message) : BuiltInText(message);
}

// Records the question as an error only in record-only mode. The return value tells the caller to
// give its negative answer instead of showing a box.
bool QtUserPrompts::unanswered(const QString& what) {
    if (recordErrorsOnly)
        errors.push_back("Unanswered: " + what);
    return recordErrorsOnly;
}

// Pipe-separated description/pattern pairs become Qt filters. For example, "Pliki|*.cch|Wszystkie
// (*.*)|*.*" gives "Pliki (*.cch);;Wszystkie (*.*)". The pattern is appended only when the
// description lacks it, and an unpaired trailing part is dropped.
QString QtUserPrompts::QtFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        filters << (description.contains(pattern) ? description
                                                  : description + " (" + pattern + ")");
    }
    return filters.join(";;");
}

UserPrompts::Answer QtUserPrompts::askYesNoCancel(const Message& text, const Message& caption) {
    // The question is recorded before any answer is looked up, so tests see it whether it was
    // answered from the queue or not.
    questions.push_back(shown(text));
    if (auto next = TakeNext(nextYesNoCancel))
        return *next;
    if (unanswered(questions.back()))
        return Answer::Cancel;
    const auto button = QMessageBox::question(
        parent_, shown(caption), shown(text),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    // No gives No; any other outcome, such as Cancel or Escape, gives Cancel.
    return button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

bool QtUserPrompts::askYesNo(const Message& text, const Message& caption, Answer initial) {
    questions.push_back(shown(text));
    // The initial answer is recorded so tests can check which button was offered as the default.
    initialAnswers.push_back(initial);
    if (auto next = TakeNext(nextYesNo))
        return *next;
    if (unanswered(questions.back()))
        return false;
    return QMessageBox::question(
               parent_, shown(caption), shown(text), QMessageBox::Yes | QMessageBox::No,
               initial == Answer::Yes ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

UserPrompts::Choice QtUserPrompts::askYesNoOr(const Message& text, const Message& caption,
                                              const Message& other, Answer initial) {
    questions.push_back(shown(text));
    initialAnswers.push_back(initial);
    if (auto next = TakeNext(nextYesNoOr))
        return *next;
    if (unanswered(questions.back()))
        return Choice::No;
    QMessageBox box(QMessageBox::Question, shown(caption), shown(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    // The third button is added with ActionRole; clicking it is reported as Choice::Other.
    QPushButton* otherButton = box.addButton(shown(other), QMessageBox::ActionRole);
    box.setDefaultButton(initial == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    // Escape counts as No, so the box cannot be left without a Yes/No/Other answer.
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    if (box.clickedButton() == otherButton)
        return Choice::Other;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? Choice::Yes : Choice::No;
}

QString QtUserPrompts::PickerTitle(QString menuText) {
    // Strips a trailing "…" or "..." and the spaces around it. "Zapisz jako..." becomes "Zapisz
    // jako".
    static const QRegularExpression kEllipsis(QStringLiteral("\\s*(…|\\.\\.\\.)\\s*$"));
    return menuText.remove(kEllipsis);
}

QString QtUserPrompts::startFolder(const FileChoice& choice) const {
    // An empty choice folder falls back to the last picked folder. If both are empty, the result
    // is empty and Qt's file dialog starts in the working folder.
    return QFile::decodeName(
        QByteArray::fromStdString(choice.folder.empty() ? lastFolder_ : choice.folder));
}

std::optional<std::string> QtUserPrompts::picked(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    // The folder is stored in native form and passed to the onFolderUsed callback, if one is set.
    lastFolder_ = NativePath(QFileInfo(path).absolutePath());
    if (folderUsed_)
        folderUsed_(lastFolder_);
    return NativePath(path);
}

std::optional<std::string> QtUserPrompts::chooseOpenFile(const FileChoice& choice) {
    fileChoices.push_back(choice);
    if (auto next = TakeNext(nextOpenFile))
        return *next ? picked(QFile::decodeName(QByteArray::fromStdString(**next))) : *next;
    if (unanswered("open file " + shown(choice.filter)))
        return std::nullopt;
    return picked(QFileDialog::getOpenFileName(parent_, PickerTitle(shown(choice.title)),
                                               startFolder(choice),
                                               QtFilter(shown(choice.filter))));
}

std::optional<std::string> QtUserPrompts::chooseSaveFile(const FileChoice& choice) {
    return savePicker(choice, nullptr);
}

std::optional<std::string> QtUserPrompts::chooseSaveFileOfType(const FileChoice& choice,
                                                               int& type) {
    return savePicker(choice, &type);
}

std::optional<std::string> QtUserPrompts::savePicker(const FileChoice& choice, int* type) {
    fileChoices.push_back(choice);
    if (auto next = TakeNext(nextSaveFile)) {
        // A queued type is consumed whenever a save answer is queued, even for a plain save. It is
        // written out only when the caller asked for a type.
        if (auto nextType = TakeNext(nextSaveType); nextType && type)
            *type = *nextType;
        return *next ? picked(QFile::decodeName(QByteArray::fromStdString(**next))) : *next;
    }
    if (unanswered("save file " + shown(choice.filter)))
        return std::nullopt;
    const QString name = QFile::decodeName(QByteArray::fromStdString(choice.defaultName));
    const QString folder = startFolder(choice);
    // The Qt filter string is split back into a list, so that a type index can address one filter.
    const QStringList filters = QtFilter(shown(choice.filter)).split(QStringLiteral(";;"));
    QFileDialog dialog(parent_, PickerTitle(shown(choice.title)),
                       folder.isEmpty() ? name : QDir(folder).filePath(name));
    dialog.setNameFilters(filters);
    if (type)
        dialog.selectNameFilter(filters.value(*type));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromStdString(choice.defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    if (type)
        *type = std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));
    return picked(dialog.selectedFiles().first());
}

void QtUserPrompts::showError(const Message& message) {
    const QString text = shown(message);
    errors.push_back(text);
    // Errors are recorded in every mode; the box is shown only outside record-only mode.
    if (!recordErrorsOnly)
        QMessageBox::critical(parent_, kBoxCaption, text);
}

void QtUserPrompts::showInformation(const Message& message) {
    const QString text = shown(message);
    informations.push_back(text);
    // Information texts are likewise always recorded and shown only outside record-only mode.
    if (!recordErrorsOnly)
        QMessageBox::information(parent_, kBoxCaption, text);
}

} // namespace kavrelix
