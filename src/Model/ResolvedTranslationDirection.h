#pragma once

#include "Model/LanguageCode.h"

namespace quillory {

struct ResolvedTranslationDirection {
    LanguageCode source;
    LanguageCode target;
    /// The detector did not decide, which is why the source is automatic.
    bool isUndetermined = false;

    bool operator==(const ResolvedTranslationDirection&) const = default;
};

} // namespace quillory
