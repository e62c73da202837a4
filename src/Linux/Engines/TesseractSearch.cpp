#include "Linux/Engines/TesseractSearch.h"

#include "Linux/Engines/TesseractPage.h"
#include "Platform/Language/LanguageRecognizer.h"
#include "Support/Worker.h"
#include "System/OCR/OCRError.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace quillory {

namespace {

using Language = TesseractLanguage;
using Script = TesseractLanguage::Script;

// Confidences of a reading. The right model reaches about 0.96 and a related one 0.9; a script that the model
// does not know stays under 0.55.
constexpr double unreadable = 0.6;
constexpr double good = 0.9;
constexpr double excellent = 0.95;
/// A model that lacks a letter is sure of its nearest neighbour, so the language's own gets this lead.
constexpr double leadOfOwnModel = 0.02;
/// The probability from which the language recogniser is believed.
constexpr double certain = 0.99;
constexpr double clearlyMore = 1.08;

Task<TesseractReading> read(TesseractPage page, QStringList models, std::stop_token stop)
{
    const QByteArray table =
        co_await runTesseract({"-", "-", "-l", models.join('+'), "--oem", "1", "--psm", "6", "-c",
                               "tessedit_create_tsv=1", "-c", "tessedit_do_invert=0"},
                              page.file, stop);
    co_return TesseractReading::parse(table, page.content);
}

/// Letters of the other alphabet are mostly accents that the first models misread.
QString inMainAlphabet(QString text)
{
    static const QRegularExpression latin(R"(\p{Latin})");
    static const QRegularExpression cyrillic(R"(\p{Cyrillic})");
    return text.remove(text.count(latin) > text.count(cyrillic) ? cyrillic : latin);
}

double legibleLength(const TesseractReading& reading)
{
    double length = 0;
    for (const RecognizedTextLine& line : reading.lines)
        length += line.confidence >= unreadable ? double(line.text.size()) : 0;
    return length;
}

class ModelSearch {
public:
    ModelSearch(QList<Language> installed, std::stop_token stop)
        : m_installed(std::move(installed))
        , m_stop(std::move(stop))
    {}

    Task<TesseractReading> run(QList<TesseractPage> pages, QStringList firstModels)
    {
        m_tried = firstModels;
        co_await choosePage(pages, firstModels);
        if (m_best.confidence() < unreadable) {
            co_await tryAll(untried(Script::ideographic) + untried(Script::cyrillic));
            // The ideographic models know Latin letters too, but not their accents.
            if (m_best.confidence() >= (m_best.hasIdeographs() ? unreadable : excellent))
                co_return m_best;
        }
        co_await tryLikelyLanguages();
        if (m_best.confidence() < good)
            co_await tryAll(untried(Script::latin) + untried(Script::cyrillic) +
                            untried(Script::ideographic));
        // Tesseract finds letters in any picture.
        co_return m_best.confidence() >= unreadable ? m_best : TesseractReading();
    }

private:
    /// The plain page, unless clearly more can be read on the other.
    Task<> choosePage(QList<TesseractPage> pages, QStringList models)
    {
        std::vector<Task<TesseractReading>> runs;
        for (const TesseractPage& page : std::as_const(pages))
            runs.push_back(read(page, models, m_stop));
        for (qsizetype index = 0; index < pages.size(); ++index) {
            const TesseractReading reading = co_await runs[index];
            if (m_best.lines.isEmpty() || legibleLength(reading) > clearlyMore * legibleLength(m_best)) {
                m_page = pages[index];
                m_best = reading;
            }
        }
    }

    /// The language that the text looks like and then, unless that settles it, the others of its script.
    Task<> tryLikelyLanguages()
    {
        QList<LanguageCode> candidates;
        for (const Language& language : std::as_const(m_installed)) {
            if (language.script != Script::ideographic)
                candidates.append({language.code});
        }
        const LanguageHypothesis guess =
            LanguageRecognizer::hypotheses(inMainAlphabet(m_best.text()), 1, candidates).value(0);
        const auto language = std::ranges::find(m_installed, guess.language.rawValue, &Language::code);
        if (language == m_installed.end())
            co_return;
        if (!m_tried.contains(language->model))
            co_await tryAll({modelsFor(*language)}, leadOfOwnModel);
        if (guess.probability < certain && m_best.confidence() < excellent)
            co_await tryAll(untried(language->script));
    }

    /// Reads with each set of models side by side, and keeps the most confident reading.
    Task<> tryAll(QList<QStringList> modelSets, double lead = 0)
    {
        std::vector<Task<TesseractReading>> runs;
        for (const QStringList& models : std::as_const(modelSets)) {
            m_tried += models;
            runs.push_back(read(m_page, models, m_stop));
        }
        for (Task<TesseractReading>& run : runs) {
            try {
                const TesseractReading reading = co_await run;
                if (reading.confidence() + lead > m_best.confidence())
                    m_best = reading;
            } catch (const OCRError&) {
                // One broken model need not spoil what the others read.
            }
        }
    }

    QStringList modelsFor(const Language& language) const
    {
        // Cyrillic text is full of Latin names.
        if (language.script == Script::cyrillic && m_tried.contains("eng"))
            return {language.model, "eng"};
        return {language.model};
    }

    QList<QStringList> untried(Script script) const
    {
        QList<QStringList> modelSets;
        for (const Language& language : m_installed) {
            if (language.script != script)
                continue;
            if (!m_tried.contains(language.model))
                modelSets.append(modelsFor(language));
            if (language.scriptModel && !m_tried.contains(language.scriptModel))
                modelSets.append({language.scriptModel});
        }
        return modelSets;
    }

    TesseractPage m_page;
    QList<Language> m_installed;
    std::stop_token m_stop;
    QStringList m_tried;
    TesseractReading m_best;
};

} // namespace

Task<TesseractReading> findBestReading(QImage image, QStringList firstModels,
                                       QList<TesseractLanguage> installed, std::stop_token stop)
{
    const QList<TesseractPage> pages =
        co_await runOnWorker([image] { return TesseractPage::candidates(image); }, stop);
    if (pages.isEmpty())
        co_return {};
    ModelSearch search(installed, stop);
    co_return co_await search.run(pages, firstModels);
}

} // namespace quillory
