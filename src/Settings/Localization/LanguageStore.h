#pragma once

#include "Model/LanguageCode.h"
#include "Settings/Localization/InterfaceLanguage.h"
#include "Settings/SettingsStore.h"

#include <QJsonObject>
#include <QLocale>
#include <map>

namespace quillory {

/// The interface's texts. Every answer reads the interface-language setting, so an effect that shows one
/// follows a switch of the language.
class LanguageStore {
public:
    /// `baseFolder` holds one "<language>.lproj" folder for each language.
    LanguageStore(const SettingsStore& settings, QStringList systemPreferredLanguages,
                  QString baseFolder = ":", QString table = "Localizable");

    InterfaceLanguage language() const;
    QLocale locale() const { return QLocale(rawValue(language())); }

    /// The key itself when the table lacks it.
    QString string(const QString& key) const;

    /// The text with "%1", "%2"… replaced by the arguments, which are strings or integers.
    template <class... Arguments>
    QString string(const QString& key, const Arguments&... arguments) const
    {
        return filled(string(key), {asText(arguments)...});
    }

    /// A language's name in the interface language, as it starts an item in a list or a menu; else its code.
    QString languageName(const LanguageCode& code) const;

private:
    static QString filled(const QString& format, const QStringList& arguments);
    static QString asText(const QString& text) { return text; }
    QString asText(qint64 number) const { return locale().toString(number); }

    const QJsonObject& texts() const;

    const SettingsStore& m_settings;
    QStringList m_systemPreferredLanguages;
    QString m_baseFolder;
    QString m_table;
    mutable std::map<InterfaceLanguage, QJsonObject> m_texts;
};

} // namespace quillory
