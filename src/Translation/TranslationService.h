#pragma once

#include "Model/LanguageCode.h"
#include "Model/TranslationError.h"
#include "Model/TranslationResult.h"
#include "Support/Task.h"

#include <QString>

namespace quillory {

/// What every provider fulfils. A service is shared, and may be asked for two translations at once.
class TranslationService {
public:
    struct Description {
        /// The key in the registry: the raw value of the ProviderID.
        QString id;
        QString displayName;
        QString iconName;
        bool requiresAPIKey = false;
        bool isEnabledByDefault = false;
    };

    virtual ~TranslationService() = default;

    const QString& id() const { return m_description.id; }
    const QString& displayName() const { return m_description.displayName; }
    const QString& iconName() const { return m_description.iconName; }
    bool requiresAPIKey() const { return m_description.requiresAPIKey; }
    bool isEnabledByDefault() const { return m_description.isEnabledByDefault; }

    /// `from` may be automatic. Throws TranslationError or CancellationError; a transport's own error may
    /// pass through. The caller keeps the service alive until the task has ended.
    virtual Task<TranslationResult> translate(QString text, LanguageCode from, LanguageCode to,
                                              std::stop_token stop) = 0;

protected:
    explicit TranslationService(Description description) : m_description(std::move(description)) {}

private:
    Description m_description;
};

} // namespace quillory
