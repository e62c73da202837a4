#pragma once

#include "Support/Task.h"

#include <QImage>

namespace quillory {

/// What the overlay draws for itself where no compositor lets the desktop show through it.
class DesktopBackdrop {
public:
    virtual ~DesktopBackdrop() = default;

    /// The whole display as it would look without our floating windows. Throws ScreenCaptureError.
    virtual Task<QImage> picture(quint32 displayID, std::stop_token stop) = 0;
};

} // namespace quillory
