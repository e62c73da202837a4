#pragma once

#include "Presentation/HUD/HUDTextView.h"

namespace quillory {

/// The translation: read-only, selectable, and as tall as its text.
class HUDSelectableText final : public HUDTextView {
public:
    explicit HUDSelectableText(const HUDContext& context);

    /// The same text again keeps the selection.
    void configure(const QString& text, bool isWord);
};

} // namespace quillory
