#pragma once

#include "Model/LanguageCode.h"

#include <optional>

namespace quillory {

namespace SingleWordDetector {

/// Whether the text is one word in `language`; when that is absent or automatic, in the text's own.
bool isSingleWord(const QString& text, const std::optional<LanguageCode>& language);

} // namespace SingleWordDetector

} // namespace quillory
