#include "Platform/Language/NGramScores.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

// CLD2's headers rely on those above.
#include <cld2/internal/cldutil.h>
#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>

// The public call gives no scores, and is wrong about a third of single words. The library exports what it
// takes to add them up here, but its headers leave these out.
namespace CLD2 {
extern const CLD2TableSummary kQuad_obj, kQuad_obj2, kDeltaOcta_obj, kDistinctOcta_obj;
void LinearizeAll(ScoringContext* context, bool isCJK, ScoringHitBuffer* hits);
} // namespace CLD2

namespace quillory::NGramScores {

namespace {

/// Keeps a guess below the confidence that anything is accepted at, except as a single word.
constexpr double unreliableShare = 0.55;

/// Nothing for what is not a real language: "unknown", a bare script, Pig Latin.
std::optional<LanguageCode> codeOf(CLD2::Language language)
{
    switch (language) {
    case CLD2::CHINESE:
        return LanguageCode{"zh-Hans"};
    case CLD2::HEBREW:
        return LanguageCode{"he"};
    case CLD2::JAVANESE:
        return LanguageCode{"jv"};
    case CLD2::NORWEGIAN:
        return LanguageCode{"nb"};
    case CLD2::TG_UNKNOWN_LANGUAGE:
    case CLD2::UNKNOWN_LANGUAGE:
        return std::nullopt;
    default:
        if (language >= CLD2::X_BORK_BORK_BORK)
            return std::nullopt;
        return LanguageCode{CLD2::LanguageCode(language)};
    }
}

CLD2::ULScript libraryScript(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Cyrillic:
        return CLD2::ULScript_Cyrillic;
    case QChar::Script_Arabic:
        return CLD2::ULScript_Arabic;
    case QChar::Script_Devanagari:
        return CLD2::ULScript_Devanagari;
    default:
        return CLD2::ULScript_Latin;
    }
}

/// By the number that the library gives each language within a script.
using Totals = std::array<int, 256>;

Totals addUpHits(const QString& words, CLD2::ULScript script)
{
    // The scanners want a space before the first word, and read a little past the last.
    QByteArray text = ' ' + words.toUtf8();
    const int end = int(text.size());
    text.append(16, ' ');

    const CLD2::ScoringTables tables{.quadgram_obj = &CLD2::kQuad_obj,
                                     .quadgram_obj2 = &CLD2::kQuad_obj2,
                                     .deltaocta_obj = &CLD2::kDeltaOcta_obj,
                                     .distinctocta_obj = &CLD2::kDistinctOcta_obj};
    CLD2::ScoringContext context{.ulscript = script, .scoringtables = &tables};
    const auto hits = std::make_unique<CLD2::ScoringHitBuffer>();

    Totals totals{};
    for (int start = 1; start < end;) {
        hits->init();
        hits->ulscript = script;
        hits->lowest_offset = start;
        const int next = CLD2::GetQuadHits(text.constData(), start, end, &context, hits.get());
        CLD2::GetOctaHits(text.constData(), start, next, &context, hits.get());
        CLD2::LinearizeAll(&context, false, hits.get());
        for (int index = 0; index < hits->next_linear; ++index) {
            // A hit names up to three languages in its upper bytes.
            const CLD2::uint32 hit = hits->linear[index].langprob;
            for (const int shift : {8, 16, 24}) {
                if (const auto number = CLD2::uint8(hit >> shift))
                    totals.at(number) += CLD2::GetLangScore(hit, number);
            }
        }
        start = next;
    }
    return totals;
}

} // namespace

QList<Score> score(const ScriptSample& sample)
{
    const CLD2::ULScript script = libraryScript(sample.script);
    const Totals totals = addUpHits(sample.words, script);

    QList<Score> scores;
    for (std::size_t number = 0; number < totals.size(); ++number) {
        if (totals[number] == 0)
            continue;
        if (const auto language = codeOf(CLD2::FromPerScriptNumber(script, CLD2::uint8(number))))
            scores.append({*language, double(totals[number])});
    }
    return scores;
}

QList<LanguageHypothesis> verdict(const ScriptSample& sample)
{
    const QByteArray text = sample.words.toUtf8();
    const CLD2::CLDHints noHints{nullptr, nullptr, CLD2::UNKNOWN_ENCODING, CLD2::UNKNOWN_LANGUAGE};
    std::array<CLD2::Language, 3> languages{};
    std::array<int, 3> percents{};
    std::array<double, 3> normalizedScores{};
    int textBytes = 0;
    bool isReliable = false;
    CLD2::ExtDetectLanguageSummary(text.constData(), int(text.size()), true, &noHints,
                                   CLD2::kCLDFlagBestEffort, languages.data(), percents.data(),
                                   normalizedScores.data(), nullptr, &textBytes, &isReliable);

    QList<LanguageHypothesis> hypotheses;
    for (std::size_t rank = 0; rank < languages.size(); ++rank) {
        if (const auto language = codeOf(languages[rank]); language && percents[rank] > 0)
            hypotheses.append({*language, percents[rank] / 100.0 * (isReliable ? 1 : unreliableShare)});
    }
    return hypotheses;
}

} // namespace quillory::NGramScores
