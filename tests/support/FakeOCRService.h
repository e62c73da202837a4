/*
 * Stands in for text recognition with a preset outcome: a call records its image, waits out
 * `delay` on the injected clock, then throws the preset error or returns the preset result.
 */
#pragma once

#include "Support/Clock.h"
#include "System/OCR/OCRService.h"

#include <optional>

namespace quillory {

class FakeOCRService final : public OCRService {
public:
    explicit FakeOCRService(Clock& clock, const QString& resultText = "Hello world")
        : resultToReturn{.text = resultText, .confidence = 1}
        , m_clock(clock)
    {}

    Task<OCRResult> recognizeText(QImage image, std::stop_token stop) override
    {
        capturedImages.append(image);
        // Copied before the wait, so fields changed during the delay affect later calls only.
        OCRResult result = resultToReturn;
        const std::optional<OCRError> error = errorToThrow;
        if (delay > 0ms)
            co_await m_clock.sleep(delay, stop);
        // Comes before the preset error, so cancellation wins over it, even with no delay.
        throwIfCancelled(stop);
        if (error)
            throw *error;
        co_return result;
    }

    void reset() { capturedImages.clear(); }

    OCRResult resultToReturn;
    std::optional<OCRError> errorToThrow;
    Duration delay{};
    QList<QImage> capturedImages;

private:
    Clock& m_clock;
};

} // namespace quillory
