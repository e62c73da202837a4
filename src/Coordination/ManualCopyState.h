#pragma once

#include "Support/Clock.h"

#include <optional>

namespace quillory {

/// What was true when the HUD asked the user to copy the selection by hand.
struct ManualCopyState {
    std::optional<qint64> sourcePID;
    qint64 initialChangeCount = 0;
    QDateTime armedAt;

    bool isExpired(const QDateTime& now) const { return Duration(armedAt.msecsTo(now)) > 30s; }
};

} // namespace quillory
