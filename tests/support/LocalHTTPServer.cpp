/*
 * Runs a scripted HTTP and HTTPS server on loopback. An incoming descriptor becomes a Connection,
 * which gathers bytes until takeRequest() finds a complete request. CONNECT turns the connection
 * into a tunnel that starts TLS and answers inside it; other requests are recorded and take the
 * next scripted reply, or ask `respond` once the script is empty. Stalled remainders wait in the
 * server until release().
 */
#include "support/LocalHTTPServer.h"

#include "Support/Files.h"
#include "Support/Json.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace quillory {

namespace {

/// A throwaway key and self-signed certificate, made once for the test process.
struct Identity {
    // Declared first because the certificate path is initialised from it. The folder is deleted
    // together with this object.
    QTemporaryDir folder;
    QString certificateFile = folder.filePath("certificate.pem");
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();

    Identity()
    {
        const QString keyFile = folder.filePath("key.pem");
        const QString names =
            "subjectAltName=IP:127.0.0.1,DNS:localhost,DNS:translate.googleapis.com,DNS:api-free.deepl.com,"
            "DNS:api.deepl.com,DNS:api.anthropic.com,DNS:api.openai.com,DNS:quillory.example,DNS:*.quillory."
            "example";
        QProcess openssl;
        openssl.start(
            "openssl",
            QString("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=stand-in")
                    .split(' ')
                << "-addext" << names << "-keyout" << keyFile << "-out" << certificateFile);
        // waitForFinished() also fails when the program cannot be started, so a machine without
        // openssl stops here.
        if (!openssl.waitForFinished() || openssl.exitCode() != 0)
            qFatal("openssl could not make a certificate: %s", openssl.readAllStandardError().constData());
        configuration.setLocalCertificate(QSslCertificate(readFile(certificateFile).value()));
        configuration.setPrivateKey(QSslKey(readFile(keyFile).value(), QSsl::Ec));
        // As the server side, this asks clients for no certificate of their own.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    }
};

const Identity& identity()
{
    // Made on first use and then kept: a new certificate for each connection would no longer match
    // the file that clients were told to trust.
    static const Identity made;
    return made;
}

/// Takes the first request out of `input`, once all of it is there.
std::optional<ReceivedRequest> takeRequest(QByteArray& input)
{
    const qsizetype headSize = input.indexOf("\r\n\r\n");
    if (headSize < 0)
        return std::nullopt;
    // Splitting at the line feed leaves a carriage return at the end of lines, which trimmed()
    // removes from the header values.
    QByteArrayList lines = input.first(headSize).split('\n');
    const QByteArrayList start = lines.takeFirst().split(' ');
    ReceivedRequest request{.method = start.value(0), .target = start.value(1)};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    // The slashes make the value an authority, so QUrl can separate the port: "localhost:8080"
    // gives "localhost".
    request.host = QUrl("//" + request.header("Host").value_or("")).host();

    const qsizetype bodySize = request.header("Content-Length").value_or("0").toLongLong();
    // The 4 covers the blank line that ends the head. A head of 60 bytes and a body of 10 need 74;
    // with fewer, the input stays untouched until more arrives.
    if (input.size() < headSize + 4 + bodySize)
        return std::nullopt;
    request.body = input.sliced(headSize + 4, bodySize);
    // Removes this request alone, so one that follows in the same buffer is found by the caller's
    // next pass.
    input.remove(0, headSize + 4 + bodySize);
    return request;
}

QByteArray headOf(const ServerReply& reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    // Gives the length of the full body even when deliver() sends less, which lets a client notice
    // a reply that was cut short.
    return head + "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
}

} // namespace

QString ReceivedRequest::query(const QByteArray& name) const
{
    for (const QByteArray& item : target.mid(target.indexOf('?') + 1).split('&')) {
        // The first match wins. "+" is replaced before decoding, so "a%2Bb+c" reads as "a+b c".
        if (item.startsWith(name + '='))
            return QUrl::fromPercentEncoding(item.mid(name.size() + 1).replace('+', ' '));
    }
    return {};
}

QJsonObject ReceivedRequest::json() const
{
    return json::parse(body).toObject();
}

ServerReply ServerReply::json(const QJsonObject& object)
{
    return {.body = json::serialize(object), .headers = {{"Content-Type", "application/json"}}};
}

ServerReply ServerReply::redirect(const QUrl& location, int status)
{
    return {.status = status, .headers = {{"Location", location.toEncoded()}}};
}

ServerReply ServerReply::throttled(int retryAfterSeconds)
{
    return {.status = 429, .headers = {{"Retry-After", QByteArray::number(retryAfterSeconds)}}};
}

class LocalHTTPServer::Connection final : public QSslSocket {
public:
    // Having the server as parent is what lets openConnections() and the server's destructor find
    // the socket.
    Connection(LocalHTTPServer& server, qintptr descriptor) : QSslSocket(&server), m_server(server)
    {
        setSocketDescriptor(descriptor);
        setSocketOption(LowDelayOption, 1);
        // Deletion is deferred because the signal can come from within the socket's own methods,
        // as in finishWith().
        connect(this, &QSslSocket::disconnected, this, &QObject::deleteLater);
        connect(this, &QSslSocket::readyRead, this, [this] {
            m_input += readAll();
            while (const auto request = takeRequest(m_input))
                request->method == "CONNECT" ? openTunnel(*request) : answer(*request);
        });
        if (server.m_security == Security::tls)
            encrypt();
    }

private:
    void encrypt()
    {
        setSslConfiguration(identity().configuration);
        startServerEncryption();
    }

    void openTunnel(const ReceivedRequest& request)
    {
        // Recorded before the refusal below, so refused tunnels are listed too.
        m_server.tunnels.append(request.host);
        if (m_server.unreachableHosts.contains(request.host))
            return finishWith(headOf({.status = 502}));
        write("HTTP/1.1 200 Connection established\r\n\r\n");
        // Sends the answer in plain text before the handshake takes over the socket.
        flush();
        encrypt();
    }

    void answer(const ReceivedRequest& request)
    {
        m_server.requests.append(request);
        const ServerReply reply =
            m_server.script.isEmpty() ? m_server.respond(request) : m_server.script.takeFirst();
        // The timer is bound to this connection, so a delayed reply is dropped if the connection
        // is deleted first.
        if (reply.delay > 0ms)
            QTimer::singleShot(reply.delay, this, [this, reply] { deliver(reply); });
        else
            deliver(reply);
    }

    void deliver(const ServerReply& reply)
    {
        using enum ServerReply::Delivery;
        const QByteArray bytes = headOf(reply) + reply.body;
        // Marks where the held back part of the body starts. Of 5 bytes the last 3 are held back;
        // an empty body holds back none.
        const qsizetype middle = bytes.size() - (reply.body.size() + 1) / 2;
        switch (reply.delivery) {
        case whole:
            write(bytes);
            return;
        case stalled:
            return stall(bytes, 0);
        case stalledMidBody:
            return stall(bytes, middle);
        case cutShort:
            return finishWith(bytes.first(middle));
        case trickled:
            write(headOf(reply));
            return trickle(reply.body);
        case raw:
            return finishWith(reply.body);
        }
    }

    void stall(const QByteArray& bytes, qsizetype position)
    {
        write(bytes.first(position));
        // The guarded pointer and the state check let release() pass over a connection that has
        // gone in the meantime.
        m_server.m_stalled.emplace_back([self = QPointer(this), rest = bytes.sliced(position)] {
            if (self && self->state() == ConnectedState)
                self->write(rest);
        });
    }

    void trickle(const QByteArray& bytes)
    {
        if (bytes.isEmpty() || state() != ConnectedState)
            return;
        write(bytes.first(1));
        QTimer::singleShot(20ms, this, [this, rest = bytes.sliced(1)] { trickle(rest); });
    }

    void finishWith(const QByteArray& bytes)
    {
        write(bytes);
        // Closes only after the written bytes have been sent, unlike abort(), which would discard
        // them.
        disconnectFromHost();
    }

    LocalHTTPServer& m_server;
    QByteArray m_input;
};

LocalHTTPServer::LocalHTTPServer(Security security) : m_security(security)
{
    // An application-wide proxy would otherwise apply to the listening socket as well.
    setProxy(QNetworkProxy::NoProxy);
    if (!listen(QHostAddress::LocalHost))
        qFatal("cannot listen on loopback: %s", qPrintable(errorString()));
}

LocalHTTPServer::~LocalHTTPServer()
{
    // Connections refer to the server's members, so they go while those still exist; the base
    // class would delete them only afterwards.
    qDeleteAll(findChildren<QSslSocket*>(Qt::FindDirectChildrenOnly));
}

QUrl LocalHTTPServer::url(const QString& path) const
{
    return {
        QString("%1://127.0.0.1:%2").arg(m_security == Security::tls ? "https" : "http").arg(serverPort()) +
        path};
}

void LocalHTTPServer::release()
{
    // The list is emptied first, so a reply that stalls during the loop waits for the next
    // release().
    for (const auto& send : std::exchange(m_stalled, {}))
        send();
}

int LocalHTTPServer::openConnections() const
{
    // Closed sockets remain children until their deferred deletion, hence the check of the state.
    return int(std::ranges::count(findChildren<QSslSocket*>(Qt::FindDirectChildrenOnly),
                                  QAbstractSocket::ConnectedState, &QSslSocket::state));
}

QString LocalHTTPServer::certificateFile()
{
    return identity().certificateFile;
}

void LocalHTTPServer::incomingConnection(qintptr descriptor)
{
    new Connection(*this, descriptor);
}

} // namespace quillory
