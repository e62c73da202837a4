#pragma once

#include "System/TextCapture/TextCaptureService.h"

namespace quillory {

/// Asks accessibility first, and touches the clipboard only when that could not read a selection.
class CompositeTextCaptureService final : public TextCaptureService {
public:
    CompositeTextCaptureService(TextCaptureService& axService, TextCaptureService& clipboardFallbackService);

    Task<CapturedText> captureSelection(std::optional<RunningApplication> application,
                                        std::stop_token stop) override;

private:
    TextCaptureService& m_axService;
    TextCaptureService& m_clipboardFallbackService;
};

} // namespace quillory
