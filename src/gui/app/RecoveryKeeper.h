#pragma once

#include "model/document/ListDocument.h"
#include "model/texts/UserPrompts.h"

#include <QDir>
#include <QObject>
#include <QTimer>
#include <memory>

class QLockFile;

namespace kavrelix {

// Keeps the unsaved list in a file of its own, so that a crash loses at most a
// minute of work: written a moment after each burst of changes and every
// minute while changes are unsaved, removed when the list is saved or another
// list takes its place, and on a normal close. Each running copy has its own
// file, held by a lock; a file whose lock is free was left by a copy that died.
class RecoveryKeeper : public QObject, private ListDocumentObserver {
    Q_OBJECT
public:
    RecoveryKeeper(ListDocument& document, QString folder, QObject* parent);
    ~RecoveryKeeper() override;

    // At the start: offers each list a copy that died left behind, newest
    // first, until one is restored; the ones declined are removed.
    void offerRestore(UserPrompts& prompts);
    // Writes the file now, or removes it when nothing is unsaved.
    void keepNow();
    // Nothing is left behind: after a save, another list or a normal close.
    void discard();
    const QString& filePath() const { return path_; }

private:
    void listReplaced() override { changed(); }
    void tablesChanged(const TableChanges&) override { changed(); }
    void listChangedChanged() override { changed(); }
    void changed();
    bool restore(const QString& path, UserPrompts& prompts);

    ListDocument& document_;
    QDir folder_;
    QString path_;
    QTimer burst_;
    QTimer period_;
    std::unique_ptr<QLockFile> lock_; // taken with the first file written
    bool unkept_ = false;             // changes since the file was written
};

} // namespace kavrelix
