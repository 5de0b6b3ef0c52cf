#pragma once

#include "model/app/AppFolders.h"
#include "model/satcodx/ListingSource.h"

#include <QString>
#include <QUrl>
#include <chrono>
#include <cstdint>

namespace kavrelix {

// What a listing download may take before it is refused.
struct DownloadLimits {
    std::chrono::milliseconds stall{30000}; // without a byte arriving
    std::int64_t maxBytes = 4 * 1024 * 1024;
    int maxRedirects = 5;
};

// Downloads an http, https or file address into `path`, running a local event
// loop until it ends so the windows keep repainting and taking input. On any
// failure `path` is removed, so a file that is there holds a whole download.
Status DownloadToFile(const QUrl& url, const QString& path, const DownloadLimits& limits,
                      const ListingSource::Progress& progress);

// Listings downloaded through one temporary file, removed when the source goes.
class DownloadedListingSource : public ListingSource {
public:
    explicit DownloadedListingSource(QString temporaryPath, DownloadLimits limits = {});
    ~DownloadedListingSource() override;
    DownloadedListingSource(const DownloadedListingSource&) = delete;
    DownloadedListingSource& operator=(const DownloadedListingSource&) = delete;

    Status fetch(const std::string& address, const Progress& progress,
                 std::vector<std::uint8_t>& into) override;

private:
    QString temporaryPath_;
    DownloadLimits limits_;
};

// "SatcoDX.tmp" in the folder downloads wait in (see UserCacheFolder), made
// when it is missing.
QString ListingTempFilePath(const AppFolders& folders);

} // namespace kavrelix
