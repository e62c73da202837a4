#pragma once

#include "Support/Task.h"

#include <QImage>
#include <QSet>

namespace quillory {

class ScreenCaptureKitBridging {
public:
    virtual ~ScreenCaptureKitBridging() = default;

    /// `sourceRect` is in points from the display's top left corner. Where a window of one of the processes
    /// lies, the image shows what is below it. Throws ScreenCaptureError.
    virtual Task<QImage> captureImage(quint32 displayID, QRectF sourceRect, QSize pixelSize,
                                      QSet<qint64> excludingProcessIDs, std::stop_token stop) = 0;
};

} // namespace quillory
