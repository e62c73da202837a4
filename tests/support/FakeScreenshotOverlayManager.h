/*
 * Tracks a screenshot selection without showing anything. startSelection() stores the completion,
 * and a simulated selection or a cancel ends it through complete(), which hands over the result.
 */
#pragma once

#include "Presentation/Screenshot/ScreenshotOverlayManaging.h"

#include <utility>

namespace quillory {

class FakeScreenshotOverlayManager final : public ScreenshotOverlayManaging {
public:
    bool isSelecting() const override { return m_isSelecting; }
    void startSelection(Completion completion) override
    {
        ++startSelectionCallCount;
        m_isSelecting = true;
        lastCompletion = std::move(completion);
    }
    void cancelSelection() override
    {
        ++cancelSelectionCallCount;
        complete(ScreenshotSelectionResult::Cancelled{});
    }

    void simulateSelection(const ScreenAreaSelection& selection =
                               ScreenAreaSelection::make(1, {0, 0, 1440, 900}, {100, 50, 200, 100}, 1))
    {
        complete(ScreenshotSelectionResult::Selected{selection});
    }
    void simulateCancel() { cancelSelection(); }

    int startSelectionCallCount = 0;
    int cancelSelectionCallCount = 0;
    Completion lastCompletion;

private:
    void complete(const ScreenshotSelectionResult& result)
    {
        // Cleared before the callback, so a completion that starts a new selection keeps its new
        // state.
        m_isSelecting = false;
        // Taking the completion out makes it run at most once; a cancel with none pending is
        // counted but calls nothing.
        if (const Completion completion = std::exchange(lastCompletion, nullptr))
            completion(result);
    }

    bool m_isSelecting = false;
};

} // namespace quillory
