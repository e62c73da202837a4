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
    const std::u32string scalars =
        unicode::scalars(text.left(longestSample).normalized(QString::NormalizationForm_C));
    const QChar::Script dominant = dominantScript(scalars);

    std::u32string words;
    words.reserve(scalars.size() + 1);
    const auto endWord = [&words] {
        if (!words.empty() && words.back() != U' ')
            words += U' ';
    };
    for (const char32_t scalar : scalars) {
        const QChar::Script script = QChar::script(scalar);
        if (script == dominant && (QChar::isLetter(scalar) || QChar::isMark(scalar)))
            words += QChar::toLower(scalar);
        else if (script != QChar::Script_Inherited) // A stress mark does not split a word.
            endWord();
    }
    endWord();
    return {dominant, QString::fromStdU32String(words)};
}

} // namespace quillory
