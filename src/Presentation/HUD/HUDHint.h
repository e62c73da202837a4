#pragma once

#include "Presentation/HUD/HUDColor.h"

#include <QAbstractButton>
#include <functional>

namespace quillory {

/// A key and, beside it, what the key does. A click does the same. It never takes the keyboard.
class HUDHint : public QAbstractButton {
public:
    struct Face {
        /// As glyphs; drawn with this keyboard's names. May be empty, as may the title.
        QString key;
        QString title;
        QColor keyColor = HUDColor::tertiary;
        QColor titleColor = HUDColor::secondary;
    };

    explicit HUDHint(std::function<void()> action, qreal fontSize = 12);

    void setFace(const Face& face);
    QSize sizeHint() const override { return sizeOf(m_face); }

protected:
    static constexpr int gap = 6;

    void paintEvent(QPaintEvent* event) override;
    void draw(QPainter& painter, const Face& face, qreal left = 0) const;
    QSize sizeOf(const Face& face) const;
    const Face& face() const { return m_face; }

private:
    qreal titleOffset(const Face& face) const;

    Face m_face;
};

} // namespace quillory
