#pragma once

#include <QScrollBar>

namespace quillory {

/// A thin handle without a track, which shows only when there is something to scroll.
class HUDScrollBar final : public QScrollBar {
public:
    explicit HUDScrollBar(int width);

    QSize sizeHint() const override { return {m_width, 0}; }

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    qreal handleLength() const;

    int m_width;
};

} // namespace quillory
