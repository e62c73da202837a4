/*
 * Gives back a fixed assessment and remembers the languages it was asked to prefer.
 */
#pragma once

#include "Translation/LanguageDetecting.h"

namespace quillory {

/// Says the same of every text.
class FakeLanguageDetector final : public LanguageDetecting {
public:
    Assessment assess(const QString&, const QList<LanguageCode>& preferredLanguages) const override
    {
        lastPreferredLanguages = preferredLanguages;
        return assessment;
    }

    Assessment assessment;
    // Mutable so that the const assess() can note it.
    mutable QList<LanguageCode> lastPreferredLanguages;
};

} // namespace quillory
