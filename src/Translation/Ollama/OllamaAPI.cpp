/*
 * Sets up how the code reaches an Ollama server, and names a server that can't be reached or a
 * model that is missing in the errors it throws.
 */
#include "Translation/Ollama/OllamaAPI.h"

#include "Platform/CredentialHTTPTransport.h"
#include "Translation/ProviderHTTP.h"

namespace quillory {

std::shared_ptr<HTTPTransport> OllamaAPI::makeTransport(const OllamaEndpoint& endpoint, Duration timeout)
{
    return std::make_shared<CredentialHTTPTransport>(endpoint.isLoopback, timeout);
}

Task<QByteArray> OllamaAPI::send(HTTPRequest request, std::shared_ptr<HTTPTransport> transport,
                                 std::stop_token stop)
{
    // Replaces the default of Rules, offline, since a server that can't be reached says nothing
    // about the network.
    ProviderHTTP::Rules rules{.unreachable = TranslationError::localServerUnavailable()};
    // Only the chat request names a model.
    if (request.method == "POST")
        rules.notFound = TranslationError::localModelMissing();
    return ProviderHTTP::send(std::move(request), std::move(transport), rules, std::move(stop));
}

} // namespace quillory
