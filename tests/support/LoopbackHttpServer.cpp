/*
 * Serves canned HTTP responses on the local host for download tests. The constructor listens on a
 * free port, route() stores one response per path, and url() builds the address a client should
 * fetch. Each accepted socket gathers bytes until the blank line that ends the headers. answer()
 * then picks the route by the request line's path and writes the status, headers and body. The
 * response fields decide how the body goes out: endless chunks, one byte per timer tick, a stall
 * after some bytes, or whole with the connection closed afterwards.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace kavrelix::fixtures {

HttpResponse RedirectTo(const QUrl& target) {
    // answer() sends the encoded target as the Location header.
    return {.status = 302, .reason = "Found", .body = "Moved", .location = target.toEncoded()};
}

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent) {
    connect(&server_, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
    // Port 0 lets the system pick a free port; url() reads back the real one through serverPort().
    server_.listen(QHostAddress::LocalHost, 0);
}

void LoopbackHttpServer::route(const QString& path, HttpResponse response) {
    routes_.insert(path, std::move(response));
}

QUrl LoopbackHttpServer::url(const QString& path) const {
    QUrl url;
    url.setScheme("http");
    url.setHost(server_.serverAddress().toString());
    url.setPort(server_.serverPort());
    url.setPath(path);
    return url;
}

void LoopbackHttpServer::accept() {
    // Drains every pending connection, since one newConnection signal can stand for several.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // Shared with the lambda so the buffer lives as long as the connection, not just this loop
        // pass.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            // Once the headers are complete, later data is ignored, so each socket is answered
            // only once.
            if (request->contains("\r\n\r\n"))
                return; // answered already
            request->append(socket->readAll());
            if (request->contains("\r\n\r\n"))
                answer(*socket, *request);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackHttpServer::answer(QTcpSocket& socket, const QByteArray& request) {
    // "GET /path HTTP/1.1"
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    // A request line that does not split into three parts gives an empty path, which gets the 404
    // unless a route for "" exists.
    const QString path = requestLine.size() == 3 ? QString::fromLatin1(requestLine[1]) : QString();
    const HttpResponse response =
        routes_.value(path, HttpResponse{.status = 404, .reason = "Not Found", .body = "none"});

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + response.reason +
                      "\r\nConnection: close\r\n";
    // Chunked and dripped bodies get no Content-Length; announcedLength may differ from the real
    // body size.
    if (response.endlessChunks)
        head += "Transfer-Encoding: chunked\r\n";
    else if (response.sendContentLength && !response.dripEveryMs)
        head += "Content-Length: " +
                QByteArray::number(response.announcedLength.value_or(response.body.size())) +
                "\r\n";
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    socket.write(head + "\r\n");
    if (response.endlessChunks) {
        const QByteArray chunk =
            QByteArray::number(response.body.size(), 16) + "\r\n" + response.body + "\r\n";
        // Keeps roughly four chunks queued, topping up on each bytesWritten: a 10-byte body makes
        // the 15-byte chunk "a\r\n" + body + "\r\n", which is written while fewer than 60 bytes
        // are waiting.
        const auto more = [&socket, chunk] {
            // A little ahead of the reader, never the whole stream at once.
            if (socket.bytesToWrite() < 4 * chunk.size())
                socket.write(chunk);
        };
        connect(&socket, &QTcpSocket::bytesWritten, &socket, more);
        more();
        return;
    }
    if (response.dripEveryMs) {
        // Parented to the socket, so the timer stops and is deleted along with it.
        auto* drip = new QTimer(&socket);
        connect(drip, &QTimer::timeout, &socket,
                [&socket, body = response.body, at = qsizetype(0)]() mutable {
                    // The modulo wraps the position so the body repeats: "ab" goes out as a, b, a,
                    // b and so on.
                    socket.write(body.mid(at++ % body.size(), 1));
                });
        drip->start(*response.dripEveryMs);
        return;
    }
    if (response.stallAfter) {
        // Sends only the first stallAfter bytes and never disconnects, so the client is left
        // waiting.
        socket.write(response.body.left(*response.stallAfter));
        return;
    }
    socket.write(response.body);
    // Without a Content-Length, closing the connection is what marks the end of the body.
    socket.disconnectFromHost();
}

} // namespace kavrelix::fixtures
