#pragma once

#include "Presentation/HUD/HUDColor.h"

#include <QLabel>

namespace quillory {

/// Plain text that wraps at the width it is given.
class HUDLabel final : public QLabel {
public:
    HUDLabel(const QFont& font, const QColor& color);

    /// Cuts the text with an ellipsis after this many lines; 0 for no limit.
    void setLineLimit(int lines);

    int heightForWidth(int width) const override;
    QSize minimumSizeHint() const override { return {0, 0}; }
    QSize sizeHint() const override { return {0, heightForWidth(width())}; }

private:
    void paintEvent(QPaintEvent* event) override;
    /// Breaks the text into lines, draws them if there is a painter, and returns their height.
    int flow(int width, QPainter* painter) const;

    QColor m_color;
    int m_lineLimit = 0;
};

} // namespace quillory
