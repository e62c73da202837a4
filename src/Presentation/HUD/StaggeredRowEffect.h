#pragma once

#include "Presentation/HUD/IslandMotion.h"

#include <QGraphicsEffect>
#include <QPixmap>

namespace quillory {

/// Fades, blurs and slides one row of the island in and out. It switches itself off while the row is at rest.
class StaggeredRowEffect final : public QGraphicsEffect {
public:
    /// The row, which must have its parent, owns its effect. While `isStill` holds, nothing in the row moves
    /// once the island retracts, so one picture of it serves for all of its way out, where rendering it again
    /// for each frame would take most of the frame.
    explicit StaggeredRowEffect(QWidget* row, std::function<bool()> isStill = {});

    void follow(IslandMotion::Rows rows, Duration delay, bool reduceMotion);
    /// A widget has no opacity of its own, so the island's is applied here too.
    void setIslandOpacity(qreal opacity);

private:
    QRectF boundingRectFor(const QRectF& source) const override;
    void draw(QPainter* painter) override;
    void refresh();
    void forgetPictures();

    QWidget& m_row;
    std::function<bool()> m_isStill;
    /// From 0, hidden, to 1, shown.
    AnimatedValue m_presence{0, [this] { refresh(); }};
    qreal m_hiddenBlur = 0;
    qreal m_hiddenOffset = 0;
    qreal m_islandOpacity = 1;
    bool m_isLeaving = false;
    QPixmap m_sharp;
    QPoint m_origin;
    QPixmap m_blurred;
};

} // namespace quillory
