#pragma once

#include "Platform/Language/LanguageRecognizer.h"
#include "Translation/LanguageDetecting.h"

#include <functional>

namespace quillory {

/// Accepts what the recogniser says only when it is sure enough, and takes more care over single words.
class NLLanguageDetector final : public LanguageDetecting {
public:
    /// Has the form, and the order of results, of LanguageRecognizer::hypotheses.
    using Recognizer = std::function<QList<LanguageHypothesis>(const QString& text, int maximum,
                                                               const QList<LanguageCode>& constraints)>;

    explicit NLLanguageDetector(Recognizer recognizer = LanguageRecognizer::hypotheses)
        : m_recognizer(std::move(recognizer))
    {}

    Assessment assess(const QString& text, const QList<LanguageCode>& preferredLanguages) const override;

private:
    DetectedLanguageResult choose(const QString& text, const QList<LanguageHypothesis>& ranked,
                                  const QList<LanguageCode>& preferred) const;

    Recognizer m_recognizer;
};

} // namespace quillory
