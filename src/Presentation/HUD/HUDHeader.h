#pragma once

#include "Presentation/Display/DisplayGeometry.h"
#include "Presentation/HUD/HUDContext.h"

#include <QWidget>

namespace quillory {

/// The island's top row: the direction left of the camera, and the text's origin right of it. While an area
/// is being selected it holds the instruction and the way out instead.
class HUDHeader final : public QWidget {
public:
    explicit HUDHeader(const HUDContext& context);

    void place(const DisplayGeometry& geometry);

private:
    QWidget* m_left = new QWidget(this);
    QWidget* m_right = new QWidget(this);
};

} // namespace quillory
