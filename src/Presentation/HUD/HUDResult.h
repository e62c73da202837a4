#pragma once

#include "Presentation/HUD/HUDContext.h"

#include <QWidget>

namespace quillory {

/// A result: its source, which can be corrected, its translation and, for a word, the dictionary entry.
class HUDResult final : public QWidget {
public:
    explicit HUDResult(const HUDContext& context);
};

} // namespace quillory
