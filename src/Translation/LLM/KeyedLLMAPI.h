#pragma once

#include "Model/ProviderAPIKey.h"
#include "Platform/HTTPTransport.h"
#include "Translation/LLM/LLMChat.h"

#include <memory>

namespace quillory {

/// One model of a hosted service that takes an API key. A subclass supplies the wire format.
class KeyedLLMAPI {
public:
    KeyedLLMAPI(QString model, std::shared_ptr<HTTPTransport> transport)
        : m_model(std::move(model))
        , m_transport(std::move(transport))
    {}
    virtual ~KeyedLLMAPI() = default;

    /// The text of the model's answer, which must have ended on its own within `tokenLimit`.
    Task<QString> complete(ProviderAPIKey key, LLMChat chat, int tokenLimit, std::stop_token stop) const;
    /// Returns if the trial translation gets an answer.
    Task<> tryKey(ProviderAPIKey key, int tokenLimit, std::stop_token stop) const;

protected:
    const QString& model() const { return m_model; }

    virtual HTTPRequest request(const QByteArray& credential, const LLMChat& chat, int tokenLimit) const = 0;
    /// Throws TranslationError::invalidResponse unless the reply holds a finished answer.
    virtual QString answer(const QByteArray& body) const = 0;

private:
    QString m_model;
    std::shared_ptr<HTTPTransport> m_transport;
};

} // namespace quillory
