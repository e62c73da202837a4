#pragma once

#include "Model/LanguageCode.h"

#include <QStringList>
#include <optional>

namespace quillory {

namespace WordTokenizer {

/// The first `maximum` words and numbers of a text, without the spaces and punctuation between them. Scripts
/// that are written without spaces are split by dictionary.
QStringList words(const QString& text, const std::optional<LanguageCode>& language, qsizetype maximum);

} // namespace WordTokenizer

} // namespace quillory
