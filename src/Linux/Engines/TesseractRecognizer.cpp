#include "Linux/Engines/TesseractRecognizer.h"

#include "Linux/Desktop/ChildProcess.h"
#include "Linux/Engines/TesseractPage.h"
#include "Platform/Language/LanguageRecognizer.h"
#include "Support/Worker.h"
#include "System/OCR/OCRError.h"

#include <QFileInfo>
#include <vector>

namespace quillory {

namespace {

enum class Script { latin, cyrillic, ideographic };

struct Language {
    const char* identifier;
    /// As the language recogniser names it.
    const char* code;
    const char* model;
    Script script;
};

constexpr Language knownLanguages[] = {
    {"en-US", "en", "eng", Script::latin},
    {"ru-RU", "ru", "rus", Script::cyrillic},
    {"de-DE", "de", "deu", Script::latin},
    {"fr-FR", "fr", "fra", Script::latin},
    {"es-ES", "es", "spa", Script::latin},
    {"it-IT", "it", "ita", Script::latin},
    {"pt-BR", "pt", "por", Script::latin},
    {"uk-UA", "uk", "ukr", Script::cyrillic},
    {"zh-Hans", "zh-Hans", "chi_sim", Script::ideographic},
    {"ja", "ja", "jpn", Script::ideographic},
};

// Confidences of a reading. The right model reaches about 0.96 and a related one 0.9; a script that the model
// does not know stays under 0.55.
constexpr double unreadable = 0.6;
constexpr double good = 0.9;
constexpr double excellent = 0.945;
/// A model that lacks a letter is sure of its nearest neighbour, so the language's own gets this lead.
constexpr double leadOfOwnModel = 0.02;
/// The probability from which the language recogniser is believed.
constexpr double certain = 0.9;

Task<QByteArray> runTesseract(QStringList arguments, QByteArray input, std::stop_token stop)
{
    // Its threads cost more than they gain on so little text.
    const ChildProcess engine{"tesseract", arguments, input, {{"OMP_THREAD_LIMIT", "1"}}};
    ChildProcess::Result result = co_await engine.run(stop);
    if (!result.succeeded())
        throw OCRError::recognitionFailed(QString::fromUtf8(result.errors).trimmed());
    co_return result.output;
}

Task<TesseractReading> read(TesseractPage page, QStringList models, std::stop_token stop)
{
    const QByteArray table = co_await runTesseract({"-", "-", "-l", models.join('+'), "--oem", "1", "--psm", "6", "-c", "tessedit_create_tsv=1", "-c", "tessedit_do_invert=0"}, page.file, stop);
    co_return TesseractReading::parse(table, page.content);
}

/// The search for the models that read one page best.
class ModelSearch {
public:
    ModelSearch(TesseractPage page, QStringList installed, std::stop_token stop)
        : m_page(std::move(page))
        , m_installed(std::move(installed))
        , m_stop(std::move(stop))
    {}

    Task<TesseractReading> run(QStringList firstModels)
    {
        m_tried = firstModels;
        m_best = co_await read(m_page, firstModels, m_stop);
        if (m_best.confidence() < unreadable) {
            const double before = m_best.confidence();
            co_await tryAll(untried({Script::ideographic}));
            if (m_best.confidence() > std::max(before, unreadable))
                co_return m_best;
        }
        if (!co_await settleLanguage()) {
            co_await tryAll(untried({Script::latin, Script::cyrillic, Script::ideographic}));
        }
        co_return m_best;
    }

private:
    /// Reads with the model of the language that the text looks like. Yields whether the search can end.
    Task<bool> settleLanguage()
    {
        QList<LanguageCode> alphabetic;
        for (const Language& language : knownLanguages) {
            if (language.script != Script::ideographic && m_installed.contains(language.model))
                alphabetic.append({language.code});
        }
        const LanguageHypothesis guess = LanguageRecognizer::hypotheses(m_best.text(), 1, alphabetic).value(0);
        const bool isCertain = guess.probability >= certain;
        for (const Language& language : knownLanguages) {
            if (guess.language.rawValue == language.code && !m_tried.contains(language.model))
                co_await tryAll({modelsFor(language)}, leadOfOwnModel);
        }
        co_return m_best.confidence() >= (isCertain ? good : excellent);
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
        if (language.script == Script::cyrillic && m_installed.contains("eng"))
            return {language.model, "eng"};
        return {language.model};
    }

    /// The Latin models make one set; each of the others reads best alone.
    QList<QStringList> untried(const QList<Script>& scripts) const
    {
        QList<QStringList> sets;
        QStringList latin;
        for (const Language& language : knownLanguages) {
            if (!scripts.contains(language.script) || !m_installed.contains(language.model) || m_tried.contains(language.model))
                continue;
            if (language.script == Script::latin)
                latin.append(language.model);
            else
                sets.append(modelsFor(language));
        }
        if (!latin.isEmpty())
            sets.append(latin);
        return sets;
    }

    TesseractPage m_page;
    QStringList m_installed;
    std::stop_token m_stop;
    QStringList m_tried;
    TesseractReading m_best;
};

QStringList firstModelsOf(const QStringList& identifiers, const QStringList& installed)
{
    QStringList models;
    for (const QString& identifier : identifiers) {
        for (const Language& language : knownLanguages) {
            if (identifier == language.identifier && installed.contains(language.model))
                models.append(language.model);
        }
    }
    return (models.isEmpty() ? installed : models).mid(0, 2);
}

} // namespace

Task<QStringList> TesseractRecognizer::supportedLanguages(std::stop_token stop)
{
    const QStringList installed = co_await installedModels(stop);
    QStringList identifiers;
    for (const Language& language : knownLanguages) {
        if (installed.contains(language.model))
            identifiers.append(language.identifier);
    }
    co_return identifiers;
}

Task<QList<RecognizedTextLine>> TesseractRecognizer::recognize(QImage image, QStringList languages, std::stop_token stop)
{
    const QStringList installed = co_await installedModels(stop);
    if (installed.isEmpty())
        throw OCRError::recognitionFailed("Tesseract has no language model");

    Recognition recognition{.imageKey = image.cacheKey(), .firstModels = firstModelsOf(languages, installed)};
    if (recognition.imageKey != m_last.imageKey || recognition.firstModels != m_last.firstModels) {
        const TesseractPage page = co_await runOnWorker([image] { return TesseractPage::from(image); }, stop);
        if (!page.file.isEmpty()) {
            ModelSearch search(page, installed, stop);
            recognition.reading = co_await search.run(recognition.firstModels);
        }
        m_last = recognition;
    }
    co_return QList(m_last.reading.lines);
}

Task<QStringList> TesseractRecognizer::installedModels(std::stop_token stop)
{
    if (!m_modelFolder) {
        // List of available languages in "/usr/share/tesseract-ocr/5/tessdata/" (11):
        const QByteArray list = co_await runTesseract({"--list-langs"}, {}, stop);
        m_modelFolder = QString::fromUtf8(list).section('"', 1, 1);
    }
    QStringList models;
    for (const Language& language : knownLanguages) {
        if (QFileInfo::exists(*m_modelFolder + '/' + language.model + ".traineddata"))
            models.append(language.model);
    }
    co_return models;
}

} // namespace quillory
