/*
 * Strips the punctuation around a word and looks the rest up in that language's Hunspell
 * dictionary. Dictionaries are kept in a map, each loaded on the first question, and one whose
 * files are missing stays as an empty entry that rejects every word without searching the disk
 * again.
 */
#include "Linux/Engines/HunspellChecker.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <hunspell.hxx>
#include <optional>

namespace quillory {

class HunspellChecker::Dictionary {
public:
    explicit Dictionary(const QString& name)
    {
        const QByteArray affixes = locate(name + ".aff");
        const QByteArray words = locate(name + ".dic");
        if (!affixes.isEmpty() && !words.isEmpty())
            m_hunspell.emplace(affixes.constData(), words.constData());
    }

    bool contains(const QString& word) { return m_hunspell && m_hunspell->spell(word.toStdString()); }

private:
    static QByteArray locate(const QString& file)
    {
        return QFile::encodeName(
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, "hunspell/" + file));
    }

    std::optional<Hunspell> m_hunspell;
};

// Defined here, where Dictionary is complete, as destroying its unique_ptr requires.
HunspellChecker::HunspellChecker() = default;
HunspellChecker::~HunspellChecker() = default;

bool HunspellChecker::isCorrect(const QString& word, Language language)
{
    // Hunspell takes bare words, and would fault one for its quotes or its comma.
    static const QRegularExpression punctuation(R"(^[^\p{L}\p{N}]+|[^\p{L}\p{M}\p{N}]+$)");

    std::unique_ptr<Dictionary>& dictionary = m_dictionaries[language];
    if (!dictionary)
        dictionary = std::make_unique<Dictionary>(language == Language::russian ? "ru_RU" : "en_US");
    // A quoted "don't," becomes don't: only the ends are trimmed, so the apostrophe inside stays.
    return dictionary->contains(QString(word).remove(punctuation));
}

} // namespace quillory
