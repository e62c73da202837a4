#pragma once

#include "Presentation/Display/DisplaySource.h"

namespace quillory {

/// One 1440 x 900 screen, until the test says otherwise. Emit the signals by hand.
struct FakeDisplaySource final : DisplaySource {
    static DisplaySnapshot screen(quint32 id, const QRectF& frame)
    {
        return {.id = id, .frame = frame, .visibleFrame = frame};
    }

    QList<DisplaySnapshot> screenSnapshots() const override { return screens; }
    QPointF cursor() const override { return pointer; }

    QList<DisplaySnapshot> screens{screen(1, {0, 0, 1440, 900})};
    QPointF pointer{10, 10};
};

} // namespace quillory
