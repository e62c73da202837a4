/*
 * Guesses the language of a text from its script, and from n-gram scores where the script leaves a
 * choice. ScriptSample::of() picks the script and the words, and allHypotheses() decides by
 * script. For four shared scripts, weighedScores() corrects the scores by foreign letters, twin
 * words and head starts, and softmax() turns them into probabilities. hypotheses() then filters
 * and ranks the result, and dominantLanguage() takes its first entry.
 */
#include "Platform/Language/LanguageRecognizer.h"

#include "Model/TranslationLanguage.h"
#include "Platform/Language/NGramScores.h"
#include "Platform/Language/ScriptSample.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>

namespace quillory {

namespace {

using Language = TranslationLanguage;
using NGramScores::Score;

/// The points that make a language e times as likely.
constexpr double temperature = 3.5;
/// A language that cannot be selected has to be that much ahead.
constexpr double outsiderHandicap = 10;
/// For each letter or word in the text that a language does not write.
constexpr double foreignPenalty = 12;

/// A selectable language that shares its script with others.
struct Alphabet {
    Language language;
    QChar::Script script;
    /// The letters that it writes, apart from a to z. Empty for a script in which they tell nothing.
    QStringView letters;
    /// For being by far the commonest language of its script.
    double headStart = 0;
    /// Everyday words of its near twin that it does not share.
    QStringView twinWords;
};

// Only languages listed here get the outsider handicap back. An entry has an effect only if
// allHypotheses() sends its script to weighedScores().
constexpr std::array alphabets{
    Alphabet{Language::english, QChar::Script_Latin, u"é", 1.5},
    Alphabet{Language::german, QChar::Script_Latin, u"äöüß"},
    Alphabet{Language::french, QChar::Script_Latin, u"àâæçéèêëîïôœùûüÿ"},
    Alphabet{Language::spanish, QChar::Script_Latin, u"áéíñóúüªº"},
    Alphabet{Language::italian, QChar::Script_Latin, u"àèéìòùªº"},
    Alphabet{Language::portuguese, QChar::Script_Latin, u"àáâãçéêíóôõúªº"},
    Alphabet{Language::danish, QChar::Script_Latin, u"æøåé", 0,
             u"av etter hva noen noe meg deg seg ut opp ble mye litt mellom gjennom inn uten enn blitt"},
    Alphabet{Language::finnish, QChar::Script_Latin, u"äöåšž"},
    Alphabet{Language::indonesian, QChar::Script_Latin, u"é", 0,
             u"kerana sahaja iaitu bahawa mahu wang tiada sila cuba ialah semula berbeza hendak selepas"},
    Alphabet{Language::malay, QChar::Script_Latin, u"é", 0,
             u"karena saja yaitu bahwa mau uang bisa silakan coba apakah berbeda setelah sudah butuh"},
    Alphabet{Language::norwegianBokmal, QChar::Script_Latin, u"æøåéôò", 0,
             u"af efter hvad nogen nogle noget mig dig sig ud op blev nu lidt mellem gennem ind uden bliver"},
    Alphabet{Language::dutch, QChar::Script_Latin, u"éèëïöüóĳ"},
    Alphabet{Language::polish, QChar::Script_Latin, u"ąćęłńóśźż"},
    Alphabet{Language::swedish, QChar::Script_Latin, u"åäöé"},
    Alphabet{Language::turkish, QChar::Script_Latin, u"âçğıîöşûü"},
    Alphabet{Language::vietnamese, QChar::Script_Latin,
             u"àảãáạăằẳẵắặâầẩẫấậđèẻẽéẹêềểễếệìỉĩíịòỏõóọôồổỗốộơờởỡớợùủũúụưừửữứựỳỷỹýỵ"},
    Alphabet{Language::russian, QChar::Script_Cyrillic, u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", 2},
    Alphabet{Language::ukrainian, QChar::Script_Cyrillic, u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя"},
    Alphabet{Language::arabic, QChar::Script_Arabic},
    Alphabet{Language::hindi, QChar::Script_Devanagari},
};

/// Each letter beyond ASCII, once.
QString distinctiveLetters(const QString& words)
{
    // A letter counts once however often it occurs, so one repeated foreign name does not outweigh
    // the rest. The alphabets hold lower case only, so the words must come in lower case.
    QString letters;
    for (const QChar unit : words) {
        if (unit.unicode() >= 0x80 && !letters.contains(unit))
            letters += unit;
    }
    return letters;
}

int countForeign(const Alphabet& alphabet, const QString& letters, const QSet<QStringView>& words)
{
    int count = 0;
    // An empty alphabet, as for Arabic and Hindi, makes no letter foreign.
    for (const QChar letter : letters)
        count += !alphabet.letters.isEmpty() && !alphabet.letters.contains(letter);
    // The words are a set, so a twin word also counts once. In "hvad er nyt på", "hvad" counts
    // against Norwegian, while Danish has nothing foreign.
    for (const QStringView word : alphabet.twinWords.tokenize(u' ', Qt::SkipEmptyParts))
        count += words.contains(word);
    return count;
}

QList<Score> weighedScores(const ScriptSample& sample)
{
    QList<Score> scores = NGramScores::score(sample);
    // All languages start as outsiders; the loop over the alphabets gives the selectable ones
    // their points back.
    for (Score& score : scores)
        score.points -= outsiderHandicap;

    const QString letters = distinctiveLetters(sample.words);
    const QList<QStringView> wordList = QStringView(sample.words).split(u' ');
    const QSet<QStringView> words(wordList.begin(), wordList.end());
    for (const Alphabet& alphabet : alphabets) {
        if (alphabet.script != sample.script)
            continue;
        const LanguageCode code = codeOf(alphabet.language);
        const auto found = std::ranges::find(scores, code, &Score::language);
        // A language that the n-grams did not score enters at -10 and so comes out at 0 before
        // head start and penalties. Adding to the list may move its elements, so the reference is
        // taken anew in each round.
        Score& score = found != scores.end() ? *found : scores.emplace_back(Score{code, -outsiderHandicap});
        // An "ü" in the text gives English 10 + 1.5 - 12 = -0.5 and German 10, so German gains
        // 10.5 points. At a temperature of 3.5 that is a factor of e³, about 20.
        score.points +=
            outsiderHandicap + alphabet.headStart - foreignPenalty * countForeign(alphabet, letters, words);
    }
    return scores;
}

// An empty list passes through, as nothing is divided. Any other needs a sum above zero, which the
// floor in softmax() ensures for its results.
void normalize(QList<LanguageHypothesis>& hypotheses)
{
    double sum = 0;
    for (const LanguageHypothesis& hypothesis : hypotheses)
        sum += hypothesis.probability;
    for (LanguageHypothesis& hypothesis : hypotheses)
        hypothesis.probability /= sum;
}

QList<LanguageHypothesis> softmax(const QList<Score>& scores)
{
    // Far enough from zero that a constrained pass can still divide by what is left.
    constexpr double leastExponent = -700;
    // The list must not be empty, which holds because each script that is weighed has an alphabet.
    // Measuring from the best keeps exp() from overflowing: the best gets 1, and one that is 3.5
    // points behind gets 0.37, which makes 0.73 and 0.27 of the two.
    const double best = std::ranges::max(scores, {}, &Score::points).points;
    QList<LanguageHypothesis> hypotheses;
    for (const Score& score : scores)
        hypotheses.append(
            {score.language, std::exp(std::max((score.points - best) / temperature, leastExponent))});
    normalize(hypotheses);
    return hypotheses;
}

QList<LanguageHypothesis> allHypotheses(const ScriptSample& sample)
{
    switch (sample.script) {
    case QChar::Script_Unknown:
        return {};
    // From here to Hebrew, each script is taken for a single language, so nothing is scored.
    case QChar::Script_Hiragana:
        return {{codeOf(Language::japanese), 1}};
    case QChar::Script_Hangul:
        return {{codeOf(Language::korean), 1}};
    case QChar::Script_Thai:
        return {{codeOf(Language::thai), 1}};
    case QChar::Script_Hebrew:
        return {{codeOf(Language::hebrew), 1}};
    case QChar::Script_Latin:
    case QChar::Script_Cyrillic:
    case QChar::Script_Arabic:
    case QChar::Script_Devanagari:
        return softmax(weighedScores(sample));
    // Scripts without an alphabet, such as Han, take the verdict of NGramScores as it stands.
    default:
        return NGramScores::verdict(sample);
    }
}

} // namespace

QList<LanguageHypothesis> LanguageRecognizer::hypotheses(const QString& text, int maximum,
                                                         const QList<LanguageCode>& constraints)
{
    QList<LanguageHypothesis> ranked = allHypotheses(ScriptSample::of(text));
    if (!constraints.isEmpty()) {
        // Done before the cut to `maximum`, which could otherwise drop the allowed languages in
        // favour of others.
        ranked.removeIf(
            [&](const LanguageHypothesis& entry) { return !constraints.contains(entry.language); });
        // Of 0.6, 0.3 and 0.1, losing the first leaves 0.75 and 0.25.
        normalize(ranked);
    }
    // The order of equal probabilities is not defined, as this sort is not stable.
    std::ranges::sort(ranked, std::greater(), &LanguageHypothesis::probability);
    return ranked.mid(0, maximum);
}

std::optional<LanguageCode> LanguageRecognizer::dominantLanguage(const QString& text)
{
    const auto best = hypotheses(text, 1);
    // The best guess counts however weak it is. There is none if the script is unknown.
    return best.isEmpty() ? std::nullopt : std::optional(best.first().language);
}

} // namespace quillory
