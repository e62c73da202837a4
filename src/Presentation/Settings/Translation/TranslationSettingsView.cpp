#include "Presentation/Settings/Translation/TranslationSettingsView.h"

#include "Presentation/Settings/Controls/SettingsGroup.h"
#include "Presentation/Settings/Controls/SettingsSlot.h"
#include "Presentation/Settings/Translation/AppleLanguageSettings.h"
#include "Presentation/Settings/Translation/OllamaEditor.h"
#include "Presentation/Settings/Translation/ProviderKeyEditor.h"
#include "Presentation/Settings/Translation/ProviderRow.h"

namespace quillory {

TranslationSettingsView::TranslationSettingsView(SettingsStore& settings, const LanguageStore& language,
                                                 ProviderCatalog catalog, OnDeviceEngine& onDeviceEngine,
                                                 Clock& clock)
    : SettingsPage(language)
    , m_settings(settings)
    , m_catalog(catalog)
    , m_onDeviceEngine(onDeviceEngine)
    , m_clock(clock)
{
    const auto selectedProvider = [this] { return m_settings.provider(); };
    observe(this, onChange(selectedProvider, [this](ProviderID selected) {
                if (m_editingProvider() != selected && m_catalog.isAvailable(selected))
                    m_editingProvider = std::nullopt;
            }));
    auto* fallback = new SettingsSlot(selectedProvider,
                                      [this](ProviderID provider) { return makeFallbackGroup(provider); });
    fillColumn(this, blockSpacing, {languagesGroup(), providersGroup(), fallback});
}

QWidget* TranslationSettingsView::languagesGroup()
{
    PopupOptions<TranslationLanguage> options;
    for (const TranslationLanguage language : allCases<TranslationLanguage>())
        options.emplace_back(language, [this, language] { return m_text.languageName(language); });

    QWidget* my = m_text.popupRow(
        "settings.translation.my_language", {},
        {[this] { return m_settings.myLanguage(); },
         [this](TranslationLanguage chosen) { updatePair(chosen, m_settings.secondLanguage()); }},
        options);
    QWidget* second = m_text.popupRow(
        "settings.translation.second_language", m_text("settings.translation.second_language.hint"),
        {[this] { return m_settings.secondLanguage(); },
         [this](TranslationLanguage chosen) { updatePair(m_settings.myLanguage(), chosen); }},
        options);
    auto* error = new SettingsLabel(
        m_text.varying([this] { return m_hasPairError() ? "settings.translation.same_language" : ""; }),
        TextStyle::note(Ink::red));
    return new SettingsGroup(m_text("settings.translation.group.languages"),
                             {my, second, identified("settings.translation.pair_error", error)});
}

QWidget* TranslationSettingsView::providersGroup()
{
    QList<QWidget*> items;
    for (const ProviderID provider : m_catalog.capabilities.supportedProviders()) {
        items.append(new ProviderRow(provider, m_catalog.isConfigured(provider), m_settings, m_text,
                                     [this, provider] { choose(provider); }));
        items.append(new SettingsSlot(
            [this, provider] { return currentEditorProvider() == provider; },
            [this, provider](bool isOpen) { return isOpen ? makeEditor(provider) : nullptr; }));
    }
    return new SettingsGroup(m_text("settings.translation.group.provider"), items);
}

QWidget* TranslationSettingsView::makeEditor(ProviderID provider)
{
    if (ProviderConfiguration* configuration = m_catalog.keyedConfiguration(provider))
        return new ProviderKeyEditor(*configuration, m_text.language());
    if (provider == ProviderID::ollama && m_catalog.ollama)
        return new OllamaEditor(*m_catalog.ollama, m_text.language());
    return nullptr;
}

QWidget* TranslationSettingsView::makeFallbackGroup(ProviderID provider)
{
    if (provider != ProviderID::google && provider != ProviderID::apple) {
        const QString key = provider == ProviderID::ollama ? "settings.translation.ollama_fallback"
                                                           : "settings.translation.fallback";
        return m_text.toggleRow(key + ".title", m_text(key + ".hint"),
                                {[this] { return m_settings.usesGoogleFallback(); },
                                 [this](bool uses) { m_settings.setUsesGoogleFallback(uses); }});
    }
    if (!m_catalog.capabilities.supports(ProviderID::apple))
        return nullptr;
    if (provider == ProviderID::apple)
        return languagePacksRow();
    return new SettingsGroup(
        {m_text.toggleRow("settings.apple.fallback", m_text("settings.apple.fallback.hint"),
                          m_settings.fallsBackToApple),
         languagePacksRow()});
}

QWidget* TranslationSettingsView::languagePacksRow()
{
    return new SettingsSlot(
        [this] { return LanguagePairRule::Pair{m_settings.myLanguage(), m_settings.secondLanguage()}; },
        [this](LanguagePairRule::Pair pair) {
            return new AppleLanguageSettings(pair, m_text.language(), m_onDeviceEngine, m_clock);
        });
}

void TranslationSettingsView::updatePair(TranslationLanguage my, TranslationLanguage second)
{
    m_hasPairError =
        m_settings.setLanguagePair(my, second) == SettingsStore::PairUpdate::rejectedSameLanguage;
}

void TranslationSettingsView::choose(ProviderID provider)
{
    const std::optional<ProviderID> edited =
        provider == ProviderID::google ? std::nullopt : std::optional(provider);
    m_catalog.cancelPending(edited);
    m_editingProvider = edited;
    m_catalog.select(provider, m_settings);
    // A user who picks the provider again, perhaps once the keyring is back, expects another look.
    if (ProviderConfiguration* configuration = m_catalog.keyedConfiguration(provider))
        configuration->retryLoad();
}

ProviderID TranslationSettingsView::currentEditorProvider() const
{
    return m_editingProvider().value_or(m_settings.provider());
}

} // namespace quillory
