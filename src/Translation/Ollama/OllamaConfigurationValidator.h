#pragma once

#include "Translation/Ollama/OllamaOptions.h"

#include <memory>

namespace quillory {

class OllamaConfigurationValidating {
public:
    virtual ~OllamaConfigurationValidating() = default;

    /// Returns if the server and the model are usable, else throws TranslationError.
    virtual Task<> validate(OllamaOptions options, std::stop_token stop) = 0;
};

/// The server must answer, list the model, and complete a trial translation with it.
class OllamaConfigurationValidator final : public OllamaConfigurationValidating {
public:
    /// Without a transport each check makes its own.
    explicit OllamaConfigurationValidator(std::shared_ptr<HTTPTransport> transport = nullptr)
        : m_transport(std::move(transport))
    {}

    Task<> validate(OllamaOptions options, std::stop_token stop) override;

private:
    std::shared_ptr<HTTPTransport> m_transport;
};

} // namespace quillory
