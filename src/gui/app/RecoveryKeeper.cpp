/*
 * Observes a ListDocument and keeps its unsaved list in a file named from the process number and
 * start time. Each change goes to changed(), which discards when nothing is unsaved; otherwise it
 * marks the list unkept and restarts the burst timer, and both timers lead to keepNow. The first
 * write takes a lock beside the file, held while this copy runs, so offerRestore can tell a dead
 * copy's file by its free lock.
 */
#include "gui/app/RecoveryKeeper.h"

#include "model/listfile/RecoveryFile.h"
#include "model/texts/TextKey.h"
#include "platform/DiskFileStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <algorithm>

namespace kavrelix {
namespace {

using namespace std::chrono_literals;

const QString kSuffix = QStringLiteral(".unsaved");
// Quiet after a burst of changes before they are kept; the longest wait while
// changes never stop.
constexpr auto kAfterBurst = 2s;
constexpr auto kPeriod = 60s;

QString LockOf(const QString& path) {
    return path + QStringLiteral(".lock");
}

} // namespace

// Process 4321 at 99 ms since the epoch gives "4321-99.unsaved" inside folder_, locked by
// "4321-99.unsaved.lock".
RecoveryKeeper::RecoveryKeeper(ListDocument& document, QString folder, QObject* parent)
    : QObject(parent), document_(document), folder_(std::move(folder)),
      // The start time too: a copy that died may have had this process number.
      path_(folder_.filePath(QStringLiteral("%1-%2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QDateTime::currentMSecsSinceEpoch()) +
                             kSuffix)) {
    burst_.setSingleShot(true);
    burst_.setInterval(kAfterBurst);
    period_.setInterval(kPeriod);
    connect(&burst_, &QTimer::timeout, this, &RecoveryKeeper::keepNow);
    // Restarting the burst timer on each change could put a write off forever, so this timer
    // writes at most a minute after changes, and only when some are unkept.
    connect(&period_, &QTimer::timeout, this, [this] {
        if (unkept_)
            keepNow();
    });
    document_.addObserver(*this);
}

RecoveryKeeper::~RecoveryKeeper() {
    document_.removeObserver(*this);
}

void RecoveryKeeper::changed() {
    if (!document_.ListChanged()) {
        discard();
        return;
    }
    unkept_ = true;
    burst_.start();
    // Left running when active, so new changes do not push the minute back.
    if (!period_.isActive())
        period_.start();
}

void RecoveryKeeper::keepNow() {
    if (!document_.ListChanged()) {
        discard();
        return;
    }
    if (!lock_) {
        CreatePrivateFolder(QFile::encodeName(folder_.path()).toStdString());
        lock_ = std::make_unique<QLockFile>(LockOf(path_));
        // No wait: when another holds the lock, nothing is written and the next call tries again.
        if (!lock_->tryLock(0)) {
            lock_.reset();
            return;
        }
    }
    // A failed write is tried again at the next change or minute.
    unkept_ = !DiskFileStore().writePrivate(
        path_.toStdString(), EncodeRecoveryFile(document_.tables(), document_.ListFileName()));
}

void RecoveryKeeper::discard() {
    burst_.stop();
    period_.stop();
    unkept_ = false;
    // Only a copy that took the lock has written the file, so only then is it removed.
    if (lock_) {
        QFile::remove(path_);
        lock_.reset(); // unlocking removes the lock file
    }
}

void RecoveryKeeper::offerRestore(UserPrompts& prompts) {
    QFileInfoList left =
        folder_.entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : left) {
        if (file.absoluteFilePath() == QFileInfo(path_).absoluteFilePath())
            continue;
        QLockFile lock(LockOf(file.absoluteFilePath()));
        if (!lock.tryLock(0))
            continue; // its copy is still running
        // The file is removed whether it was restored, declined or damaged; a restored list has
        // already been written under this copy's path.
        const bool restored = restore(file.absoluteFilePath(), prompts);
        QFile::remove(file.absoluteFilePath());
        // After one restore, the older files stay for a later start.
        if (restored)
            return;
    }
}

bool RecoveryKeeper::restore(const QString& path, UserPrompts& prompts) {
    std::vector<std::uint8_t> bytes;
    RecoveredList list;
    Status read = DiskFileStore().read(path.toStdString(), kMaxRecoveryFileSize, bytes);
    if (read)
        read = DecodeRecoveryFile(bytes, list);
    // A read beyond kMaxRecoveryFileSize and a failed decode both show the damaged-file error;
    // returning false lets the caller delete the file.
    if (!read) {
        prompts.showError(
            {TextKey::RecoveryFileDamaged, {Native(path.toStdString()), Nested(read.failure())}});
        return false;
    }
    const QString when =
        QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const MessagePart name =
        list.fileName.empty() ? Nested(Message{TextKey::Untitled}) : Native(list.fileName);
    if (!prompts.askYesNo({TextKey::RestoreUnsavedQuestion, {name, Plain(when.toStdString())}},
                          {TextKey::ConfirmCaption}, UserPrompts::Answer::Yes))
        return false;
    document_.replaceList(std::move(list.tables), list.fileName, true);
    keepNow(); // kept again as this copy's own before the old file goes
    return true;
}

} // namespace kavrelix
