#pragma once

#include "Platform/RunningApplication.h"
#include "Support/Task.h"
#include "System/TextCapture/CapturedText.h"
#include "System/TextCapture/TextCaptureError.h"

#include <optional>

namespace quillory {

class TextCaptureService {
public:
    virtual ~TextCaptureService() = default;

    /// The text selected in `application`, or in the frontmost one when that is absent, gone or ourselves.
    /// Throws TextCaptureError.
    virtual Task<CapturedText> captureSelection(std::optional<RunningApplication> application,
                                                std::stop_token stop) = 0;
};

} // namespace quillory
