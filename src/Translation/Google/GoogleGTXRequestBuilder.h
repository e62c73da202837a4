#pragma once

#include "Model/LanguageCode.h"
#include "Platform/HTTPTransport.h"

namespace quillory {

namespace GoogleGTXRequestBuilder {

/// The speech download uses these too.
constexpr auto host = "translate.googleapis.com";
constexpr auto userAgent = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like "
                           "Gecko) Chrome/128.0.0.0 Safari/537.36";

/// Asks for dictionary data too if the text is a single word, which is found out unless `isSingleWord` says.
HTTPRequest buildRequest(const QString& text, const LanguageCode& from, const LanguageCode& to,
                         std::optional<bool> isSingleWord = std::nullopt);

} // namespace GoogleGTXRequestBuilder

} // namespace quillory
