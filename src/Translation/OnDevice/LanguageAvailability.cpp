/*
 * Rates a pair of languages by asking for both directions, one after the other.
 */
#include "Translation/OnDevice/LanguageAvailability.h"

#include <algorithm>

namespace quillory {

Task<LanguageAvailability::Status>
LanguageAvailability::pairStatus(TranslationLanguage first, TranslationLanguage second, std::stop_token stop)
{
    const Status there = co_await status(codeOf(first), codeOf(second), stop);
    const Status back = co_await status(codeOf(second), codeOf(first), stop);
    // Relies on the enumerators running from best to worst: installed and supported give
    // supported.
    co_return Status(std::max(there, back));
}

} // namespace quillory
