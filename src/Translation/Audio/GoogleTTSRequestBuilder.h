#pragma once

#include "Model/LanguageCode.h"
#include "Platform/HTTPTransport.h"

namespace quillory {

namespace GoogleTTSRequestBuilder {

/// The longest text that the host speaks, in Unicode scalars.
constexpr int textLimit = 200;
constexpr Duration timeout = 4s;

/// Throws AudioError.
HTTPRequest build(const QString& text, const LanguageCode& language);

} // namespace GoogleTTSRequestBuilder

} // namespace quillory
