#pragma once

#include "Linux/Engines/TesseractCommand.h"
#include "System/OCR/TextRecognizing.h"

#include <optional>

namespace quillory {

/// Text recognition by the `tesseract` command, which gets the image through a pipe.
class TesseractRecognizer final : public TextRecognizing {
public:
    Task<QStringList> supportedLanguages(std::stop_token stop) override;
    Task<QList<RecognizedTextLine>> recognize(QImage image, QStringList languages,
                                              std::stop_token stop) override;

private:
    struct Recognition {
        qint64 imageKey = 0;
        QStringList firstModels;
        QList<RecognizedTextLine> lines;
    };

    Task<QList<TesseractLanguage>> installedLanguages(std::stop_token stop);

    /// The command is asked for it only once, as starting it is slow.
    std::optional<QString> m_modelFolder;
    /// A retry that would only repeat this is answered from it.
    Recognition m_last;
};

} // namespace quillory
