#pragma once

#include "Model/LanguageCode.h"

#include <optional>

namespace quillory {

/// Between our language codes and DeepL's. One that it lacks throws TranslationError::unsupportedLanguage.
namespace DeepLLanguages {

/// Nothing for the automatic source.
std::optional<QString> source(const LanguageCode& code);
QString target(const LanguageCode& code);
std::optional<LanguageCode> detected(const std::optional<QString>& deepLCode);

} // namespace DeepLLanguages

} // namespace quillory
