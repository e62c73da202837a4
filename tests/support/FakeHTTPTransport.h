#pragma once

#include "Platform/HTTPTransport.h"
#include "Support/Continuation.h"

#include <deque>

namespace quillory {

/// Records requests and answers them from a script. A request beyond the script waits for the next line of
/// it.
class FakeHTTPTransport final : public HTTPTransport {
public:
    QList<HTTPRequest> requests;

    void reply(int status, const QByteArray& body = {}, const HTTPHeaders& headers = {})
    {
        outcome(m_scripted++).resume({status, headers, body});
    }
    /// With a URLError, as the credential transport does, or a TranslationError, as the plain one does.
    template <class Error>
    void fail(Error error)
    {
        outcome(m_scripted++).fail(std::move(error));
    }

    Task<HTTPResponse> send(HTTPRequest request, std::stop_token stop) override
    {
        requests.append(std::move(request));
        return outcome(m_sent++).wait(std::move(stop));
    }

private:
    const Continuation<HTTPResponse>& outcome(std::size_t index)
    {
        m_outcomes.resize(std::max(m_outcomes.size(), index + 1));
        return m_outcomes[index];
    }

    std::deque<Continuation<HTTPResponse>> m_outcomes;
    std::size_t m_scripted = 0;
    std::size_t m_sent = 0;
};

} // namespace quillory
