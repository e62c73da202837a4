#pragma once

#include "Presentation/HUD/HUDContext.h"
#include "Presentation/Theme/AnimatedValue.h"

#include <QAbstractButton>

namespace quillory {

/// The mode badge and the direction, which slides out as a new one slides in. A click asks for the chooser.
class DirectionTransitionView final : public QAbstractButton {
public:
    explicit DirectionTransitionView(const HUDContext& context);

    QSize sizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;
    void describe();
    void showDirection(const QString& direction);
    QString badgeText() const;
    QSizeF badgeSize() const;
    void drawDirection(QPainter& painter, const QString& direction, qreal opacity, qreal offsetY) const;

    HUDContext m_context;
    QString m_direction;
    QString m_previousDirection;
    AnimatedValue m_progress{1, [this] { update(); }};
};

} // namespace quillory
