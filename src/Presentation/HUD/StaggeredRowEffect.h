#pragma once

#include "Presentation/HUD/IslandMotion.h"

#include <QGraphicsEffect>
#include <QPixmap>

namespace quillory {

/// Fades, blurs and slides one row of the island in and out. It switches itself off while the row is at rest.
class StaggeredRowEffect final : public QGraphicsEffect {
public:
    /// The row, which must have its parent, owns its effect.
    explicit StaggeredRowEffect(QWidget* row);

    void follow(IslandMotion::Rows rows, Duration delay, bool reduceMotion);
    /// A widget has no opacity of its own, so the island's is applied here too.
    void setIslandOpacity(qreal opacity);

private:
    QRectF boundingRectFor(const QRectF& source) const override;
    void draw(QPainter* painter) override;
    void refresh();

    QWidget& m_row;
    /// From 0, hidden, to 1, shown.
    AnimatedValue m_presence{0, [this] { refresh(); }};
    qreal m_hiddenBlur = 0;
    qreal m_hiddenOffset = 0;
    qreal m_islandOpacity = 1;
    QPixmap m_blurred;
    qint64 m_blurredKey = 0;
};

} // namespace quillory
