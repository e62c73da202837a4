#pragma once

#include "Presentation/HUD/HUDInputEditor.h"
#include "Presentation/Theme/AnimatedValue.h"

namespace quillory {

/// The input field, which grows with its text and shakes when an empty draft is submitted. It shakes
/// into its own margins.
class HUDInputRow final : public QWidget {
public:
    explicit HUDInputRow(const HUDContext& context);

private:
    void resizeEvent(QResizeEvent*) override { placeEditor(); }
    void placeEditor();

    HUDContext m_context;
    HUDInputEditor* m_editor;
    AnimatedValue m_shakes{0, [this] { placeEditor(); }};
};

} // namespace quillory
