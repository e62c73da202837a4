/*
 * Runs the translation flow shared by the language-model providers: check the input, ask the model
 * through the subclass's complete(), and wrap the trimmed answer.
 */
#include "Translation/LLM/LLMTranslationService.h"

#include "Translation/ProviderHTTP.h"

#include <QElapsedTimer>

namespace quillory {

Task<TranslationResult> LLMTranslationService::translate(QString text, LanguageCode from, LanguageCode to,
                                                         std::stop_token stop)
{
    throwIfCancelled(stop);
    ProviderHTTP::checkText(text);
    // Both checks come before complete(), so an unsupported language costs no request.
    LLMLanguages::validateTarget(to);
    LLMLanguages::validateSource(from);

    QElapsedTimer latency;
    latency.start();
    // Trimming removes padding around the answer and turns one of only white space into the empty
    // text refused below.
    const QString translation = (co_await complete({text, from, to}, stop)).trimmed();
    if (translation.isEmpty())
        throw TranslationError::emptyResponse();
    co_return TranslationResult{.serviceID = id(),
                                .originalText = text,
                                .translatedText = translation,
                                .targetLanguage = to,
                                .latencyMs = int(latency.elapsed())};
}

} // namespace quillory
