/*
 * Runs text recognition in up to two passes and turns the lines into one result. The first pass
 * uses the preferred languages; if it finds nothing, or just a few words with low confidence, a
 * second one tries English and Russian. The surviving lines are trimmed, put into reading order on
 * a worker, and averaged for the overall confidence. Cancellation is checked between the stages.
 */
#include "System/OCR/VisionOCREngine.h"

#include "Support/Unicode.h"
#include "Support/Worker.h"
#include "System/OCR/OCRTextNormalizer.h"

#include <algorithm>

namespace quillory {

namespace {

constexpr int mostWordsToRetry = 3;
constexpr float confidenceToRetryBelow = 0.85F;

QList<RecognizedTextLine> extractLines(QList<RecognizedTextLine> observations)
{
    for (RecognizedTextLine& line : observations)
        line.text = unicode::trimmedOfSpaces(line.text);
    observations.removeIf([](const RecognizedTextLine& line) { return line.text.isEmpty(); });
    return observations;
}

// A single weak line is enough: two words with confidences 0.95 and 0.80 are tried again, while
// four words are kept however doubtful they are.
bool isShortAndDoubtful(const QList<RecognizedTextLine>& lines)
{
    qsizetype wordCount = 0;
    float lowestConfidence = 1;
    for (const RecognizedTextLine& line : lines) {
        wordCount += line.text.simplified().split(' ', Qt::SkipEmptyParts).size();
        lowestConfidence = std::min(lowestConfidence, line.confidence);
    }
    return wordCount <= mostWordsToRetry && lowestConfidence < confidenceToRetryBelow;
}

// Keeps the order of `languages`, which matters because the recogniser expects the likeliest
// first.
QStringList among(QStringList languages, const QStringList& supported)
{
    languages.removeIf([&supported](const QString& language) { return !supported.contains(language); });
    return languages;
}

} // namespace

VisionOCREngine::VisionOCREngine(TextRecognizing& recognizer, MakeSpellChecker makeSpellChecker,
                                 QStringList preferredLanguages)
    : m_recognizer(recognizer)
    , m_makeSpellChecker(std::move(makeSpellChecker))
    , m_customLanguages(std::move(preferredLanguages))
{}

Task<OCRResult> VisionOCREngine::recognizeText(QImage image, std::stop_token stop)
{
    throwIfCancelled(stop);
    QList<RecognizedTextLine> observations = co_await performVisionRequest(image, m_customLanguages, stop);
    if (observations.isEmpty() || isShortAndDoubtful(extractLines(observations))) {
        try {
            const QList<RecognizedTextLine> retried =
                co_await performVisionRequest(image, {"en-US", "ru-RU"}, stop);
            // The second pass replaces the first whenever it finds something; their confidences
            // are not compared.
            if (!retried.isEmpty())
                observations = retried;
        } catch (const OCRError&) {
            // The first pass stands.
        }
    }
    throwIfCancelled(stop);

    OCRResult result{.lines = extractLines(observations)};
    // The worker gets its own copy of the lines and shares ownership of the spell checker, so
    // neither depends on this coroutine's locals. The checker is made before the work is handed
    // over.
    result.text = co_await runOnWorker(
        [lines = result.lines, spelling = m_makeSpellChecker()] {
            return OCRTextNormalizer::normalize(lines, *spelling);
        },
        stop);
    if (result.text.isEmpty())
        throw OCRError::noTextFound();
    for (const RecognizedTextLine& line : std::as_const(result.lines))
        result.confidence += line.confidence;
    // There is at least one line to divide by, as normalize() returns empty text for an empty list
    // and that has thrown above.
    result.confidence /= float(result.lines.size());
    co_return result;
}

Task<QList<RecognizedTextLine>> VisionOCREngine::performVisionRequest(QImage image, QStringList languages,
                                                                      std::stop_token stop)
{
    QStringList supported;
    try {
        supported = co_await m_recognizer.supportedLanguages(stop);
    } catch (const OCRError&) {
        // The languages are left to the recogniser.
    }
    // A failed query is swallowed above, so a stop requested meanwhile is looked for before the
    // costlier recognition begins.
    throwIfCancelled(stop);

    QStringList chosen = among(languages, supported);
    // Reached when no language was asked for or none of them is supported. If the query failed,
    // `supported` is empty, and so is this second choice.
    if (chosen.isEmpty()) {
        chosen =
            among({"en-US", "ru-RU", "de-DE", "fr-FR", "es-ES", "it-IT", "pt-BR", "uk-UA", "zh-Hans", "ja"},
                  supported);
    }
    co_return co_await m_recognizer.recognize(image, chosen, stop);
}

} // namespace quillory
