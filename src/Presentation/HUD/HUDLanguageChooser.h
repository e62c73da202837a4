#pragma once

#include "Presentation/HUD/HUDContext.h"

#include <QPushButton>
#include <QWidget>

namespace quillory {

/// The form for choosing between the automatic direction and a fixed pair. It edits the model's pending
/// values only: nothing takes effect before Apply.
class HUDLanguageChooser final : public QWidget {
public:
    explicit HUDLanguageChooser(const HUDContext& context);

private:
    void showEvent(QShowEvent*) override { setFocus(); }
    void keyPressEvent(QKeyEvent* event) override;

    QPushButton* m_apply;
};

} // namespace quillory
