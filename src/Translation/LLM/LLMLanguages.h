#pragma once

#include "Model/LanguageCode.h"

namespace quillory {

/// The prompt and the languages that the language-model providers share. The checks throw
/// TranslationError::unsupportedLanguage.
namespace LLMLanguages {

QString systemPrompt(const LanguageCode& from, const LanguageCode& to);
/// Only a selectable language, written exactly as its code.
void validateTarget(const LanguageCode& code);
/// The automatic source, or any code whose language part is known.
void validateSource(const LanguageCode& code);

} // namespace LLMLanguages

} // namespace quillory
