#pragma once

#include "support/PrivateDesktop.h"

namespace quillory {

/// The processes that take the clipboard of a desktop from now on, in order, as another client sees them:
/// 0 for one that has gone by the time it is seen.
class ClipboardOwners {
public:
    explicit ClipboardOwners(const PrivateDesktop& desktop);

    QList<qint64> processes();

private:
    XInspector m_x;
    quint32 m_clipboard;
    int m_changeEvent = -1;
    QList<qint64> m_processes;
};

} // namespace quillory
