#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

namespace quillory {

/// Covers one screen, dims it, and follows a drag.
class ScreenshotOverlayWindow final : public QWidget {
public:
    explicit ScreenshotOverlayWindow(QScreen& screen);

    std::function<void()> onSelectionChanged;
    /// Is given a rectangle that is large enough; a smaller one cancels.
    std::function<void(const QRectF&)> onSelectionEnded;
    std::function<void()> onCancel;

    const std::optional<QRectF>& selectedRect() const { return m_selectedRect; }
    void resetSelection();
    /// A picture of the screen to draw below the dimming, for want of a compositor.
    void setBackdrop(const QImage& backdrop);

    /// Where the text of a rectangle's size goes: below it, unless that is off the screen.
    static QPointF sizeLabelOrigin(const QRectF& selection, QSizeF text, QSizeF bounds);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setSelectedRect(const std::optional<QRectF>& selection);
    QRectF sizeLabelPlate() const;
    QRegion selectionRegion() const;

    std::optional<QPointF> m_dragStartPoint;
    std::optional<QRectF> m_selectedRect;
    QImage m_backdrop;
};

} // namespace quillory
