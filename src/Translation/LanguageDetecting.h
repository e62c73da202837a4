#pragma once

#include "Model/LanguageCode.h"

#include <QList>
#include <optional>

namespace quillory {

/// The language of a text; nothing while it is undetermined.
using DetectedLanguageResult = std::optional<LanguageCode>;

class LanguageDetecting {
public:
    struct Assessment {
        DetectedLanguageResult result;
        /// How likely the two best hypotheses are; absent when there was none.
        std::optional<int> topPercent;
        std::optional<int> secondPercent;

        bool operator==(const Assessment&) const = default;
    };

    virtual ~LanguageDetecting() = default;

    /// `preferredLanguages`, the user's pair, settles words that are too short to speak for themselves.
    virtual Assessment assess(const QString& text, const QList<LanguageCode>& preferredLanguages) const = 0;

    DetectedLanguageResult detectLanguage(const QString& text,
                                          const QList<LanguageCode>& preferredLanguages) const
    {
        return assess(text, preferredLanguages).result;
    }
};

} // namespace quillory
