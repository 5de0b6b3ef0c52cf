#include "platform/ListingDownload.h"

#include "model/texts/TextKey.h"
#include "platform/DiskFileStore.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <memory>
#include <optional>

namespace kavrelix {
namespace {

constexpr std::int64_t kMiB = 1024 * 1024;
// What Qt keeps of a reply before the loop reads it: however fast a server
// sends, memory stays bounded.
constexpr qint64 kReadBuffer = 256 * 1024;
constexpr char kListingTempFileName[] = "SatcoDX.tmp";

std::string LocalText(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

MessagePart FilePart(const QString& path) {
    return Native(QFile::encodeName(path).toStdString());
}

bool IsSupported(const QUrl& url) {
    const QString scheme = url.scheme();
    if (!url.isValid())
        return false;
    if (scheme == "file")
        return true;
    return (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

Status UnsupportedAddress(const std::string& address) {
    return Status::Failure(TextKey::DownloadUnsupportedAddress, {Native(address)});
}

long long Seconds(std::chrono::milliseconds time) {
    return std::chrono::ceil<std::chrono::seconds>(time).count();
}

// One reply feeding the file, stopped at the first thing that goes wrong.
class Transfer {
public:
    Transfer(QNetworkReply& reply, QFile& file, const DownloadLimits& limits,
             const ListingSource::Progress& progress)
        : reply_(reply), file_(file), limits_(limits), progress_(progress) {}

    Status run(const DownloadCancel* cancel) {
        QEventLoop loop;
        // A server that drips a byte at a time never stalls; this ends it.
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &reply_, [this] {
            stop(Status::Failure(TextKey::DownloadDeadline, {Plain(Seconds(limits_.deadline))}));
        });
        deadline.start(limits_.deadline);
        if (cancel)
            QObject::connect(cancel, &DownloadCancel::cancelled, &reply_,
                             [this] { stop(Status::Failure(TextKey::ImportCancelled)); });
        QObject::connect(&reply_, &QNetworkReply::metaDataChanged, &reply_,
                         [this] { takeHeaders(); });
        QObject::connect(&reply_, &QNetworkReply::readyRead, &reply_, [this] { takeBytes(); });
        QObject::connect(&reply_, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Every signal comes from the event loop, even for a local file that
        // get() has read already.
        loop.exec();
        if (failure_)
            return *failure_;
        // A connection closed before the announced length: Qt tells it now as
        // an error, now as the end. A stall is said as such.
        const QNetworkReply::NetworkError error = reply_.error();
        if (isListing() && total_ > 0 && received_ < total_ &&
            error != QNetworkReply::OperationCanceledError && error != QNetworkReply::TimeoutError)
            return Status::Failure(
                TextKey::DownloadCutShort,
                {Plain(static_cast<long long>(received_)), Plain(static_cast<long long>(total_))});
        return outcome();
    }

private:
    int httpStatus() const {
        return reply_.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    // Qt follows redirects itself; an error page is named by its status in the
    // end. Neither is the listing.
    bool isListing() const { return httpStatus() < 300; }

    // A listing too large is refused before its bytes are read. The progress
    // waits for the bytes: Qt can tell of new headers before all of them are in.
    void takeHeaders() {
        if (!failure_ && isListing())
            takeLength();
    }

    // After a redirect Qt can keep the redirect's headers beside the
    // listing's, its length joined to the listing's as "5, 5000": the last
    // one is the listing's. The bytes come after the headers, so the length
    // is taken again with each of them.
    bool takeLength() {
        const QByteArray lengths = reply_.rawHeader("Content-Length");
        bool valid = false;
        const qint64 length = lengths.split(',').constLast().trimmed().toLongLong(&valid);
        total_ = valid && length >= 0 ? length : 0;
        if (total_ > limits_.maxBytes) {
            stop(tooLarge());
            return false;
        }
        // Qt unpacks a compressed body: its length then says nothing of the bytes read.
        const QByteArray encoding = reply_.rawHeader("Content-Encoding").trimmed().toLower();
        if (!encoding.isEmpty() && encoding != "identity")
            total_ = 0;
        return true;
    }

    void takeBytes() {
        if (failure_)
            return;
        const QByteArray bytes = reply_.readAll();
        if (bytes.isEmpty())
            return;
        if (received_ + bytes.size() > limits_.maxBytes)
            return stop(isListing() ? tooLarge() : httpStatusFailure());
        received_ += bytes.size();
        // An error page counts against the cap but is not kept.
        if (!isListing() || !takeLength())
            return;
        if (file_.write(bytes) != bytes.size())
            return stop(Status::Failure(
                TextKey::FileCannotWrite,
                {FilePart(file_.fileName()), Native(LocalText(file_.errorString()))}));
        report();
    }

    void report() {
        if (progress_)
            progress_(received_, total_);
    }

    void stop(Status failure) {
        failure_ = std::move(failure);
        reply_.abort();
    }

    Status outcome() const {
        switch (reply_.error()) {
        case QNetworkReply::TooManyRedirectsError:
            return Status::Failure(TextKey::DownloadTooManyRedirects);
        // The transfer timeout aborts the reply as if it had been cancelled.
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TimeoutError:
            return Status::Failure(TextKey::DownloadStalled, {Plain(Seconds(limits_.stall))});
        // From https to http: Qt's words say it better than the status.
        case QNetworkReply::InsecureRedirectError:
            return failed();
        default:
            break;
        }
        if (reply_.error() != QNetworkReply::NoError && reply_.url().isLocalFile())
            return localFileFailure();
        // Error pages, and redirects that lead nowhere or that Qt does not
        // follow (300, 304).
        if (!isListing())
            return httpStatusFailure();
        return reply_.error() == QNetworkReply::NoError ? Status::Ok() : failed();
    }

    Status failed() const {
        return Status::Failure(TextKey::DownloadFailed, {Native(LocalText(reply_.errorString()))});
    }

    Status localFileFailure() const {
        const auto because = [this](TextKey reason) {
            return Status::Failure(TextKey::FileCannotRead,
                                   {FilePart(reply_.url().toLocalFile()), Nested(reason)});
        };
        switch (reply_.error()) {
        case QNetworkReply::ContentNotFoundError:
            return because(TextKey::NoSuchFile);
        case QNetworkReply::ContentAccessDenied:
            return because(TextKey::NoPermission);
        case QNetworkReply::ContentOperationNotPermittedError:
            return because(TextKey::IsAFolder);
        default:
            return Status::Failure(
                TextKey::FileCannotRead,
                {FilePart(reply_.url().toLocalFile()), Native(LocalText(reply_.errorString()))});
        }
    }

    Status httpStatusFailure() const {
        const QByteArray reason =
            reply_.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
        return Status::Failure(TextKey::DownloadHttpStatus,
                               {Plain(httpStatus()), Native(reason.toStdString())});
    }

    Status tooLarge() const {
        return Status::Failure(
            TextKey::DownloadTooLarge,
            {Plain(static_cast<long long>((limits_.maxBytes + kMiB - 1) / kMiB))});
    }

    QNetworkReply& reply_;
    QFile& file_;
    const DownloadLimits& limits_;
    const ListingSource::Progress& progress_;
    std::optional<Status> failure_;
    std::int64_t received_ = 0;
    std::int64_t total_ = 0; // 0 while unknown
};

} // namespace

Status DownloadToFile(const QUrl& url, const QString& path, const DownloadLimits& limits,
                      const ListingSource::Progress& progress, const DownloadCancel* cancel) {
    if (cancel && cancel->isCancelled())
        return Status::Failure(TextKey::ImportCancelled);
    if (!IsSupported(url))
        return UnsupportedAddress(LocalText(url.toString()));
    if (url.isLocalFile())
        if (Status regular = RefuseSpecialFile(QFile::encodeName(url.toLocalFile()).toStdString());
            !regular)
            return regular;
    QFile file(path);
    // Unbuffered, so a full disk is noticed at the write that hits it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return Status::Failure(TextKey::FileCannotCreate,
                               {FilePart(path), Native(LocalText(file.errorString()))});

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits.maxRedirects);
    request.setTransferTimeout(static_cast<int>(limits.stall.count()));
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    reply->setReadBufferSize(kReadBuffer);

    const Status status = Transfer(*reply, file, limits, progress).run(cancel);
    if (!status) {
        file.remove();
        return status;
    }
    file.close();
    return Status::Ok();
}

DownloadedListingSource::DownloadedListingSource(QString temporaryPath, DownloadLimits limits)
    : temporaryPath_(std::move(temporaryPath)), limits_(limits) {}

DownloadedListingSource::~DownloadedListingSource() {
    QFile::remove(temporaryPath_);
}

Status DownloadedListingSource::fetch(const std::string& address, const Progress& progress,
                                      std::vector<std::uint8_t>& into) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!IsSupported(url))
        return UnsupportedAddress(address);
    if (const Status downloaded = DownloadToFile(url, temporaryPath_, limits_, progress, &cancel_);
        !downloaded)
        return downloaded;
    if (Status read = DiskFileStore().read(QFile::encodeName(temporaryPath_).toStdString(),
                                           static_cast<std::size_t>(limits_.maxBytes), into);
        !read)
        return read;
    if (into.empty())
        return Status::Failure(TextKey::ListingEmpty, {Native(address)});
    return Status::Ok();
}

QString ListingTempFilePath(const AppFolders& folders) {
    const QDir folder(QString::fromStdString(UserCacheFolder(folders).string()));
    folder.mkpath(".");
    return folder.filePath(kListingTempFileName);
}

} // namespace kavrelix
