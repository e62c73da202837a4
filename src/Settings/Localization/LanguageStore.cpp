/*
 * Answers from one JSON table per language, read on first use and then kept in m_texts. The
 * language is worked out afresh at each lookup, so a changed setting selects another table at the
 * next call.
 */
#include "Settings/Localization/LanguageStore.h"

#include "Platform/LocaleNames.h"
#include "Support/Files.h"

namespace quillory {

LanguageStore::LanguageStore(const SettingsStore& settings, QStringList systemPreferredLanguages,
                             QString baseFolder, QString table)
    : m_settings(settings)
    , m_systemPreferredLanguages(std::move(systemPreferredLanguages))
    , m_baseFolder(std::move(baseFolder))
    , m_table(std::move(table))
{}

InterfaceLanguage LanguageStore::language() const
{
    return resolveInterfaceLanguage(m_settings.uiLanguage(), m_systemPreferredLanguages);
}

QString LanguageStore::string(const QString& key) const
{
    return texts().value(key).toString(key);
}

QString LanguageStore::languageName(const LanguageCode& code) const
{
    return localizedLanguageName(code.rawValue, rawValue(language()));
}

/// One pass over the format, so that a placeholder inside an argument stays as it is.
QString LanguageStore::filled(const QString& format, const QStringList& arguments)
{
    QString text;
    for (qsizetype index = 0; index < format.size(); ++index) {
        // Only one digit counts: "%12" gives the first argument followed by "2". digitValue() is
        // -1 for anything but a digit, so with two arguments "%%", "%0" and "%3" are copied as
        // they stand.
        const int number =
            format[index] == u'%' && index + 1 < format.size() ? format[index + 1].digitValue() : 0;
        if (number >= 1 && number <= arguments.size()) {
            text += arguments[number - 1];
            ++index;
        } else {
            text += format[index];
        }
    }
    return text;
}

const QJsonObject& LanguageStore::texts() const
{
    const auto read = [this](InterfaceLanguage language) {
        return readFile(m_baseFolder + '/' + rawValue(language) + ".lproj/" + m_table + ".json");
    };
    // The entry is made even if neither file can be read, so a failed read is not repeated. Map
    // nodes do not move, which keeps returned references good when another language is added.
    const auto [entry, isNew] = m_texts.try_emplace(language());
    if (isNew) {
        auto table = read(entry->first);
        if (!table)
            table = read(InterfaceLanguage::english);
        entry->second = json::parse(table.value_or(QByteArray())).toObject();
    }
    return entry->second;
}

} // namespace quillory
