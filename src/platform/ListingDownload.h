#pragma once

#include "model/app/AppFolders.h"
#include "model/satcodx/ListingSource.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <cstdint>

namespace kavrelix {

// What a listing download may take before it is refused.
struct DownloadLimits {
    std::chrono::milliseconds stall{30000};     // without a byte arriving
    std::chrono::milliseconds deadline{120000}; // in all, however the bytes come
    std::int64_t maxBytes = 4 * 1024 * 1024;    // received, whatever the framing
    int maxRedirects = 5;
};

// Ends a download that runs, from an event handled while it runs (a click on
// "Anuluj"), and every download after it.
class DownloadCancel : public QObject {
    Q_OBJECT
public:
    void cancel() {
        cancelled_ = true;
        emit cancelled();
    }
    bool isCancelled() const { return cancelled_; }

signals:
    void cancelled();

private:
    bool cancelled_ = false;
};

// Downloads an http, https or file address into `path`, running a local event
// loop until it ends so the windows keep repainting and taking input. On any
// failure `path` is removed, so a file that is there holds a whole download;
// `cancel` ends it with TextKey::ImportCancelled. A body shorter than its
// announced length is a failure, and a file: address must name a regular file.
Status DownloadToFile(const QUrl& url, const QString& path, const DownloadLimits& limits,
                      const ListingSource::Progress& progress,
                      const DownloadCancel* cancel = nullptr);

// Listings downloaded through one temporary file, removed when the source goes.
// An address that gives no bytes at all is a failure, not a listing without
// channels.
class DownloadedListingSource : public ListingSource {
public:
    explicit DownloadedListingSource(QString temporaryPath, DownloadLimits limits = {});
    ~DownloadedListingSource() override;
    DownloadedListingSource(const DownloadedListingSource&) = delete;
    DownloadedListingSource& operator=(const DownloadedListingSource&) = delete;

    Status fetch(const std::string& address, const Progress& progress,
                 std::vector<std::uint8_t>& into) override;
    void cancel() override { cancel_.cancel(); }

private:
    QString temporaryPath_;
    DownloadLimits limits_;
    DownloadCancel cancel_;
};

// "SatcoDX.tmp" in the folder downloads wait in (see UserCacheFolder), made
// when it is missing.
QString ListingTempFilePath(const AppFolders& folders);

} // namespace kavrelix
