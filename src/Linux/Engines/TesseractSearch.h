#pragma once

#include "Linux/Engines/TesseractCommand.h"
#include "Linux/Engines/TesseractReading.h"

#include <QImage>

namespace quillory {

/// All models at once are slow, and read Chinese and Japanese badly. So this reads with `firstModels`, and
/// with others only when that reading looks foreign or doubtful. Throws OCRError if the first reading fails.
Task<TesseractReading> findBestReading(QImage image, QStringList firstModels,
                                       QList<TesseractLanguage> installed, std::stop_token stop);

} // namespace quillory
