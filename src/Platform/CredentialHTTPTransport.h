#pragma once

#include "Platform/HTTPSession.h"

namespace quillory {

/// The transport for requests that carry a key or a report. It keeps no cookies and follows no redirect, so
/// nothing goes to a host that the caller did not name. Its failures are URLErrors, for the caller to map.
class CredentialHTTPTransport final : public HTTPTransport {
public:
    CredentialHTTPTransport(bool bypassProxy, Duration timeout)
        : m_session({.timeout = timeout, .bypassesProxy = bypassProxy})
    {}

    Task<HTTPResponse> send(HTTPRequest request, std::stop_token stop) override
    {
        return m_session.perform(std::move(request), {}, std::move(stop));
    }

private:
    HTTPSession m_session;
};

} // namespace quillory
