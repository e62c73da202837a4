#pragma once

#include "Support/Continuation.h"
#include "Translation/TranslationService.h"

#include <deque>
#include <exception>
#include <vector>

namespace quillory {

/// Answers "<id>:<text>" on the next turn, unless it is told to fail or to hold its answers back.
class FakeTranslationService final : public TranslationService {
public:
    struct Call {
        QString text;
        LanguageCode from;
        LanguageCode to;
        /// For the test to resume or fail while `holdsAnswers` is set.
        Continuation<TranslationResult> answer;
        std::stop_token stop;
    };

    explicit FakeTranslationService(const QString& id = "google", const QString& displayName = "Google")
        : TranslationService({.id = id, .displayName = displayName, .iconName = "globe"})
    {}

    /// Each call of this makes one more translation fail, in order.
    template <class Error>
    void failNext(Error error)
    {
        m_failures.push_back(std::make_exception_ptr(std::move(error)));
    }

    TranslationResult resultFor(const Call& call) const
    {
        return {.serviceID = id(),
                .originalText = call.text,
                .translatedText = id() + ':' + call.text,
                .targetLanguage = call.to};
    }

    Task<TranslationResult> translate(QString text, LanguageCode from, LanguageCode to,
                                      std::stop_token stop) override
    {
        const Call& call = calls.emplace_back(Call{text, from, to, {}, stop});
        if (!m_failures.empty()) {
            call.answer.fail(m_failures.front());
            m_failures.pop_front();
        } else if (!holdsAnswers) {
            call.answer.resume(resultFor(call));
        }
        return call.answer.wait(stop);
    }

    bool holdsAnswers = false;
    std::vector<Call> calls;

private:
    std::deque<std::exception_ptr> m_failures;
};

} // namespace quillory
