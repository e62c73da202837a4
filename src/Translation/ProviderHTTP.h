#pragma once

#include "Model/ProviderAPIKey.h"
#include "Model/ProviderID.h"
#include "Model/TranslationError.h"
#include "Model/TranslationRequest.h"
#include "Platform/HTTPTransport.h"
#include "Support/Json.h"

#include <memory>

namespace quillory {

/// What the providers' clients have in common. Everything here fails with a TranslationError.
namespace ProviderHTTP {

/// For a key or model check, and for a provider that answers at once.
constexpr Duration timeout = 4s;
/// For a language model's translation. A model writes its whole answer before it sends a byte, and a local
/// one may still be loading, so the request is given the whole of the translation's time, whose end
/// cancels it first.
constexpr Duration answerTimeout = TranslationRequest::timeLimit;

/// The whole seconds that a reply's Retry-After header asks for, as a number or as a date.
std::optional<qint64> parseRetryAfter(const HTTPResponse& response,
                                      const QDateTime& now = QDateTime::currentDateTimeUtc());

/// Refuses a blank text, and one over the limit.
void checkText(const QString& text);
/// Refuses a key check that was meant for another provider than the validator's `own`.
void checkProvider(ProviderID asked, ProviderID own);
/// The key for a header. Refuses an empty one, and one with white space, which could end the header.
QByteArray credential(const ProviderAPIKey& key);

HTTPRequest posting(HTTPRequest request, const QJsonObject& body);

/// Passes a success, and throws what any other status means to every provider.
void checkStatus(const HTTPResponse& response);

/// Where the providers differ.
struct Rules {
    /// The statuses that say the key is bad.
    QList<int> keyRejections;
    /// What a 404 means, if more than that.
    std::optional<TranslationError> notFound;
    TranslationError unreachable = TranslationError::offline();
};

/// Yields the body of a successful reply.
Task<QByteArray> send(HTTPRequest request, std::shared_ptr<HTTPTransport> transport, Rules rules,
                      std::stop_token stop);

inline void requireValidReply(bool condition)
{
    if (!condition)
        throw TranslationError::invalidResponse();
}

template <class Reply>
Reply decodeReply(const QByteArray& body)
{
    auto reply = json::tryDecode<Reply>(json::parse(body));
    requireValidReply(reply.has_value());
    return std::move(*reply);
}

} // namespace ProviderHTTP

} // namespace quillory
