#pragma once

#include "Platform/HTTPTransport.h"

#include <QJsonObject>
#include <QTcpServer>
#include <functional>

namespace quillory {

struct ReceivedRequest {
    /// As the Host header names it, without a port.
    QString host;
    QByteArray method;
    /// The path and query as they were sent.
    QByteArray target;
    HTTPHeaders headers;
    QByteArray body;

    QString path() const { return QUrl::fromEncoded(target).path(); }
    /// A query value as a web server reads it, "+" as a space.
    QString query(const QByteArray& name) const;
    std::optional<QByteArray> header(QByteArrayView name) const { return headerValue(headers, name); }
    QJsonObject json() const;
};

struct ServerReply {
    enum class Delivery {
        whole,
        /// Nothing until LocalHTTPServer::release().
        stalled,
        /// Half the body, and the rest on release().
        stalledMidBody,
        /// Half the body, then the connection closes.
        cutShort,
        /// One byte of the body every 20 ms.
        trickled,
        /// The body alone, without status line or headers, then the connection closes.
        raw,
    };

    int status = 200;
    QByteArray body;
    HTTPHeaders headers;
    Delivery delivery = Delivery::whole;
    Duration delay{};

    static ServerReply json(const QJsonObject& object);
    static ServerReply redirect(const QUrl& location, int status = 302);
    static ServerReply throttled(int retryAfterSeconds);
    /// A success whose body is neither JSON nor UTF-8.
    static ServerReply garbage() { return {.body = "<html>\xff\xfe{\"sentences\":["}; }
    /// The connection closes without a word. Qt sends such a request twice more before it gives up.
    static ServerReply dropped() { return {.delivery = Delivery::raw}; }

    ServerReply delivered(Delivery how) const { return {status, body, headers, how, delay}; }
    ServerReply after(Duration wait) const { return {status, body, headers, delivery, wait}; }
};

/// An HTTP server on a free loopback port. It runs on the test's event loop, so it answers while the test
/// waits.
///
/// It is an HTTPS proxy as well: it accepts a tunnel to any host and answers inside it itself.
class LocalHTTPServer : private QTcpServer {
public:
    enum class Security { plain, tls };

    explicit LocalHTTPServer(Security security = Security::plain);
    ~LocalHTTPServer() override;

    /// The first requests take these replies, in order; the others go to `respond`.
    QList<ServerReply> script;
    std::function<ServerReply(const ReceivedRequest&)> respond = [](const auto&) {
        return ServerReply{.status = 404};
    };
    /// Hosts to which a tunnel is refused, as a proxy does when the host is down.
    QStringList unreachableHosts;

    QList<ReceivedRequest> requests;
    /// The host of every tunnel that was asked for.
    QStringList tunnels;

    QUrl url(const QString& path = {}) const;
    /// Lets the stalled replies go.
    void release();
    int openConnections() const;

    /// The PEM file to trust, for SSL_CERT_FILE. It is good for loopback, the providers and
    /// *.quillory.example.
    static QString certificateFile();

private:
    class Connection;

    void incomingConnection(qintptr descriptor) override;

    Security m_security;
    std::vector<std::function<void()>> m_stalled;
};

} // namespace quillory
