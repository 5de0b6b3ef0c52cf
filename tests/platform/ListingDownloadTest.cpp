// Listings are downloaded whole or not at all: every way a download can go
// wrong has its own message and leaves no file behind.
#include "platform/ListingDownload.h"

#include "LoopbackHttpServer.h"
#include "model/texts/TextKey.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

using namespace kavrelix;
using fixtures::LoopbackHttpServer;
using fixtures::RedirectTo;

namespace {

using Report = std::pair<std::int64_t, std::int64_t>;

// Outcome of one DownloadToFile call: its Status and every progress report, kept in the order the
// callback received them.
struct Download {
    // Used as a bool for success; on failure the tests read failure().key and message().
    Status status;
    // Each pair is (received, total) exactly as passed to the progress callback.
    std::vector<Report> reports;
};

// Returns only after DownloadToFile has returned its Status. Limits default to DownloadLimits{},
// so each test sets only the fields it checks.
Download Run(const QUrl& url, const QString& path, const DownloadLimits& limits = {}) {
    std::vector<Report> reports;
    Status status =
        DownloadToFile(url, path, limits, [&](std::int64_t received, std::int64_t total) {
            reports.emplace_back(received, total);
        });
    return {std::move(status), std::move(reports)};
}

// Lines of text large enough to arrive in several pieces.
QByteArray Listing(qsizetype size) {
    // Each line carries its own number, so a piece written twice or out of place changes the bytes
    // and fails a content comparison.
    QByteArray bytes;
    // Stops as soon as size is reached, so bytes overshoots by less than one line.
    for (int line = 0; bytes.size() < size; ++line)
        bytes += "channel " + QByteArray::number(line) + " on 11778 V 27500\r\n";
    // Trims the overshoot so the result is exactly size bytes. For Listing(100), the first four
    // lines are 28 bytes each, 112 in all, and the fourth is cut after 16 bytes.
    return bytes.left(size);
}

// Gives an empty array when the file cannot be opened, so a missing target never equals a
// non-empty body.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Searches the message as converted from UTF-8 with fromStdString.
bool Contains(const Status& status, const QString& text) {
    return QString::fromStdString(status.message()).contains(text);
}

} // namespace

// Each private slot is a Qt Test case. init runs before every one of them and before every data
// row, so each case starts with a fresh server and no target file.
class ListingDownloadTest : public QObject {
    Q_OBJECT
private slots:
    // The server is rebuilt here while dir_ lives on, so routes never carry over between cases but
    // files in the scratch folder do.
    void init() {
        server_ = std::make_unique<LoopbackHttpServer>();
        QVERIFY(server_->isListening());
        // dir_ is created once with the test object, so every case shares one folder.
        QVERIFY(dir_.isValid());
        target_ = dir_.filePath("SatcoDX.tmp");
        // Clears a leftover from an earlier case so that each exists check and each comparison of
        // contents sees only this case's work.
        QFile::remove(target_);
    }

    // At 300 KiB the body arrives in several reads, so several progress reports are expected.
    void aListingArrivesWholeWithRisingProgress() {
        const QByteArray body = Listing(300 * 1024);
        server_->route("/list.html", {.body = body});

        const Download download = Run(server_->url("/list.html"), target_);
        QVERIFY2(download.status, download.status.message().c_str());
        QCOMPARE(Contents(target_), body);
        QVERIFY(!download.reports.empty());
        // The last report must have received and total both equal to the body size, which proves
        // the whole body was counted.
        QCOMPARE(download.reports.back(), Report(body.size(), body.size()));
        // Every report carries the announced total, and received never decreases from one report
        // to the next.
        for (std::size_t i = 0; i < download.reports.size(); ++i) {
            QCOMPARE(download.reports[i].second, std::int64_t(body.size()));
            if (i > 0)
                QVERIFY(download.reports[i].first >= download.reports[i - 1].first);
        }
    }

    // Without a Content-Length header the total stays 0 in every report, while received still ends
    // at the full body size.
    void anUnknownTotalIsReportedAsZero() {
        const QByteArray body = Listing(100 * 1024);
        // sendContentLength = false makes the server omit the length, so the download cannot know
        // the total in advance.
        server_->route("/list.html", {.body = body, .sendContentLength = false});

        const Download download = Run(server_->url("/list.html"), target_);
        QVERIFY2(download.status, download.status.message().c_str());
        QCOMPARE(Contents(target_), body);
        QVERIFY(!download.reports.empty());
        QCOMPARE(download.reports.back().first, std::int64_t(body.size()));
        for (const Report& report : download.reports)
            QCOMPARE(report.second, std::int64_t(0));
    }

    // Each row gives the server path, the stall limit, the overall deadline, the expected TextKey
    // stored as an int, and words that must appear in the message.
    void failuresSayWhyAndLeaveNoFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("stallMs");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("words");
        // Only the quiet servers get a short stall: nothing else may depend on
        // how fast this machine answers.
        const int patient = 30000;
        // quick (300 ms) is used only on the rows whose server goes silent. patient (30 s) and
        // whole (120 s) are far above anything a working exchange needs.
        const int quick = 300;
        const int whole = 120000;
        QTest::newRow("unknown path") << "/missing.html" << patient << whole
                                      << int(TextKey::DownloadHttpStatus) << "404 Not Found";
        // A plain 503 with no body still fails with the HTTP status key, and the message carries
        // both the code and the reason phrase.
        QTest::newRow("server error")
            << "/busy.html" << patient << whole << int(TextKey::DownloadHttpStatus)
            << "503 Service Unavailable";
        QTest::newRow("quiet after the headers")
            << "/quiet.html" << quick << whole << int(TextKey::DownloadStalled) << "1 s";
        QTest::newRow("quiet within the body")
            << "/stalls.html" << quick << whole << int(TextKey::DownloadStalled) << "1 s";
        QTest::newRow("too large, announced")
            << "/large.html" << patient << whole << int(TextKey::DownloadTooLarge) << "1 MiB";
        QTest::newRow("too large, unannounced") << "/large-unannounced.html" << patient << whole
                                                << int(TextKey::DownloadTooLarge) << "1 MiB";
        QTest::newRow("too large, endless chunks")
            << "/chunks.html" << patient << whole << int(TextKey::DownloadTooLarge) << "1 MiB";
        // A body of 1000 bytes announced as 10000, so the message gives both counts.
        QTest::newRow("closed before the announced length")
            << "/cut.html" << patient << whole << int(TextKey::DownloadCutShort)
            << "1000 of 10000 bytes";
        // One byte every 50 ms for 100 bytes takes about 5 s. Each gap is far below the 30 s stall
        // limit, so only the 1000 ms deadline can end this download.
        QTest::newRow("a byte at a time past the deadline")
            << "/drip.html" << patient << 1000 << int(TextKey::DownloadDeadline) << "1 s";
        // The reason phrase holds raw control bytes. The message must show them as written-out \x
        // escapes, which is why the expected words carry doubled backslashes.
        QTest::newRow("a reason with control characters")
            << "/crafted.html" << patient << whole << int(TextKey::DownloadHttpStatus)
            << "500 Broken\\x1B]0;owned\\x07";
        QTest::newRow("redirect without a target")
            << "/nowhere.html" << patient << whole << int(TextKey::DownloadHttpStatus)
            << "302 Found";
        // This status has a Location header, yet the expected failure is the status itself rather
        // than a followed redirect.
        QTest::newRow("redirect Qt does not follow")
            << "/choices.html" << patient << whole << int(TextKey::DownloadHttpStatus)
            << "300 Multiple Choices";
        // The expected key is the HTTP status, not the size or stall key, even though this body
        // passes the cap and the server then holds the connection open.
        QTest::newRow("endless error page") << "/endless-error.html" << patient << whole
                                            << int(TextKey::DownloadHttpStatus) << "500 Broken";
    }

    // Every route is registered on each row, which is cheap because init gives each row a fresh
    // server. Only the row's path is fetched.
    void failuresSayWhyAndLeaveNoFile() {
        QFETCH(QString, path);
        QFETCH(int, stallMs);
        QFETCH(int, deadlineMs);
        QFETCH(int, key);
        QFETCH(QString, words);
        // 48 KiB is three times the 16 KiB cap set below, so every route that serves large must
        // pass the cap.
        const QByteArray large = Listing(48 * 1024);
        server_->route("/busy.html", {.status = 503, .reason = "Service Unavailable"});
        server_->route("/crafted.html", {.status = 500, .reason = "Broken\x1B]0;owned\x07"});
        server_->route("/quiet.html", {.body = Listing(1000), .stallAfter = 0});
        server_->route("/stalls.html", {.body = Listing(1000), .stallAfter = 300});
        server_->route("/large.html", {.body = large});
        server_->route("/large-unannounced.html", {.body = large, .sendContentLength = false});
        server_->route("/chunks.html", {.body = Listing(1000), .endlessChunks = true});
        server_->route("/cut.html", {.body = Listing(1000), .announcedLength = 10000});
        server_->route("/drip.html", {.body = Listing(100), .dripEveryMs = 50});
        server_->route("/nowhere.html", {.status = 302, .reason = "Found", .body = "Moved"});
        server_->route("/choices.html", {.status = 300,
                                         .reason = "Multiple Choices",
                                         .body = "Pick one",
                                         .location = "/list.html"});
        // Past the cap, and then the server keeps the connection open.
        server_->route(
            "/endless-error.html",
            {.status = 500, .reason = "Broken", .body = large + large, .stallAfter = large.size()});
        // A file from an earlier download must not pass for this one.
        QFile earlier(target_);
        // With an old file in place, a failure that merely left the target alone would be caught
        // by the exists check below.
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier listing") > 0);
        earlier.close();

        // The 1000-byte bodies stay under the 16 KiB cap, so those rows can only fail for their
        // own reason.
        const DownloadLimits limits{.stall = std::chrono::milliseconds(stallMs),
                                    .deadline = std::chrono::milliseconds(deadlineMs),
                                    .maxBytes = 16 * 1024};
        const Download download = Run(server_->url(path), target_, limits);
        QVERIFY(!download.status);
        // failure().key is an optional, so the row's int is turned back into a TextKey and wrapped
        // to compare.
        QCOMPARE(download.status.failure().key, std::optional(TextKey(key)));
        QVERIFY2(Contains(download.status, words), download.status.message().c_str());
        QVERIFY(!QFile::exists(target_));
        // Even a download that fails for size never reports more received bytes than the cap.
        for (const Report& report : download.reports)
            QVERIFY(report.first <= limits.maxBytes);
    }

    // first → second → third → list is a chain of three redirects. A limit of 3 lets it through; a
    // limit of 2 stops it one short.
    void redirectsAreFollowedUpToTheLimit_data() {
        QTest::addColumn<int>("maxRedirects");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("chain within the limit") << 3 << true;
        QTest::newRow("one past the limit") << 2 << false;
    }

    void redirectsAreFollowedUpToTheLimit() {
        QFETCH(int, maxRedirects);
        QFETCH(bool, succeeds);
        const QByteArray body = Listing(5000);
        // Each redirect has a body of its own, and the checks below make sure none of it reaches
        // the target or the totals.
        server_->route("/first.html", RedirectTo(server_->url("/second.html")));
        server_->route("/second.html", RedirectTo(server_->url("/third.html")));
        server_->route("/third.html", RedirectTo(server_->url("/list.html")));
        server_->route("/list.html", {.body = body});

        const Download download =
            Run(server_->url("/first.html"), target_, {.maxRedirects = maxRedirects});
        if (succeeds) {
            QVERIFY2(download.status, download.status.message().c_str());
            // The redirects' own bodies are not part of the listing.
            QCOMPARE(Contents(target_), body);
            // Nor are their lengths.
            for (const Report& report : download.reports)
                QCOMPARE(report.second, std::int64_t(body.size()));
            // The last report equals the final body's size, not a sum that includes the redirects.
            QCOMPARE(download.reports.back(), Report(body.size(), body.size()));
        } else {
            QCOMPARE(download.status.failure().key,
                     std::optional(TextKey::DownloadTooManyRedirects));
            // A redirect limit that is exceeded also removes the target file.
            QVERIFY(!QFile::exists(target_));
        }
    }

    void aServerThatIsNotThereIsAFailedDownload() {
        QTcpServer closed;
        // Listening on port 0 lets the system choose a free local port. Closing it leaves a port
        // with nothing behind it.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        QUrl url = server_->url("/list.html");
        // Only the port changes, so the address is otherwise the same valid loopback URL.
        url.setPort(closed.serverPort());
        closed.close();

        const Download download = Run(url, target_);
        // A refused connection is reported as DownloadFailed rather than as any HTTP status.
        QCOMPARE(download.status.failure().key, std::optional(TextKey::DownloadFailed));
        QVERIFY(!QFile::exists(target_));
    }

    // File URLs go through DownloadToFile as well: the bytes are copied whole, with the progress
    // total known, and the same size cap applies.
    void localFilesAreReadLikeDownloads() {
        const QByteArray body = Listing(70 * 1024);
        const QString source = dir_.filePath("listing.html");
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(body) == body.size());
        file.close();

        const Download download = Run(QUrl::fromLocalFile(source), target_);
        QVERIFY2(download.status, download.status.message().c_str());
        QCOMPARE(Contents(target_), body);
        QCOMPARE(download.reports.back(), Report(body.size(), body.size()));

        // The first run left the target in place. This run's 70 KiB source against a 16 KiB cap
        // must fail and remove that target too.
        const Download tooLarge =
            Run(QUrl::fromLocalFile(source), target_, {.maxBytes = 16 * 1024});
        QCOMPARE(tooLarge.status.failure().key, std::optional(TextKey::DownloadTooLarge));
        QVERIFY(!QFile::exists(target_));
    }

    void aLocalFileThatCannotBeReadIsNamed_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("reason");
        QTest::newRow("missing") << "missing.html" << int(TextKey::NoSuchFile);
        QTest::newRow("a folder") << "folder" << int(TextKey::IsAFolder);
    }

    // The outer key is FileCannotRead, with the source path in the message. The second part holds
    // a nested message whose key names the cause.
    void aLocalFileThatCannotBeReadIsNamed() {
        QFETCH(QString, name);
        QFETCH(int, reason);
        // mkpath also succeeds when the folder already exists, so both rows can run it.
        QVERIFY(QDir(dir_.path()).mkpath("folder"));
        const QString source = dir_.filePath(name);

        const Download download = Run(QUrl::fromLocalFile(source), target_);
        QCOMPARE(download.status.failure().key, std::optional(TextKey::FileCannotRead));
        QVERIFY2(Contains(download.status, source), download.status.message().c_str());
        // at(1) is the part after the path. nested must be set for the key comparison on the next
        // lines.
        const MessagePart& detail = download.status.failure().parts.at(1);
        QVERIFY(detail.nested);
        QCOMPARE(detail.nested->key, std::optional(TextKey(reason)));
        QVERIFY(!QFile::exists(target_));
    }

    // What never ends as a file: a FIFO would block the open, a device would
    // be read for ever; and a file that gives nothing is no listing.
    void onlyARegularFileWithBytesIsAListing() {
        const QString fifo = dir_.filePath("listing.fifo");
        // The FIFO is made fresh in the scratch folder, with mode 0600.
        QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        // Both the FIFO and /dev/zero are refused as not regular files, and the message names the
        // source.
        for (const QString& source : {fifo, QString("/dev/zero")}) {
            const Download download = Run(QUrl::fromLocalFile(source), target_);
            QCOMPARE(download.status.failure().key, std::optional(TextKey::NotARegularFile));
            QVERIFY2(Contains(download.status, source), download.status.message().c_str());
            QVERIFY(!QFile::exists(target_));
        }
        QFile empty(dir_.filePath("empty.html"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        // Through DownloadedListingSource, an empty regular file and /proc/self/mem both fail, and
        // the message contains the address as given.
        DownloadedListingSource source(target_);
        for (const QString& address :
             {QUrl::fromLocalFile(empty.fileName()).toString(), QString("file:///proc/self/mem")}) {
            std::vector<std::uint8_t> into;
            // fetch takes the address as a string, an empty second argument, and the vector it
            // fills.
            const Status fetched = source.fetch(address.toStdString(), {}, into);
            QVERIFY2(!fetched, qPrintable(address));
            QVERIFY2(Contains(fetched, address), fetched.message().c_str());
        }
    }

    // Each address (another scheme, free text, a host-less http URL, a space in the host, or the
    // empty string) gets DownloadUnsupportedAddress, with the address quoted in the message and no
    // target created.
    void onlyHttpHttpsAndFileAddressesAreTaken() {
        DownloadedListingSource source(target_);
        for (const std::string address :
             {"ftp://x", "not an address", "http://", "http://exa mple.com/list.html", ""}) {
            std::vector<std::uint8_t> into;
            const Status fetched = source.fetch(address, {}, into);
            QVERIFY2(fetched.failure().key == TextKey::DownloadUnsupportedAddress, address.c_str());
            QVERIFY2(Contains(fetched, QString::fromStdString(address)), address.c_str());
            QVERIFY(!QFile::exists(target_));
        }
        // DownloadToFile itself also turns away a non-http, non-file scheme.
        const Download ftp = Run(QUrl("ftp://x"), target_);
        QCOMPARE(ftp.status.failure().key, std::optional(TextKey::DownloadUnsupportedAddress));
    }

    // A target in a missing folder and a target that is itself a folder both give
    // FileCannotCreate, with the target path in the message.
    void aTargetThatCannotBeCreatedIsNamed() {
        server_->route("/list.html", {.body = Listing(1000)});
        for (const QString& target : {dir_.filePath("no-such-folder/SatcoDX.tmp"), dir_.path()}) {
            const Download download = Run(server_->url("/list.html"), target);
            QCOMPARE(download.status.failure().key, std::optional(TextKey::FileCannotCreate));
            QVERIFY2(Contains(download.status, target), download.status.message().c_str());
        }
    }

    // The source keeps its downloaded file while it lives, even across a later failed fetch, and
    // removes the file when it is destroyed.
    void theSourceReadsTheDownloadAndRemovesItsFileWhenDone() {
        const QByteArray body = Listing(20 * 1024);
        server_->route("/list.html", {.body = body});
        {
            DownloadedListingSource source(target_);
            std::vector<std::uint8_t> into;
            const Status fetched =
                source.fetch(server_->url("/list.html").toString().toStdString(), {}, into);
            QVERIFY2(fetched, fetched.message().c_str());
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(into.data()), qsizetype(into.size())),
                     body);
            // The file still exists after a successful fetch, so its removal below can only come
            // from the destructor.
            QVERIFY(QFile::exists(target_));

            const Status missing =
                source.fetch(server_->url("/gone.html").toString().toStdString(), {}, into);
            // A 404 from the second fetch fails with the HTTP status key, on the same object.
            QCOMPARE(missing.failure().key, std::optional(TextKey::DownloadHttpStatus));
        }
        // The closing brace destroyed source, and with it the file.
        QVERIFY(!QFile::exists(target_));

        // Nothing downloaded, nothing to remove.
        DownloadedListingSource unused(target_);
    }

    // ListingTempFilePath picks the program's folder when executableFolderWritable is set.
    // Otherwise it picks userCacheFolder, which it creates.
    void theTemporaryFileSitsBesideTheProgramWhenItCan() {
        const QTemporaryDir program;
        AppFolders folders;
        folders.executableFolder = program.path().toStdString();
        folders.userCacheFolder = program.filePath("cache/kavrelix").toStdString();
        folders.executableFolderWritable = true;
        // With the flag set, the file name is SatcoDX.tmp in the executable's folder.
        QCOMPARE(ListingTempFilePath(folders), program.filePath("SatcoDX.tmp"));

        // The program's folder cannot be written: the user's cache folder is made.
        folders.executableFolder = program.filePath("not-there").toStdString();
        // The flag alone sends the path to the cache folder. The executable folder given here does
        // not even exist.
        folders.executableFolderWritable = false;
        QCOMPARE(ListingTempFilePath(folders), program.filePath("cache/kavrelix/SatcoDX.tmp"));
        // The cache folder, nested two levels deep, must exist on return, not just be named.
        QVERIFY(QFileInfo(program.filePath("cache/kavrelix")).isDir());
    }

private:
    // Created once for the test object and deleted with it, so every case shares this folder.
    QTemporaryDir dir_;
    QString target_;
    // Replaced in init before each case.
    std::unique_ptr<LoopbackHttpServer> server_;
};

// Runs with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(ListingDownloadTest)
#include "ListingDownloadTest.moc"
