#pragma once

#include "Linux/Engines/TesseractReading.h"
#include "System/OCR/TextRecognizing.h"

#include <optional>

namespace quillory {

/// Text recognition by the `tesseract` command, which gets the image through a pipe.
///
/// All models at once are slow and read Chinese and Japanese badly. So it reads with the first two languages,
/// and with others only when that reading looks foreign or doubtful.
class TesseractRecognizer final : public TextRecognizing {
public:
    Task<QStringList> supportedLanguages(std::stop_token stop) override;
    Task<QList<RecognizedTextLine>> recognize(QImage image, QStringList languages, std::stop_token stop) override;

private:
    struct Recognition {
        qint64 imageKey = 0;
        QStringList firstModels;
        TesseractReading reading;
    };

    Task<QStringList> installedModels(std::stop_token stop);

    /// Asking the command costs as much as a fifth of a reading, so it is asked once where they are.
    std::optional<QString> m_modelFolder;
    /// A retry that would only repeat this is answered from it.
    Recognition m_last;
};

} // namespace quillory
