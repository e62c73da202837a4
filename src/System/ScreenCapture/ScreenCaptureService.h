#pragma once

#include "Support/Task.h"
#include "System/ScreenCapture/ScreenAreaSelection.h"
#include "System/ScreenCapture/ScreenCaptureError.h"

#include <QImage>

namespace quillory {

class ScreenCaptureService {
public:
    virtual ~ScreenCaptureService() = default;

    /// The area in the screen's own pixels, without the cursor or any of our windows. Throws
    /// ScreenCaptureError.
    virtual Task<QImage> capture(ScreenAreaSelection selection, std::stop_token stop) = 0;
};

} // namespace quillory
