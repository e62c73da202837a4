#pragma once

#include "Platform/HTTPTransport.h"

#include <functional>
#include <memory>

namespace quillory {

/// HTTP over Qt Network, through the system proxy, trusting the system's roots and those of SSL_CERT_FILE.
/// It keeps no cache, and sets nothing up before its first request. Destroying it cancels its requests.
class HTTPSession {
public:
    struct Configuration {
        /// For a whole exchange, however steadily the reply arrives.
        Duration timeout = 8s;
        /// Never from HTTPS to HTTP. A redirect that is not followed is the reply.
        bool followsRedirects = false;
        bool keepsCookies = false;
        bool bypassesProxy = false;
        qint64 maximumBodySize = qint64(16) << 20;
    };
    using Progress = std::function<void(qint64 receivedBytes)>;

    explicit HTTPSession(Configuration configuration);
    ~HTTPSession();

    /// Yields a whole reply of any status. Throws URLError, or TranslationError::invalidResponse for an
    /// address that is not HTTP. Cancelling aborts the request.
    Task<HTTPResponse> perform(HTTPRequest request, Progress onProgress, std::stop_token stop);

private:
    struct Network;

    Configuration m_configuration;
    std::unique_ptr<Network> m_network;
    std::stop_source m_lifetime;
};

} // namespace quillory
