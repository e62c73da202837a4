/*
 * Turns the endpoint's JSON reply into translated text, a detected language and optional word
 * details. parse() decodes the main reply strictly and joins its sentences, then treats the
 * dictionary separately and leniently. phoneticForm() and partsOfSpeech() reduce the raw entries
 * to what is shown for a word. Without translated text the whole reply fails, whatever else it
 * holds.
 */
#include "Translation/Google/GoogleGTXResponseParser.h"

#include "Translation/Google/GoogleLanguageMapper.h"
#include "Translation/ProviderHTTP.h"

#include <QHash>
#include <QSet>

namespace quillory {

namespace {

// The members that nothing reads are listed because one of the wrong type marks a reply as malformed.

struct Sentence {
    std::optional<QString> translation, original, transliteration, sourceTransliteration;
    std::optional<qint64> backend;

    void jsonFields(auto& field)
    {
        field("trans", translation);
        field("orig", original);
        field("backend", backend);
        field("translit", transliteration);
        field("src_translit", sourceTransliteration);
    }
};

struct DetailedEntry {
    std::optional<QString> word;
    std::optional<QStringList> reverseTranslations;
    std::optional<double> score;

    void jsonFields(auto& field)
    {
        field("word", word);
        field("reverse_translation", reverseTranslations);
        field("score", score);
    }
};

struct DictionaryEntry {
    std::optional<QString> label, baseForm;
    std::optional<QStringList> terms;
    std::optional<QList<DetailedEntry>> details;
    std::optional<qint64> labelNumber;

    void jsonFields(auto& field)
    {
        field("pos", label);
        field("terms", terms);
        field("entry", details);
        field("base_form", baseForm);
        field("pos_enum", labelNumber);
    }
};

struct Reply {
    std::optional<QList<Sentence>> sentences;
    // Kept as raw JSON so that a malformed dictionary cannot make decoding the whole reply fail;
    // parse() decodes it later.
    QJsonValue dictionary;
    std::optional<QString> source;

    void jsonFields(auto& field)
    {
        field("sentences", sentences);
        field("dict", dictionary);
        field("src", source);
    }
};

// Takes the first source transliteration that is not blank and puts it between slashes: "abc"
// becomes "/abc/", while "[abc]" and "/abc/" stay as they are.
std::optional<QString> phoneticForm(const QList<Sentence>& sentences)
{
    for (const Sentence& sentence : sentences) {
        const QString form = sentence.sourceTransliteration.value_or("").trimmed();
        if (form.isEmpty())
            continue;
        const bool isWrapped =
            (form.startsWith('/') && form.endsWith('/')) || (form.startsWith('[') && form.endsWith(']'));
        return isWrapped ? form : '/' + form + '/';
    }
    return std::nullopt;
}

// Prefers the plain terms. The words of the detailed entries are used only if no term is left
// after blank ones are removed, so the two lists are never mixed.
QStringList meaningsOf(const DictionaryEntry& entry)
{
    QStringList meanings;
    for (const QString& term : entry.terms.value_or(QStringList()))
        meanings.append(term.trimmed());
    meanings.removeAll("");
    if (meanings.isEmpty()) {
        for (const DetailedEntry& detail : entry.details.value_or(QList<DetailedEntry>()))
            meanings.append(detail.word.value_or("").trimmed());
        meanings.removeAll("");
    }
    return meanings;
}

// Merges entries of the same part of speech, keeping the order of first appearance and dropping
// repeated meanings. For example, noun (a, b), verb (c), noun (b, d) gives noun (a, b, d), verb
// (c).
QList<PartOfSpeech> partsOfSpeech(const QList<DictionaryEntry>& entries)
{
    // Composed and decomposed spellings of a letter such as "é" must compare equal. Only the keys
    // are normalized; the groups keep the text as received.
    const auto canonical = [](const QString& text) { return text.normalized(QString::NormalizationForm_C); };
    QList<PartOfSpeech> groups;
    QHash<QString, qsizetype> positions;
    // The group's position is part of the key, so one meaning may appear under both noun and verb.
    QSet<std::pair<qsizetype, QString>> listed;
    for (const DictionaryEntry& entry : entries) {
        const QString name = GoogleGTXResponseParser::normalizePOS(entry.label.value_or(""));
        const QStringList meanings = meaningsOf(entry);
        // Skipping here keeps groups without a name or without meanings out of the result.
        if (name.isEmpty() || meanings.isEmpty())
            continue;
        // A new name gets groups.size(), the index its group is about to take. Known positions are
        // always smaller, so equality below means that the group must be added first.
        const qsizetype position = positions.value(canonical(name), groups.size());
        if (position == groups.size()) {
            positions.insert(canonical(name), position);
            groups.append({name, {}});
        }
        for (const QString& meaning : meanings) {
            const std::pair key(position, canonical(meaning));
            if (!listed.contains(key)) {
                listed.insert(key);
                groups[position].meanings.append(meaning);
            }
        }
    }
    return groups;
}

} // namespace

GoogleGTXResponseParser::ParsedResult GoogleGTXResponseParser::parse(const QByteArray& data)
{
    if (data.isEmpty())
        throw TranslationError::emptyResponse();
    const auto reply = ProviderHTTP::decodeReply<Reply>(data);
    const auto sentences = reply.sentences.value_or(QList<Sentence>());

    ParsedResult result;
    // Sentences without a translation, such as those with just a transliteration, add nothing.
    for (const Sentence& sentence : sentences)
        result.translatedText += sentence.translation.value_or("");
    if (result.translatedText.isEmpty())
        throw TranslationError::emptyResponse();

    // A blank code leaves the language unset instead of storing an empty one.
    if (const QString source = reply.source.value_or("").trimmed(); !source.isEmpty())
        result.detectedSourceLanguage = GoogleLanguageMapper::toAppLanguageCode(source);

    // A failed decode counts as no entries, so the translation and the phonetic form survive it.
    const auto entries = json::tryDecode<QList<DictionaryEntry>>(reply.dictionary);
    const WordDetails details{phoneticForm(sentences),
                              partsOfSpeech(entries.value_or(QList<DictionaryEntry>()))};
    // Details with neither a phonetic form nor parts of speech stay absent, so callers need not
    // check for an empty value.
    if (details != WordDetails{})
        result.wordDetails = details;
    return result;
}

QString GoogleGTXResponseParser::normalizePOS(const QString& label)
{
    static const QHash<QString, QString> russian{
        {"имя существительное", "noun"},     {"существительное", "noun"},     {"глагол", "verb"},
        {"имя прилагательное", "adjective"}, {"прилагательное", "adjective"}, {"наречие", "adverb"},
        {"местоимение", "pronoun"},          {"предлог", "preposition"},      {"союз", "conjunction"},
        {"междометие", "interjection"},
    };
    const QString name = label.trimmed().toLower();
    // A label missing from the table is returned trimmed and in lower case, which is how English
    // ones pass: " Noun" gives "noun".
    return russian.value(name, name);
}

} // namespace quillory
