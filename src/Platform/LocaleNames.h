#pragma once

#include <QStringList>

namespace quillory {

/// The name of the language `code` in the language `displayLanguage`, capitalised as it is at the start of
/// an item in a list or a menu (Russian writes it in lower case elsewhere); the code itself when it has none.
QString localizedLanguageName(const QString& code, const QString& displayLanguage);

/// The identifiers of the user's languages, most preferred first.
QStringList systemPreferredLanguages();

} // namespace quillory
