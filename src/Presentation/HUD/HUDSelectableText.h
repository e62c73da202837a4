#pragma once

#include "Presentation/HUD/HUDTextView.h"
#include "Presentation/Theme/Ticker.h"

#include <QWheelEvent>

namespace quillory {

/// The translation: read-only, selectable, and as tall as its text. What scrolls is the area around it.
class HUDSelectableText final : public HUDTextView {
public:
    explicit HUDSelectableText(const HUDContext& context);

    /// The same text again keeps the selection.
    void configure(const QString& text, bool isWord);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Qt would zoom the text with Ctrl held.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
    void followDrag();

    Ticker m_drag{[this] { followDrag(); }};
};

} // namespace quillory
