/*
 * Picks a text's language from the recognizer's ranked hypotheses, or none if they are too close.
 * assess() gets the two best, lets choose() decide and reports their percentages. choose() first
 * looks for a clear winner, then gives single words a second chance with lower thresholds or the
 * user's preferred languages. The helpers rely on lists sorted with the best hypothesis first.
 */
#include "Translation/NLLanguageDetector.h"

#include "Model/TranslationLanguage.h"
#include "Support/Unicode.h"
#include "Translation/SingleWordDetector.h"

#include <algorithm>

namespace quillory {

namespace {

constexpr double confident = 0.6;
constexpr double confidentForWord = 0.5;
constexpr double plausibleIfPreferred = 0.4;
constexpr double leastMargin = 0.2;
constexpr int lettersOfLongerText = 4;

double runnerUpProbability(const QList<LanguageHypothesis>& ranked)
{
    // With a single hypothesis the runner-up counts as 0, so the margin is the whole top
    // probability.
    return ranked.size() > 1 ? ranked[1].probability : 0;
}

// The best hypothesis must reach the threshold and also lead clearly. At 0.6, a ranking of 0.7 and
// 0.2 wins, but 0.62 and 0.45 does not, as the lead is only 0.17.
DetectedLanguageResult clearWinner(const QList<LanguageHypothesis>& ranked, double threshold)
{
    if (ranked.isEmpty())
        return std::nullopt;
    const double top = ranked.first().probability;
    if (top >= threshold && top - runnerUpProbability(ranked) >= leastMargin)
        return ranked.first().language;
    return std::nullopt;
}

QList<LanguageHypothesis> among(QList<LanguageHypothesis> ranked, const QList<LanguageCode>& languages)
{
    ranked.removeIf([&](const LanguageHypothesis& entry) { return !languages.contains(entry.language); });
    return ranked;
}

DetectedLanguageResult onlyPlausible(QList<LanguageHypothesis> ranked)
{
    ranked.removeIf([](const LanguageHypothesis& entry) { return entry.probability < plausibleIfPreferred; });
    return ranked.size() == 1 ? DetectedLanguageResult(ranked.first().language) : std::nullopt;
}

} // namespace

LanguageDetecting::Assessment NLLanguageDetector::assess(const QString& text,
                                                         const QList<LanguageCode>& preferredLanguages) const
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QList<LanguageHypothesis> ranked = m_recognizer(trimmed, 2, {});
    if (ranked.isEmpty())
        return {};

    DetectedLanguageResult result = choose(trimmed, ranked, preferredLanguages);
    // Both codes are reported as simplified Chinese. This follows choose(), which compares the
    // codes as the recognizer gave them.
    if (result && (result->rawValue == "zh" || result->rawValue == "zh-Hant"))
        result = codeOf(TranslationLanguage::simplifiedChinese);
    // The percentages are cut, not rounded, so 0.876 gives 87. They describe the first ranking
    // even if choose() asked again.
    return {result, int(ranked.first().probability * 100), int(runnerUpProbability(ranked) * 100)};
}

DetectedLanguageResult NLLanguageDetector::choose(const QString& text,
                                                  const QList<LanguageHypothesis>& ranked,
                                                  const QList<LanguageCode>& preferred) const
{
    DetectedLanguageResult top = clearWinner(ranked, confident);
    // What follows for a single word only lowers the thresholds, or asks again for a winner that cannot be
    // selected. A clear winner that can be selected stands without splitting the text into words, which
    // takes a dictionary in scripts written without spaces.
    const bool isSelectable = top && fromRawValue<TranslationLanguage>(top->rawValue);
    if (isSelectable || !SingleWordDetector::isSingleWord(text, ranked.first().language))
        return top;

    // The vowel signs of Hindi and Thai are marks, and count as letters.
    const auto letters = std::ranges::count_if(unicode::scalars(text), [](char32_t scalar) {
        return QChar::isLetter(scalar) || QChar::isMark(scalar);
    });
    if (letters >= lettersOfLongerText) {
        // A ranking of 0.55 and 0.3 wins here. With 0.48 and 0.42 nothing leads clearly, but the
        // first is taken if it is preferred and the second is not.
        const DetectedLanguageResult likely = clearWinner(ranked, confidentForWord);
        return likely ? likely : onlyPlausible(among(ranked, preferred));
    }

    // One letter is too little even for a choice between the preferred languages.
    if (letters < 2 || preferred.isEmpty())
        return top;
    // The answer is filtered as well, so only a preferred language can win; otherwise the first
    // result stands.
    const DetectedLanguageResult constrained =
        clearWinner(among(m_recognizer(text, 2, preferred), preferred), confident);
    return constrained ? constrained : top;
}

} // namespace quillory
