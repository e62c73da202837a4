#pragma once

#include "Model/LanguageCode.h"

namespace quillory {

/// Between our language codes and the web endpoint's.
namespace GoogleLanguageMapper {

QString toGoogleLanguageCode(const LanguageCode& code);
LanguageCode toAppLanguageCode(const QString& googleCode);

} // namespace GoogleLanguageMapper

} // namespace quillory
