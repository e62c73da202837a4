/*
 * Runs HTTP exchanges as coroutines over one QNetworkAccessManager for the session. perform()
 * checks the address, sets up the network on first use and sends what networkRequest() builds.
 * watch() then settles a Continuation from the reply's signals or from a deadline, while perform()
 * waits for it. A stop by the caller and the end of the session meet in one stop source, and a
 * scope guard disposes of the reply however the wait ends.
 */
#include "Platform/HTTPSession.h"

#include "Model/TranslationError.h"
#include "Platform/SystemProxy.h"
#include "Platform/URLError.h"
#include "Support/Worker.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QTimer>

namespace quillory {

namespace {

// Qt asks with the address of each query, so different hosts can get different proxies.
class ProxyFactory final : public QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        return {systemProxy(query.url())};
    }
};

/// Slow, as the first call loads the TLS library: keep it off the main thread.
QSslConfiguration loadTrust(const QString& extraRootsFile)
{
    auto configuration = QSslConfiguration::defaultConfiguration();
    if (!extraRootsFile.isEmpty()) {
        // Naming any root stops Qt from looking up the system's on demand, so they have to be named too.
        static const auto systemRoots = QSslConfiguration::systemCaCertificates();
        // A file without readable certificates adds nothing, and the system's roots still stand.
        configuration.setCaCertificates(QSslCertificate::fromPath(extraRootsFile) + systemRoots);
    }
    return configuration;
}

QNetworkRequest networkRequest(const HTTPRequest& request, const HTTPSession::Configuration& configuration)
{
    QNetworkRequest result(request.url);
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name, value);
    // Without this, Qt sets no transfer time-out, and only the deadline in watch() ends a silent
    // exchange.
    if (request.timeout)
        result.setTransferTimeout(int(request.timeout->count()));
    // Qt 6 allows HTTP/2 unless told otherwise.
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Qt 6 follows redirects by default, so the manual policy has to be named. A 302 then comes
    // back as the reply, with its headers.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        configuration.followsRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                       : QNetworkRequest::ManualRedirectPolicy);
    result.setMaximumRedirectsAllowed(16);
    // The manager has one cookie jar for all its requests, so both directions are switched off:
    // otherwise the cookies of one reply would go out with later requests to that host.
    if (!configuration.keepsCookies) {
        result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    }
    return result;
}

// A proxy that is not found or refuses gives the same code as a host that does. Errors that merely
// reflect an HTTP status do not get here, as watch() treats those as replies.
URLError::Code codeOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
    // How Qt reports its transfer time-out. Nobody listens any more when we abort a reply ourselves.
    case QNetworkReply::OperationCanceledError:
        return URLError::timedOut;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
        return URLError::cannotFindHost;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::UnknownProxyError:
        return URLError::cannotConnectToHost;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
        return URLError::networkConnectionLost;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    // Among others "network unreachable", and a proxy that could not reach the host.
    case QNetworkReply::UnknownNetworkError:
        return URLError::notConnectedToInternet;
    case QNetworkReply::SslHandshakeFailedError:
        return URLError::secureConnectionFailed;
    case QNetworkReply::TooManyRedirectsError:
        return URLError::httpTooManyRedirects;
    case QNetworkReply::InsecureRedirectError:
        return URLError::insecureRedirect;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return URLError::userAuthenticationRequired;
    case QNetworkReply::ProtocolUnknownError:
        return URLError::unsupportedURL;
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::UnknownContentError:
        return URLError::cannotParseResponse;
    default:
        return URLError::unknown;
    }
}

/// Settles `outcome` with the reply once it is whole, or with what went wrong first.
void watch(QNetworkReply* reply, const HTTPSession::Configuration& configuration,
           const HTTPSession::Progress& onProgress, const Continuation<HTTPResponse>& outcome)
{
    // Not QTimer::singleShot(), whose timer outlives the reply and wakes the idle program.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    // Qt's default timer may be off by five percent, which is 400 ms of the default 8 seconds.
    deadline->setTimerType(Qt::PreciseTimer);
    // Failing the outcome is enough: perform() wakes up and its guard aborts the reply, which
    // takes this timer with it.
    deadline->callOnTimeout([outcome] { outcome.fail(URLError{URLError::timedOut}); });
    deadline->start(configuration.timeout);

    // Shared, as both handlers below hold copies of the pointer and must append to the same
    // buffer.
    const auto body = std::make_shared<QByteArray>();
    // Captures copies, since the reply goes on signalling after watch() has returned and its
    // reference parameters may be gone.
    const auto take = [=] {
        body->append(reply->isOpen() ? reply->readAll() : QByteArray());
        // Checked after each chunk, so an endless body is stopped while it grows, whatever length
        // it announced. With the default limit, 16777216 bytes pass and one more fails.
        if (body->size() > configuration.maximumBodySize)
            outcome.fail(URLError{URLError::dataLengthExceedsMaximum});
        else
            onProgress(body->size());
    };
    QObject::connect(reply, &QIODevice::readyRead, reply, take);
    QObject::connect(reply, &QNetworkReply::finished, reply, [=] {
        // Bytes may have come in since the last readyRead, so they are collected before the reply
        // is judged.
        take();
        // Stays 0 if no status ever arrived, as the attribute is then invalid.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt counts an error status as an error too; its codes for those follow the network's and the
        // proxy's.
        const bool isErrorStatus = status >= 400 && reply->error() >= QNetworkReply::ContentAccessDenied;
        // A 404 brings an error of the content group and still counts as a reply. A connection
        // that is lost in the middle of a body fails, whether the status was 200 or 404.
        if (reply->error() != QNetworkReply::NoError && !isErrorStatus)
            outcome.fail(URLError{codeOf(reply->error())});
        else if (status == 0)
            outcome.fail(TranslationError::invalidResponse());
        else
            outcome.resume({status, reply->rawHeaderPairs(), *body});
    });
}

} // namespace

// Complete only in this file, which is why the constructor and destructor of HTTPSession must be
// defined here too: the unique_ptr needs the whole type.
struct HTTPSession::Network {
    QNetworkAccessManager manager;
    QSslConfiguration trust;
};

HTTPSession::HTTPSession(Configuration configuration) : m_configuration(configuration) {}

HTTPSession::~HTTPSession()
{
    // Each perform() under way has a callback on this source, which passes the stop on to its own
    // exchange.
    m_lifetime.request_stop();
}

Task<HTTPResponse> HTTPSession::perform(HTTPRequest request, Progress onProgress, std::stop_token stop)
{
    throwIfCancelled(stop);
    // QNetworkAccessManager would serve file and data addresses as well, so they are refused here.
    // QUrl keeps schemes in lower case, so "HTTPS" passes.
    if (request.url.scheme() != "https" && request.url.scheme() != "http")
        throw TranslationError::invalidResponse();

    // Declared before the two callbacks, which refer to it and so have to be destroyed first. If a
    // stop was requested earlier, they run at once.
    std::stop_source exchange;
    const auto cancel = [&exchange] { exchange.request_stop(); };
    const std::stop_callback withCaller(stop, cancel);
    const std::stop_callback withSession(m_lifetime.get_token(), cancel);

    if (!m_network) {
        // Other requests of this session can run during this wait, so several may load the trust.
        // The first to return creates the network, and the others use that one.
        const auto trust = co_await runOnWorker(
            [file = qEnvironmentVariable("SSL_CERT_FILE")] { return loadTrust(file); }, exchange.get_token());
        // Another request may have got here first.
        if (!m_network) {
            m_network = std::make_unique<Network>();
            m_network->trust = trust;
            // NoProxy has to be set explicitly, as a manager without a proxy falls back on the
            // application's. The manager owns the factory that it is given.
            if (m_configuration.bypassesProxy)
                m_network->manager.setProxy(QNetworkProxy::NoProxy);
            else
                m_network->manager.setProxyFactory(new ProxyFactory);
        }
    }

    QNetworkRequest outgoing = networkRequest(request, m_configuration);
    outgoing.setSslConfiguration(m_network->trust);
    // The manager owns the reply and deletes it when it goes itself, so only a QPointer can tell
    // whether it still exists. A GET is sent without the request's body.
    const QPointer reply = request.method == "GET"
                               ? m_network->manager.get(outgoing)
                               : m_network->manager.sendCustomRequest(outgoing, request.method, request.body);
    // Also runs when the wait throws. Aborting a finished reply does nothing, and deleteLater() is
    // needed because Qt forbids deleting a reply inside a slot of its finished signal.
    const auto release = qScopeGuard([&reply] {
        if (reply) {
            reply->abort();
            reply->deleteLater();
        }
    });

    const Continuation<HTTPResponse> outcome;
    // The callback may be empty, as CredentialHTTPTransport leaves it, and it hears nothing more
    // once the exchange is stopped.
    const auto report = [onProgress, token = exchange.get_token()](qint64 received) {
        if (onProgress && !token.stop_requested())
            onProgress(received);
    };
    watch(reply, m_configuration, report, outcome);
    co_return co_await outcome.wait(exchange.get_token());
}

} // namespace quillory
