#pragma once

#include <QString>

namespace quillory {

/// Whether the language part of an identifier such as "pt-BR" is an ISO 639 code.
bool namesISOLanguage(const QString& identifier);

} // namespace quillory
