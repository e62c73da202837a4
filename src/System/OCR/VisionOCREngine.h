#pragma once

#include "System/OCR/OCRService.h"
#include "System/OCR/SpellChecking.h"
#include "System/OCR/TextRecognizing.h"

#include <functional>
#include <memory>

namespace quillory {

class VisionOCREngine final : public OCRService {
public:
    /// Each recognition gets a spell checker of its own, so that no dictionary stays in memory.
    using MakeSpellChecker = std::function<std::shared_ptr<SpellChecking>()>;

    VisionOCREngine(TextRecognizing& recognizer, MakeSpellChecker makeSpellChecker,
                    QStringList preferredLanguages = {});

    Task<OCRResult> recognizeText(QImage image, std::stop_token stop) override;

private:
    Task<QList<RecognizedTextLine>> performVisionRequest(QImage image, QStringList languages,
                                                         std::stop_token stop);

    TextRecognizing& m_recognizer;
    MakeSpellChecker m_makeSpellChecker;
    QStringList m_customLanguages;
};

} // namespace quillory
