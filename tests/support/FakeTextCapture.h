/*
 * Records text captures and leaves them pending: captureSelection() appends a call and returns the
 * wait on its continuation, which the test settles later.
 */
#pragma once

#include "Support/Continuation.h"
#include "System/TextCapture/TextCaptureService.h"

#include <vector>

namespace quillory {

/// Each capture waits until the test answers it.
class FakeTextCapture final : public TextCaptureService {
public:
    struct Call {
        std::optional<RunningApplication> application;
        Continuation<CapturedText> outcome;
    };
    // Must hold a capture before succeed() or fail() is called, as both take the last element.
    // Earlier captures can be settled through this list.
    std::vector<Call> calls;

    /// These answer the latest capture.
    void succeed(const QString& text) const { calls.back().outcome.resume({.text = text}); }
    void fail(TextCaptureError error) const { calls.back().outcome.fail(error); }

    Task<CapturedText> captureSelection(std::optional<RunningApplication> application,
                                        std::stop_token stop) override
    {
        calls.push_back({.application = std::move(application)});
        return calls.back().outcome.wait(std::move(stop));
    }
};

} // namespace quillory
