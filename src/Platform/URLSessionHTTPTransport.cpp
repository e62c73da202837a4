/*
 * Sends requests through one session and translates the URLError it throws into the
 * TranslationError that callers handle.
 */
#include "Platform/URLSessionHTTPTransport.h"

#include "Model/TranslationError.h"
#include "Platform/URLError.h"

namespace quillory {

URLSessionHTTPTransport::URLSessionHTTPTransport(Duration timeout)
    : m_session({.timeout = timeout, .followsRedirects = true, .keepsCookies = true})
{}

Task<HTTPResponse> URLSessionHTTPTransport::send(HTTPRequest request, std::stop_token stop)
{
    try {
        // Awaited inside the try block, so that an error thrown while the exchange runs reaches
        // the handler below.
        co_return co_await m_session.perform(std::move(request), {}, stop);
    } catch (const URLError& error) {
        if (error.code == URLError::timedOut)
            throw TranslationError::timeout();
        throw error.isUnreachable() ? TranslationError::offline() : TranslationError::httpStatus(error.code);
    }
}

} // namespace quillory
