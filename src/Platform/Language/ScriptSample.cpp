#include "Platform/Language/ScriptSample.h"

#include "Support/Unicode.h"

#include <algorithm>
#include <array>

namespace quillory {

namespace {

/// More text does not change the answer, and a pasted book should not hold up typing.
constexpr qsizetype longestSample = 10'000;
/// Latin names and terms turn up in every language, so that other letters say more.
constexpr int nonLatinWeight = 3;

QChar::Script dominantScript(const std::u32string& scalars)
{
    std::array<int, QChar::ScriptCount> weights{};
    for (const char32_t scalar : scalars) {
        const QChar::Script script = QChar::script(scalar);
        if (script > QChar::Script_Common && QChar::isLetter(scalar))
            weights.at(script) += script == QChar::Script_Latin ? 1 : nonLatinWeight;
    }
    int& kana = weights[QChar::Script_Hiragana];
    kana += std::exchange(weights[QChar::Script_Katakana], 0);
    if (kana > 0)
        kana += std::exchange(weights[QChar::Script_Han], 0);
    return static_cast<QChar::Script>(std::ranges::max_element(weights) - weights.begin());
}

} // namespace

ScriptSample ScriptSample::of(const QString& text)
{
    const QString composed = text.left(longestSample).normalized(QString::NormalizationForm_C);
    const std::u32string scalars = unicode::scalars(composed);
    const QChar::Script dominant = dominantScript(scalars);

    // Written in place, as converting from UTF-32 or appending to a QString costs more than the rest of the
    // loop. Each scalar gives at most two units, and the last word one more for its space.
    QString words(2 * std::ssize(scalars) + 1, Qt::Uninitialized);
    QChar* const begin = words.data();
    QChar* end = begin;
    const auto endWord = [&] {
        if (end != begin && end[-1] != u' ')
            *end++ = u' ';
    };
    for (const char32_t scalar : scalars) {
        const QChar::Script script = QChar::script(scalar);
        if (script == dominant && (QChar::isLetter(scalar) || QChar::isMark(scalar))) {
            const auto units = QChar::fromUcs4(QChar::toLower(scalar));
            end = std::ranges::copy(units, end).out;
        } else if (script != QChar::Script_Inherited) // A stress mark does not split a word.
            endWord();
    }
    endWord();
    words.truncate(end - begin);
    return {dominant, words};
}

} // namespace quillory
