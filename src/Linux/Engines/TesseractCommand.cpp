#include "Linux/Engines/TesseractCommand.h"

#include "Linux/Desktop/ChildProcess.h"
#include "System/OCR/OCRError.h"

namespace quillory {

Task<QByteArray> runTesseract(QStringList arguments, QByteArray input, std::stop_token stop)
{
    // Its threads cost more than they gain on so little text.
    const ChildProcess engine{"tesseract", arguments, input, {{"OMP_THREAD_LIMIT", "1"}}};
    ChildProcess::Result result = co_await engine.run(stop);
    if (!result.succeeded())
        throw OCRError::recognitionFailed(QString::fromUtf8(result.errors).trimmed());
    co_return result.output;
}

} // namespace quillory
