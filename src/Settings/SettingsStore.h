#pragma once

#include "Diagnostics/DiagnosticStore.h"
#include "Model/ExcludedApp.h"
#include "Model/HUDLanguagePreference.h"
#include "Model/HotKeyBindings.h"
#include "Model/PreferenceChoices.h"
#include "Model/ProviderID.h"
#include "Platform/Preferences.h"
#include "Support/Observable.h"

#include <QUuid>

namespace quillory {

class AppleTranslationService;

/// Every preference of the user. Each assignment is stored, and only a change is announced. What is
/// missing or unusable in the stored preferences reads as its default and stays as it is until assigned.
class SettingsStore {
public:
    enum class PairUpdate { updated, rejectedSameLanguage };

    SettingsStore(Preferences& preferences, QStringList preferredLanguages, const Clock& clock,
                  std::shared_ptr<AppleTranslationService> appleTranslation = nullptr);

    Observable<UILanguage> uiLanguage;
    Observable<bool> showsMenuBarIcon;
    Observable<MenuBarClickAction> menuBarClickAction;
    Observable<HUDScreenPlacement> hudScreen;
    Observable<bool> closesOnClickOutside;
    Observable<bool> copiesTranslationAutomatically;
    Observable<bool> speaksSingleWords;
    Observable<TranslationLanguage> myLanguage;
    Observable<TranslationLanguage> secondLanguage;
    Observable<HUDLanguagePreference> hudLanguagePreference;
    Observable<ProviderID> provider;
    Observable<bool> fallsBackToApple;
    Observable<bool> fallsBackToGoogle;
    Observable<bool> allowsOllamaGoogleFallback;
    Observable<QString> ollamaEndpoint;
    Observable<QString> ollamaModel;
    Observable<HotKeyBindings> hotKeys;
    Observable<QList<ExcludedApp>> exclusions;
    Observable<ExclusionScope> exclusionScope;
    Observable<bool> addsExclusionFromMenu;

    DiagnosticStore& diagnostics() { return m_diagnostics; }
    /// Null in a store that was given none.
    const std::shared_ptr<AppleTranslationService>& appleTranslation() const { return m_appleTranslation; }
    /// New after each resetAll(): work that must not outlive a reset compares it. Observable.
    QUuid resetRevision() const { return m_resetRevision(); }

    /// The web-fallback switch that applies to the selected provider.
    bool usesGoogleFallback() const;
    void setUsesGoogleFallback(bool uses);

    PairUpdate setLanguagePair(TranslationLanguage my, TranslationLanguage second);
    /// False, with nothing changed, for a preference that is not valid.
    bool setHUDLanguagePreference(const HUDLanguagePreference& preference);

    /// Leaves alone the API keys and the preferences that are not listed here.
    void resetAll();
    void resetHotKeys();

private:
    template <class Visit>
    void forEachPreference(Visit visit);
    void reload();

    Preferences& m_preferences;
    QStringList m_preferredLanguages;
    DiagnosticStore m_diagnostics;
    std::shared_ptr<AppleTranslationService> m_appleTranslation;
    Observable<QUuid> m_resetRevision{QUuid::createUuid()};
    bool m_isApplyingStoredValues = false;
};

} // namespace quillory
