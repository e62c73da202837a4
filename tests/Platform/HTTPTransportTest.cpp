/*
 * Runs two HTTP transports against local servers and compares what they make of the same exchange.
 * The credential transport returns redirects as they are, keeps no cookies and reports network
 * failures as URLError, while the plain one follows redirects and reports them as
 * TranslationError. A test sets the server's replies, sends, then looks at the reply or error and
 * at what the servers and the proxy recorded. Proxy settings come from environment variables,
 * which a test sets before it sends.
 */
#include "Model/TranslationError.h"
#include "Platform/CredentialHTTPTransport.h"
#include "Platform/SystemProxy.h"
#include "Platform/URLError.h"
#include "Platform/URLSessionHTTPTransport.h"
#include "support/ProviderStandIn.h"
#include "support/ScopedEnvironment.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using enum ServerReply::Delivery;

struct HTTPTransportTest : testing::Test {
    LocalHTTPServer server;
    ScopedEnvironment environment;
    // The flag tells whether the proxy is bypassed, so this one obeys the environment.
    CredentialHTTPTransport credential{false, 30s};
    URLSessionHTTPTransport plain{30s};

    static HTTPResponse get(HTTPTransport& transport, const QUrl& url)
    {
        return await(transport.send({.url = url}, {}));
    }

    /// The same failure as each transport reports it.
    void expectFailure(const QUrl& url, URLError::Code code, const TranslationError& mapped)
    {
        // value_or keeps the comparison valid when no URLError arrives and the optional is empty.
        EXPECT_EQ(errorOf<URLError>(credential.send({.url = url}, {})).value_or(URLError{}).code, code);
        EXPECT_EQ(errorOf<TranslationError>(plain.send({.url = url}, {})), mapped);
    }
};

TEST_F(HTTPTransportTest, AReplyOfAnyStatusArrivesWithItsHeadersAndBody)
{
    for (const int status : {200, 400, 401, 403, 404, 418, 429, 456, 500, 503}) {
        server.script = {{status, "body", {{"Retry-After", "7"}}}};
        const auto response = await(
            credential.send({server.url("/path"), "POST", {{"Content-Type", "text/plain"}}, "sent"}, {}));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "body");
        EXPECT_EQ(headerValue(response.headers, "retry-after"), "7");
        EXPECT_EQ(server.requests.last().body, "sent");
    }
    // A login challenge too has to come back as a plain 401 rather than be taken up by the
    // transport.
    server.script = {{401, "", {{"WWW-Authenticate", "Basic realm=\"x\""}}}};
    EXPECT_EQ(get(credential, server.url()).status, 401);
}

TEST_F(HTTPTransportTest, OnlyThePlainTransportFollowsARedirect)
{
    LocalHTTPServer elsewhere;
    for (const int status : {301, 302, 303, 307, 308}) {
        server.script = {ServerReply::redirect(elsewhere.url(), status)};
        EXPECT_EQ(get(credential, server.url()).status, status);
    }
    EXPECT_TRUE(elsewhere.requests.isEmpty());

    server.script = {ServerReply::redirect(elsewhere.url())};
    server.script.first().body = "moved";
    elsewhere.script = {{.body = "arrived"}};
    EXPECT_EQ(get(plain, server.url()).body, "arrived");
}

TEST_F(HTTPTransportTest, TheCredentialTransportKeepsNoCookieAndNoReply)
{
    // The first reply sets a cookie and may be cached for 600 s, so a cache would answer "first"
    // again and a cookie jar would add a header to the second request.
    server.script = {{200, "first", {{"Set-Cookie", "id=1"}, {"Cache-Control", "max-age=600"}}},
                     {200, "second"}};
    get(credential, server.url());
    EXPECT_EQ(get(credential, server.url()).body, "second");
    EXPECT_FALSE(server.requests.last().header("Cookie"));
}

TEST_F(HTTPTransportTest, TheProxyIsUsedUnlessItIsBypassed)
{
    ProviderStandIn proxy;
    LocalHTTPServer direct(LocalHTTPServer::Security::tls);
    environment.set(proxy.environment());

    EXPECT_EQ(get(credential, QUrl("https://api.deepl.com/v2/usage")).status, 200);
    get(plain, direct.url());
    // Even the loopback address goes through the proxy unless the transport is told otherwise.
    EXPECT_EQ(proxy.tunnels, QStringList({"api.deepl.com", "127.0.0.1"}));

    CredentialHTTPTransport bypassing(true, 30s);
    get(bypassing, direct.url());
    EXPECT_EQ(direct.requests.size(), 1);
    EXPECT_EQ(proxy.tunnels.size(), 2);

    proxy.unreachableHosts = {"api.openai.com"};
    EXPECT_EQ(errorOf<TranslationError>(plain.send({QUrl("https://api.openai.com")}, {})),
              TranslationError::offline());
}

TEST_F(HTTPTransportTest, NoProxyExemptsHosts)
{
    // The value needs no scheme, and %40 in the password is decoded to @.
    environment.set("HTTPS_PROXY", "user:p%40ss@proxy.test:3128");
    const auto proxy = systemProxy(QUrl("https://a.example.com"));
    EXPECT_EQ(proxy, QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.test", 3128, "user", "p@ss"));

    const struct {
        const char *rules, *host;
        bool isExempt;
    } cases[] = {
        {"*", "a.example.com", true},
        {"other.test, Example.com", "a.example.com", true},
        {".example.com", "example.com", true},
        {"example.com", "badexample.com", false},
        {"example.com:8443", "example.com", false},
        {"example.com:443", "example.com", true},
        {"10.0.0.0/8", "10.1.2.3", true},
        {"10.0.0.0/8", "example.com", false},
        {"::1", "[::1]", true},
    };
    for (const auto& [rules, host, isExempt] : cases) {
        environment.set("no_proxy", rules);
        EXPECT_EQ(systemProxy(QUrl(QString("https://") + host)).type() == QNetworkProxy::NoProxy, isExempt)
            << rules << ' ' << host;
    }
}

TEST_F(HTTPTransportTest, NothingIsSentToAServerThatCannotProveItsName)
{
    ProviderStandIn proxy;
    environment.set("https_proxy", proxy.url().toString());
    expectFailure(QUrl("https://api.deepl.com"), URLError::secureConnectionFailed,
                  TranslationError::httpStatus(-1200));

    // With this environment the proxy test above reaches api.deepl.com, so what fails now is the
    // name alone.
    environment.set(proxy.environment());
    CredentialHTTPTransport trusting(false, 30s);
    EXPECT_EQ(errorOf<URLError>(trusting.send({QUrl("https://not-in-the-certificate.test")}, {})),
              URLError{URLError::secureConnectionFailed});
    // The secure connection fails before an HTTP request is written, so no header or body leaves.
    EXPECT_TRUE(proxy.requests.isEmpty());
}

TEST_F(HTTPTransportTest, ABrokenExchangeIsAnError)
{
    // The temporary server is destroyed at the end of this statement, which leaves a port with no
    // listener.
    const QUrl closedPort = LocalHTTPServer().url();
    expectFailure(closedPort, URLError::cannotConnectToHost, TranslationError::offline());

    for (const ServerReply& reply :
         {ServerReply::dropped(), ServerReply{.body = "half of this", .delivery = cutShort}}) {
        // expectFailure sends twice, once through each transport, and this function gives both the
        // same reply.
        server.respond = [&](const auto&) { return reply; };
        expectFailure(server.url(), URLError::networkConnectionLost, TranslationError::offline());
    }

    // 17 << 20 is 17,825,792 bytes, more than either transport accepts.
    server.respond = [](const auto&) { return ServerReply{.body = QByteArray(17 << 20, 'x')}; };
    expectFailure(server.url(), URLError::dataLengthExceedsMaximum, TranslationError::httpStatus(-1103));

    EXPECT_EQ(errorOf<TranslationError>(credential.send({QUrl("file:///etc/passwd")}, {})),
              TranslationError::invalidResponse());
}

TEST_F(HTTPTransportTest, TheTimeOutCoversTheWholeExchange)
{
    CredentialHTTPTransport hastyCredential(false, 200ms);
    URLSessionHTTPTransport hastyPlain(200ms);
    // A trickled body keeps coming, so a limit on silence alone would not end it; the 200 ms have
    // to cover the exchange from its start.
    for (const auto delivery : {stalled, stalledMidBody, trickled}) {
        server.respond = [=](const auto&) {
            return ServerReply{.body = QByteArray(9000, 'x'), .delivery = delivery};
        };
        EXPECT_EQ(errorOf<URLError>(hastyCredential.send({server.url()}, {})), URLError{URLError::timedOut});
        EXPECT_EQ(errorOf<TranslationError>(hastyPlain.send({server.url()}, {})),
                  TranslationError::timeout());
    }

    server.respond = [](const auto&) { return ServerReply{.delivery = stalled}; };
    CredentialHTTPTransport patient(false, 1h);
    // The request's own 200 ms wins over the transport's hour.
    EXPECT_EQ(errorOf<URLError>(patient.send({.url = server.url(), .timeout = 200ms}, {})),
              URLError{URLError::timedOut});
}

TEST_F(HTTPTransportTest, CancellingOrReleasingTheTransportHangsUp)
{
    server.respond = [](const auto&) {
        return ServerReply{.body = "never whole", .delivery = stalledMidBody};
    };
    for (const bool releases : {false, true}) {
        // Otherwise the wait below would already be met by the request of the first round.
        server.requests.clear();
        // An hour rules out the time-out as the cause of the ending.
        auto transport = std::make_unique<URLSessionHTTPTransport>(1h);
        std::stop_source source;
        const Outcome outcome(transport->send({server.url()}, source.get_token()));
        // The request must have arrived first, or there would be no open exchange to hang up on.
        ASSERT_TRUE(waitUntil([&] { return !server.requests.isEmpty(); }));

        if (releases)
            transport.reset();
        else
            source.request_stop();
        EXPECT_TRUE(outcome.error<CancellationError>());
        EXPECT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));
    }
}

} // namespace
} // namespace quillory
