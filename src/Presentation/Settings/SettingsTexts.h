#pragma once

#include "Presentation/Settings/Controls/SettingsBinding.h"
#include "Presentation/Settings/Controls/SettingsPopup.h"
#include "Presentation/Settings/Controls/SettingsText.h"
#include "Settings/Localization/LanguageStore.h"

namespace quillory {

/// Makes the pages' texts and most common rows from string keys. They follow the interface language.
class SettingsTexts {
public:
    SettingsTexts(const LanguageStore& language) : m_language(language) {}

    const LanguageStore& language() const { return m_language; }

    SettingsText operator()(const QString& key) const;
    /// The text of whichever key `key` yields, which is observed too. An empty key is no text.
    SettingsText varying(std::function<QString()> key) const;
    QString languageName(TranslationLanguage language) const
    {
        return m_language.languageName(codeOf(language));
    }

    // These rows' controls have their title's key as their identifier.

    QWidget* toggleRow(const QString& titleKey, SettingsText hint, const SettingsBinding<bool>& isOn) const;

    template <class Value>
    QWidget* popupRow(const QString& titleKey, SettingsText hint,
                      std::type_identity_t<SettingsBinding<Value>> selection,
                      const PopupOptions<Value>& options) const
    {
        return row(titleKey, std::move(hint), new SettingsPopup((*this)(titleKey), selection, options));
    }

    /// Asks before `reset` puts settings back to their defaults.
    void confirmReset(QWidget* opener, std::function<void()> reset) const;

private:
    QWidget* row(const QString& titleKey, SettingsText hint, QWidget* control) const;

    const LanguageStore& m_language;
};

} // namespace quillory
