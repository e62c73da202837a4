#pragma once

#include "Presentation/HUD/HUDContext.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace quillory {

/// The island's middle row: the content of the phase on show, or the language chooser in its place.
class HUDScrollContent final : public QScrollArea {
public:
    explicit HUDScrollContent(const HUDContext& context);

private:
    void keyPressEvent(QKeyEvent* event) override;
    /// Each page is built when it is first needed, and kept.
    void addPage(std::function<bool()> isShown, std::function<QWidget*()> make);
    template <class... Phase>
    void addPhase(QWidget* (*make)(const HUDContext&));

    HUDContext m_context;
    QVBoxLayout* m_pages;
};

} // namespace quillory
