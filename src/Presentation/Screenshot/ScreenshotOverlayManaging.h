#pragma once

#include "Support/OneOf.h"
#include "System/ScreenCapture/ScreenAreaSelection.h"

#include <functional>

namespace quillory {

struct ScreenshotSelectionResultCases {
    struct Cancelled : NoPayload {};
    struct Selected {
        ScreenAreaSelection selection;
        bool operator==(const Selected&) const = default;
    };

    using Variant = std::variant<Cancelled, Selected>;
};

using ScreenshotSelectionResult = OneOf<ScreenshotSelectionResultCases>;

/// Lets the user drag out an area of a screen.
class ScreenshotOverlayManaging {
public:
    using Completion = std::function<void(const ScreenshotSelectionResult&)>;

    virtual ~ScreenshotOverlayManaging() = default;

    virtual bool isSelecting() const = 0;
    /// `completion` is called once, from inside whatever ends the selection, cancelSelection() included.
    virtual void startSelection(Completion completion) = 0;
    virtual void cancelSelection() = 0;
};

} // namespace quillory
