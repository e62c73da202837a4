#pragma once

#include <QString>

namespace quillory {

/// A text reduced to what tells its language: the words of its dominant script.
struct ScriptSample {
    /// Unknown for a text without letters. Japanese in any of its scripts is Hiragana.
    QChar::Script script = QChar::Script_Unknown;
    /// In lower case, each followed by one space.
    QString words;

    static ScriptSample of(const QString& text);
};

} // namespace quillory
