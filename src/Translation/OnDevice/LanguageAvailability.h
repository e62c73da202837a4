#pragma once

#include "Model/TranslationLanguage.h"
#include "Support/Task.h"

namespace quillory {

/// Tells what the on-device engine can translate.
class LanguageAvailability {
public:
    enum class Status {
        installed,
        /// It can be translated once its pack is installed.
        supported,
        unsupported,
    };

    virtual ~LanguageAvailability() = default;

    /// For this direction only. Never fails.
    virtual Task<Status> status(LanguageCode source, LanguageCode target, std::stop_token stop) = 0;
    /// The worse of the two directions.
    Task<Status> pairStatus(TranslationLanguage first, TranslationLanguage second, std::stop_token stop);
};

constexpr auto caseNames(LanguageAvailability::Status)
{
    return std::array{"installed", "supported", "unsupported"};
}

} // namespace quillory
