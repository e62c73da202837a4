#pragma once

#include "Presentation/HUD/HUDContext.h"
#include "Presentation/HUD/HUDHint.h"
#include "Presentation/Theme/AnimatedValue.h"

namespace quillory {

/// The copy hint, which fades into a check mark for a moment after a copy.
class CopyFeedbackView final : public HUDHint {
public:
    explicit CopyFeedbackView(const HUDContext& context);

    /// Room for both faces, so that its neighbours stay where they are.
    QSize sizeHint() const override { return sizeOf(m_copy).expandedTo(sizeOf(m_copied)); }

private:
    void paintEvent(QPaintEvent* event) override;

    Face m_copy;
    Face m_copied;
    AnimatedValue m_copiedOpacity{0, [this] { update(); }};
};

} // namespace quillory
