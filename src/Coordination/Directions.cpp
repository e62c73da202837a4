/*
 * Chooses the pair of languages for a request and shows it. restoreLanguagePreference loads the
 * stored choice into m_manualDirectionOverride, so it has to run before defaultDirection, which
 * falls back on the two languages of the settings. adoptDirection also remembers the direction,
 * from which swapLanguages later starts.
 */
#include "Coordination/AppCoordinator.h"

namespace quillory {

void AppCoordinator::restoreLanguagePreference()
{
    const HUDLanguagePreference& preference = m_settings.hudLanguagePreference();
    m_manualDirectionOverride = preference.direction();
    m_presentation.languageMode = preference.mode();
    m_presentation.automaticLanguagePair = automaticLanguagePair();
}

QString AppCoordinator::automaticLanguagePair() const
{
    return (rawValue(m_settings.myLanguage()) + " ↔ " + rawValue(m_settings.secondLanguage())).toUpper();
}

/// The direction before there is a text to look at.
ResolvedTranslationDirection AppCoordinator::defaultDirection() const
{
    return m_manualDirectionOverride.value_or(
        Direction{codeOf(m_settings.myLanguage()), codeOf(m_settings.secondLanguage())});
}

void AppCoordinator::showDirection(const Direction& direction)
{
    // An undetermined direction shows the automatic code as its source. Otherwise the raw values
    // en and de give "EN → DE".
    const LanguageCode source = direction.isUndetermined ? LanguageCode::automatic() : direction.source;
    m_presentation.setDirection((source.rawValue + " → " + direction.target.rawValue).toUpper());
}

void AppCoordinator::adoptDirection(const Direction& direction)
{
    m_currentResolvedDirection = direction;
    showDirection(direction);
}

QList<LanguageCode> AppCoordinator::userLanguages() const
{
    return {codeOf(m_settings.myLanguage()), codeOf(m_settings.secondLanguage())};
}

} // namespace quillory
