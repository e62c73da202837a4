/*
 * Recognises text with those languages of a fixed table whose Tesseract models are installed. Both
 * public methods begin with `installedLanguages`, which learns the model folder once but looks for
 * the model files on each call. `recognize` then turns the wanted languages into one or two first
 * models, leaves the search to `findBestReading`, and keeps the result in `m_last` for an
 * identical request.
 */
#include "Linux/Engines/TesseractRecognizer.h"

#include "Linux/Engines/TesseractSearch.h"
#include "System/OCR/OCRError.h"

#include <QFileInfo>

namespace quillory {

namespace {

using enum TesseractLanguage::Script;

// The order counts: languages are offered in it, and the first installed one is the fallback of
// `firstModelsOf`.
constexpr TesseractLanguage knownLanguages[] = {
    {"en-US", "en", "eng", latin},
    {"ru-RU", "ru", "rus", cyrillic},
    {"de-DE", "de", "deu", latin},
    {"fr-FR", "fr", "fra", latin},
    {"es-ES", "es", "spa", latin},
    {"it-IT", "it", "ita", latin},
    {"pt-BR", "pt", "por", latin},
    {"uk-UA", "uk", "ukr", cyrillic},
    {"zh-Hans", "zh-Hans", "chi_sim", ideographic, "HanS"},
    {"ja", "ja", "jpn", ideographic, "Japanese"},
};

// Keeps the caller's order and at most two models: "ru-RU", "en-US", "de-DE" give "rus" and "eng"
// if all are installed. Identifiers without an installed model are skipped. `installed` must not
// be empty, since its first entry serves when nothing matches; `recognize` checks that beforehand.
QStringList firstModelsOf(const QStringList& identifiers, const QList<TesseractLanguage>& installed)
{
    QStringList models;
    for (const QString& identifier : identifiers) {
        for (const TesseractLanguage& language : installed) {
            if (identifier == language.identifier)
                models.append(language.model);
        }
    }
    return models.isEmpty() ? QStringList{installed.first().model} : models.mid(0, 2);
}

} // namespace

Task<QStringList> TesseractRecognizer::supportedLanguages(std::stop_token stop)
{
    const QList<TesseractLanguage> installed = co_await installedLanguages(stop);
    QStringList identifiers;
    for (const TesseractLanguage& language : installed)
        identifiers.append(language.identifier);
    co_return identifiers;
}

Task<QList<RecognizedTextLine>> TesseractRecognizer::recognize(QImage image, QStringList languages,
                                                               std::stop_token stop)
{
    const QList<TesseractLanguage> installed = co_await installedLanguages(stop);
    if (installed.isEmpty())
        throw OCRError::recognitionFailed("Tesseract has no language model");

    const QStringList firstModels = firstModelsOf(languages, installed);
    // The models belong to the key, so the same image is read again when other languages lead to
    // other first models. If the search throws, `m_last` keeps the earlier result.
    if (image.cacheKey() != m_last.imageKey || firstModels != m_last.firstModels) {
        const TesseractReading reading = co_await findBestReading(image, firstModels, installed, stop);
        m_last = {image.cacheKey(), firstModels, reading.lines};
    }
    co_return QList(m_last.lines);
}

Task<QList<TesseractLanguage>> TesseractRecognizer::installedLanguages(std::stop_token stop)
{
    if (!m_modelFolder) {
        // List of available languages in "/usr/share/tesseract-ocr/5/tessdata/" (11):
        const QByteArray list = co_await runTesseract({"--list-langs"}, {}, stop);
        // Takes what stands between the first two quotation marks. If the command throws, the
        // folder stays unset and the next call asks again.
        m_modelFolder = QString::fromUtf8(list).section('"', 1, 1);
    }
    const auto isInstalled = [this](const char* model) {
        return QFileInfo::exists(*m_modelFolder + '/' + model + ".traineddata");
    };
    QList<TesseractLanguage> installed;
    // A copy, so that a script model without a file can be cleared for this call; the search skips
    // null ones. The language itself counts as installed only by its own model.
    for (TesseractLanguage language : knownLanguages) {
        if (language.scriptModel && !isInstalled(language.scriptModel))
            language.scriptModel = nullptr;
        if (isInstalled(language.model))
            installed.append(language);
    }
    co_return installed;
}

} // namespace quillory
