#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <optional>

class QTcpSocket;

namespace kavrelix::fixtures {

// What the test server answers on one path. Every member has an initializer,
// so a test names only what it needs: {.body = ..., .stallAfter = 10}.
struct HttpResponse {
    int status = 200;
    QByteArray reason = "OK";
    QByteArray body{};
    // Without it the connection closes after the body.
    bool sendContentLength = true;
    QByteArray location{};
    // Body bytes sent before the server goes quiet, keeping the connection open.
    std::optional<qsizetype> stallAfter{};
    // Announced instead of the body's own length; the connection closes after the body.
    std::optional<qsizetype> announcedLength{};
    // The body sent in chunks again and again, without end.
    bool endlessChunks = false;
    // The body sent one byte at a time at this pace, again and again.
    std::optional<int> dripEveryMs{};
};

HttpResponse RedirectTo(const QUrl& target);

// A small HTTP/1.1 server on 127.0.0.1, any free port, for the download tests.
// It runs in the test's thread: whatever event loop runs there serves it.
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    explicit LoopbackHttpServer(QObject* parent = nullptr);

    bool isListening() const { return server_.isListening(); }
    // Any other path answers 404.
    void route(const QString& path, HttpResponse response);
    QUrl url(const QString& path) const;

private:
    void accept();
    void answer(QTcpSocket& socket, const QByteArray& request);

    QTcpServer server_;
    QHash<QString, HttpResponse> routes_;
};

} // namespace kavrelix::fixtures
