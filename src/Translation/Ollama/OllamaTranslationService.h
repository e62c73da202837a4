#pragma once

#include "Translation/LLM/LLMTranslationService.h"
#include "Translation/Ollama/OllamaOptions.h"

#include <memory>

namespace quillory {

class OllamaTranslationService final : public LLMTranslationService {
public:
    /// Without a transport it makes its own, which waits as long as a translation may.
    explicit OllamaTranslationService(OllamaOptions options,
                                      std::shared_ptr<HTTPTransport> transport = nullptr);

private:
    Task<QString> complete(LLMChat chat, std::stop_token stop) override;

    OllamaOptions m_options;
    std::shared_ptr<HTTPTransport> m_transport;
};

} // namespace quillory
