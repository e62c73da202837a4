#pragma once

#include <QFont>

namespace quillory {

/// Inter, or the desktop's font where that is missing. `size` is in logical pixels.
QFont systemFont(qreal size, QFont::Weight weight = QFont::Normal);
QFont monospacedFont(qreal size, QFont::Weight weight = QFont::Normal);

} // namespace quillory
