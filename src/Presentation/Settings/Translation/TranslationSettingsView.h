#pragma once

#include "Presentation/Settings/SettingsPage.h"
#include "Settings/Configuration/ProviderCatalog.h"
#include "Support/Clock.h"
#include "Translation/OnDevice/OnDeviceEngine.h"

namespace quillory {

/// The language pair, the provider with its editor, and the fallback that goes with that provider.
class TranslationSettingsView : public SettingsPage {
public:
    TranslationSettingsView(SettingsStore& settings, const LanguageStore& language, ProviderCatalog catalog,
                            OnDeviceEngine& onDeviceEngine, Clock& clock);

private:
    QWidget* languagesGroup();
    QWidget* providersGroup();
    QWidget* makeEditor(ProviderID provider);
    QWidget* makeFallbackGroup(ProviderID provider);
    QWidget* languagePacksRow();

    void updatePair(TranslationLanguage my, TranslationLanguage second);
    void choose(ProviderID provider);
    ProviderID currentEditorProvider() const;

    SettingsStore& m_settings;
    const ProviderCatalog m_catalog;
    OnDeviceEngine& m_onDeviceEngine;
    Clock& m_clock;
    /// The provider whose row was clicked; it need not be the selected one.
    Observable<std::optional<ProviderID>> m_editingProvider;
    Observable<bool> m_hasPairError{false};
};

} // namespace quillory
