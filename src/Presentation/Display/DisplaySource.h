#pragma once

#include "Presentation/Display/DisplaySnapshot.h"

#include <QList>
#include <QObject>

namespace quillory {

/// The screens, the pointer, and the events after which the screens may have changed.
class DisplaySource : public QObject {
    Q_OBJECT

public:
    /// The primary screen comes first.
    virtual QList<DisplaySnapshot> screenSnapshots() const = 0;
    /// In desktop coordinates.
    virtual QPointF cursor() const = 0;

Q_SIGNALS:
    void screenParametersChanged();
    void systemWillSleep();
    void systemDidWake();
    void screensDidSleep();
    void screensDidWake();
};

} // namespace quillory
