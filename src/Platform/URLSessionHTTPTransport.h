#pragma once

#include "Platform/HTTPSession.h"

namespace quillory {

/// The plain transport, for requests that carry no secret. It follows redirects, and throws TranslationError:
/// timeout, offline, or httpStatus with the negative code of any other URLError.
class URLSessionHTTPTransport final : public HTTPTransport {
public:
    explicit URLSessionHTTPTransport(Duration timeout = 8s);

    Task<HTTPResponse> send(HTTPRequest request, std::stop_token stop) override;

private:
    HTTPSession m_session;
};

} // namespace quillory
