/*
 * Stands in for screen capture: it records the selection, waits out `delay` on the injected clock,
 * then throws the preset error or returns an image, by default a solid one in the selection's
 * pixel size.
 */
#pragma once

#include "Support/Clock.h"
#include "System/ScreenCapture/ScreenCaptureService.h"

#include <QColor>
#include <optional>

namespace quillory {

class FakeScreenCaptureService final : public ScreenCaptureService {
public:
    explicit FakeScreenCaptureService(Clock& clock) : m_clock(clock) {}

    /// Cancelling only cuts the delay short, so the caller has a late result to drop.
    Task<QImage> capture(ScreenAreaSelection selection, std::stop_token stop) override
    {
        capturedSelections.append(selection);
        // Error and image are fixed before the wait, so changes made meanwhile reach later
        // captures only.
        const std::optional<ScreenCaptureError> error = errorToThrow;
        QImage image = imageToReturn.value_or(solidImage(selection.pixelSize()));
        try {
            if (delay > 0ms)
                co_await m_clock.sleep(delay, stop);
        } catch (const CancellationError&) {
        }
        if (error)
            throw *error;
        co_return image;
    }

    QList<ScreenAreaSelection> capturedSelections;
    std::optional<ScreenCaptureError> errorToThrow;
    std::optional<QImage> imageToReturn;
    Duration delay{};

private:
    static QImage solidImage(QSize size)
    {
        // At least one pixel each way, because a QImage of zero width or height is null: 0 by 40
        // becomes 1 by 40.
        QImage image(size.expandedTo({1, 1}), QImage::Format_RGBA8888_Premultiplied);
        image.fill(QColor::fromRgbF(0.2F, 0.6F, 0.9F));
        return image;
    }

    Clock& m_clock;
};

} // namespace quillory
