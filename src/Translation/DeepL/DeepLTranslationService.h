/*
 * Declares the DeepL provider, which keeps its key and transport for use in later translations.
 */
#pragma once

#include "Model/ProviderAPIKey.h"
#include "Platform/HTTPTransport.h"
#include "Translation/TranslationService.h"

#include <memory>

namespace quillory {

class DeepLTranslationService final : public TranslationService {
public:
    DeepLTranslationService(ProviderAPIKey key, std::shared_ptr<HTTPTransport> transport);

    // The arguments are taken by value because a coroutine may resume after the caller's own
    // objects are gone.
    Task<TranslationResult> translate(QString text, LanguageCode from, LanguageCode to,
                                      std::stop_token stop) override;

private:
    ProviderAPIKey m_key;
    std::shared_ptr<HTTPTransport> m_transport;
};

} // namespace quillory
