/*
 * Ties each observable preference to a stored key. forEachPreference() is the one list of keys and
 * defaults: the constructor goes through it to load the values and attach the hooks that write
 * assignments, resetAll() to remove the keys, and reload() to assign what is stored. During a
 * reload m_isApplyingStoredValues keeps the hooks from writing.
 */
#include "Settings/SettingsStore.h"

#include "Model/LanguagePairRule.h"

#include <QScopedValueRollback>
#include <QSet>

namespace quillory {

namespace {

constexpr auto myLanguageKey = "settings.myLanguage";
constexpr auto secondLanguageKey = "settings.secondLanguage";
constexpr auto hotKeysKey = "settings.hotKeys";

// Accepts any decoded value. The plain overloads below win over this template for their own types,
// and may refuse or tidy a value.
template <class T>
std::optional<T> usable(T value)
{
    return value;
}

std::optional<HotKeyBindings> usable(const HotKeyBindings& bindings)
{
    return bindings.hasDuplicates() ? std::nullopt : std::optional(bindings);
}

std::optional<HUDLanguagePreference> usable(const HUDLanguagePreference& preference)
{
    return preference.isValid() ? std::optional(preference) : std::nullopt;
}

std::optional<QList<ExcludedApp>> usable(const QList<ExcludedApp>& stored)
{
    // Keeps the first of several entries with the same ID and drops those without one: A, B, A
    // becomes A, B. The list is never refused, so one that ends up empty stays empty and does not
    // turn into the defaults.
    QList<ExcludedApp> exclusions;
    QSet<QString> seen;
    for (const ExcludedApp& app : stored) {
        if (!app.bundleID.isEmpty() && !seen.contains(app.bundleID))
            exclusions.append(app);
        seen.insert(app.bundleID);
    }
    return exclusions;
}

template <class T>
std::optional<T> read(const Preferences& preferences, const QString& key)
{
    if constexpr (std::is_same_v<T, bool>) {
        return preferences.boolean(key);
    } else if constexpr (std::is_same_v<T, QString>) {
        return preferences.string(key);
    } else if constexpr (NamedEnum<T>) {
        return fromRawValue<T>(preferences.string(key).value_or(QString()));
    } else {
        // A value that can't be decoded and one that usable() refuses both come back as nullopt,
        // which forEachPreference() replaces with the default.
        const auto decoded = json::tryDecode<T>(json::parse(preferences.data(key).value_or(QByteArray())));
        return decoded ? usable(*decoded) : std::nullopt;
    }
}

template <class T>
void write(Preferences& preferences, const QString& key, const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        preferences.setBoolean(key, value);
    else if constexpr (std::is_same_v<T, QString>)
        preferences.setString(key, value);
    else if constexpr (NamedEnum<T>)
        preferences.setString(key, rawValue(value));
    else
        preferences.setData(key, json::serialize(json::encode(value)));
}

} // namespace

/// Calls `visit(property, key, storedValue)` for each preference, in the order in which a reload assigns
/// them: the local model's address and name come before the provider that depends on them.
template <class Visit>
void SettingsStore::forEachPreference(Visit visit)
{
    // std::type_identity_t keeps the fallback out of deduction, so T comes from the property alone
    // and a literal converts to it, as "" does to QString.
    const auto preference = [&]<class T>(Observable<T>& property, const char* key,
                                         std::type_identity_t<T> fallback) {
        visit(property, key, read<T>(m_preferences, key).value_or(std::move(fallback)));
    };
    // The two languages depend on each other, so they are normalized as a pair and bypass the
    // helper above, which reads one key at a time.
    const auto pair = LanguagePairRule::normalize(
        m_preferences.string(myLanguageKey), m_preferences.string(secondLanguageKey), m_preferredLanguages);

    preference(uiLanguage, "settings.uiLanguage", UILanguage::system);
    preference(showsMenuBarIcon, "settings.showsMenuBarIcon", true);
    preference(menuBarClickAction, "settings.menuBarClickAction", MenuBarClickAction::showMenu);
    preference(hudScreen, "settings.hudScreen", HUDScreenPlacement::withCursor);
    preference(closesOnClickOutside, "settings.closesOnClickOutside", true);
    preference(copiesTranslationAutomatically, "settings.copiesTranslationAutomatically", false);
    preference(speaksSingleWords, "settings.speaksSingleWords", false);
    preference(hudLanguagePreference, "settings.hudLanguagePreference", HUDLanguagePreference::Automatic{});
    visit(myLanguage, myLanguageKey, pair.my);
    visit(secondLanguage, secondLanguageKey, pair.second);
    preference(ollamaEndpoint, "settings.ollamaEndpoint", "http://localhost:11434");
    preference(ollamaModel, "settings.ollamaModel", "");
    preference(provider, "settings.provider", ProviderID::google);
    preference(fallsBackToApple, "settings.fallsBackToApple", true);
    preference(fallsBackToGoogle, "settings.fallsBackToGoogle", true);
    preference(allowsOllamaGoogleFallback, "settings.allowsOllamaGoogleFallback", false);
    preference(hotKeys, hotKeysKey, HotKeyBindings::defaults());
    preference(exclusions, "settings.exclusions", ExcludedApp::defaults());
    preference(exclusionScope, "settings.exclusionScope", ExclusionScope::allShortcuts);
    preference(addsExclusionFromMenu, "settings.addsExclusionFromMenu", true);
}

SettingsStore::SettingsStore(Preferences& preferences, QStringList preferredLanguages, const Clock& clock,
                             std::shared_ptr<AppleTranslationService> appleTranslation)
    : m_preferences(preferences)
    , m_preferredLanguages(std::move(preferredLanguages))
    , m_diagnostics(preferences, clock)
    , m_appleTranslation(std::move(appleTranslation))
{
    // The value is assigned before the hook is attached, so loading writes nothing. The hook keeps
    // the addresses of the store and the property, so neither may move afterwards.
    forEachPreference([this]<class T>(Observable<T>& property, const char* key, T stored) {
        property = std::move(stored);
        property.setAssignmentHook([this, &property, key](const T&) {
            if (!m_isApplyingStoredValues)
                write(m_preferences, key, property());
        });
    });
}

// Ollama has a switch of its own, off by default, so turning the fallback on for another provider
// does not turn it on for Ollama. Apple has none and answers false.
bool SettingsStore::usesGoogleFallback() const
{
    if (provider() == ProviderID::apple)
        return false;
    return provider() == ProviderID::ollama ? allowsOllamaGoogleFallback() : fallsBackToGoogle();
}

void SettingsStore::setUsesGoogleFallback(bool uses)
{
    // Must pick the same switch as usesGoogleFallback(). With Apple selected the call changes
    // nothing.
    if (provider() == ProviderID::ollama)
        allowsOllamaGoogleFallback = uses;
    else if (provider() != ProviderID::apple)
        fallsBackToGoogle = uses;
}

SettingsStore::PairUpdate SettingsStore::setLanguagePair(TranslationLanguage my, TranslationLanguage second)
{
    // Checked before either assignment, so a rejected pair leaves both languages as they were.
    if (my == second)
        return PairUpdate::rejectedSameLanguage;
    myLanguage = my;
    secondLanguage = second;
    return PairUpdate::updated;
}

bool SettingsStore::setHUDLanguagePreference(const HUDLanguagePreference& preference)
{
    if (!preference.isValid())
        return false;
    hudLanguagePreference = preference;
    return true;
}

void SettingsStore::resetAll()
{
    m_diagnostics.isEnabled = true;
    m_diagnostics.clear();
    m_resetRevision = QUuid::createUuid();
    // Removing the keys, instead of storing the defaults, leaves the reload to find nothing and
    // fall back. The language pair is then derived again from the preferred languages.
    forEachPreference([this](auto&, const char* key, const auto&) { m_preferences.remove(key); });
    reload();
}

void SettingsStore::resetHotKeys()
{
    // Only this key is removed. The reload goes through all preferences, but the others get their
    // stored values again.
    m_preferences.remove(hotKeysKey);
    reload();
}

void SettingsStore::reload()
{
    // Without the flag the hooks would store each default that stands in for a missing or unusable
    // value, and overwrite what is there. The rollback restores the flag even if an exception ends
    // the reload.
    const QScopedValueRollback applying(m_isApplyingStoredValues, true);
    forEachPreference([](auto& property, const char*, auto stored) { property = std::move(stored); });
}

} // namespace quillory
