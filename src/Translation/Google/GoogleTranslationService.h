#pragma once

#include "Platform/HTTPTransport.h"
#include "Translation/TranslationService.h"

#include <memory>

namespace quillory {

/// The public web endpoint: no key, and dictionary data for single words.
class GoogleTranslationService final : public TranslationService {
public:
    /// The transport's errors pass through, so it should be a URLSessionHTTPTransport.
    explicit GoogleTranslationService(std::shared_ptr<HTTPTransport> transport);

    Task<TranslationResult> translate(QString text, LanguageCode from, LanguageCode to,
                                      std::stop_token stop) override;

private:
    std::shared_ptr<HTTPTransport> m_transport;
};

} // namespace quillory
