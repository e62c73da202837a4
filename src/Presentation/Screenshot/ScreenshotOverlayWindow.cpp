/*
 * Draws the dimmed screen with a clear, framed rectangle and its size, and lets the mouse stretch
 * that rectangle. Press and move go through setSelectedRect(), which repaints just what changed;
 * release hands the rectangle to onSelectionEnded or gives up through onCancel. The three
 * callbacks are called unchecked, so they must be set before the window gets mouse events.
 */
#include "Presentation/Screenshot/ScreenshotOverlayWindow.h"

#include "Platform/WindowSystem.h"
#include "Presentation/Theme/Fonts.h"
#include "System/ScreenCapture/ScreenAreaSelection.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace quillory {

namespace {

constexpr QMarginsF labelPadding(4, 2, 4, 2);

// Rounded for display: 120.4 by 79.6 reads "120 × 80".
QString sizeText(const QRectF& selection)
{
    return QString("%1 × %2").arg(qRound(selection.width())).arg(qRound(selection.height()));
}

} // namespace

ScreenshotOverlayWindow::ScreenshotOverlayWindow(QScreen& screen)
    : QWidget(nullptr, WindowSystem::floatingWindowFlags)
{
    setWindowTitle("Quillory Overlay");
    setAttribute(Qt::WA_TranslucentBackground);
    // Showing several overlays must not pass the activation around; the controller picks the one
    // that gets the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setCursor(Qt::CrossCursor);
    setFont(systemFont(11.5, QFont::Medium));
    setScreen(&screen);
    // The window starts at the screen's corner, so positions in the widget are relative to that
    // screen.
    setGeometry(screen.geometry());
}

// Doesn't call onSelectionChanged, or overlays that reset one another would never stop.
void ScreenshotOverlayWindow::resetSelection()
{
    m_dragStartPoint.reset();
    setSelectedRect(std::nullopt);
}

void ScreenshotOverlayWindow::setBackdrop(const QImage& backdrop)
{
    // An unchanged desktop costs no repaint.
    if (backdrop == m_backdrop)
        return;
    m_backdrop = backdrop;
    update();
}

QPointF ScreenshotOverlayWindow::sizeLabelOrigin(const QRectF& selection, QSizeF text, QSizeF bounds)
{
    QPointF origin(selection.left(), selection.bottom() + 5);
    // With bounds of 1000 × 800, a selection from y = 700 to 790 and text of 60 × 14, y would be
    // 795, and 795 + 14 + 4 exceeds 800, so the text goes above, to 681. A selection as tall as
    // the screen leaves no room there either, and the text lands inside it, at 4.
    if (origin.y() + text.height() + 4 > bounds.height())
        origin.setY(std::max(selection.top() - text.height() - 5, 4.0));
    if (origin.x() + text.width() + 8 > bounds.width())
        origin.setX(std::max(bounds.width() - text.width() - 8, 4.0));
    return origin;
}

void ScreenshotOverlayWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragStartPoint = event->position();
    setSelectedRect(QRectF(event->position(), QSizeF(0, 0)));
    onSelectionChanged();
}

void ScreenshotOverlayWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragStartPoint)
        return;
    setSelectedRect(ScreenAreaSelection::normalize(*m_dragStartPoint, event->position(), size()));
    onSelectionChanged();
}

void ScreenshotOverlayWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragStartPoint)
        return;
    m_dragStartPoint.reset();
    const QRectF selection = m_selectedRect.value_or(QRectF());
    // Both sides have to be long enough, so a long but very thin strip cancels.
    if (std::min(selection.width(), selection.height()) >= ScreenAreaSelection::minValidDimension)
        onSelectionEnded(selection);
    else
        onCancel();
}

void ScreenshotOverlayWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Scaled to the widget, so a picture in device pixels fits too. Without a backdrop the image
    // is null and nothing is drawn.
    painter.drawImage(rect(), m_backdrop);
    const QRectF selection = m_selectedRect.value_or(QRectF());
    for (const QRect& part : QRegion(rect()) - selection.toRect())
        painter.fillRect(part, QColor::fromRgbF(0, 0, 0, 0.55F));
    if (selection.isEmpty())
        return;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Moved in by half the pen's width, so the line stays within the selection.
    painter.drawRect(selection.adjusted(0.5, 0.5, -0.5, -0.5));

    const QRectF plate = sizeLabelPlate();
    QPainterPath outline;
    outline.addRoundedRect(plate, 4, 4);
    painter.fillPath(outline, QColor::fromRgbF(0, 0, 0, 0.65F));
    painter.drawText(plate, Qt::AlignCenter, sizeText(selection));
}

void ScreenshotOverlayWindow::setSelectedRect(const std::optional<QRectF>& selection)
{
    // Once for the old rectangle and once for the new: selectionRegion() reads m_selectedRect, and
    // without the first call the old frame would stay on the screen.
    update(selectionRegion());
    m_selectedRect = selection;
    update(selectionRegion());
}

// Needs a selection, since it reads m_selectedRect unchecked.
QRectF ScreenshotOverlayWindow::sizeLabelPlate() const
{
    const QSizeF text = QFontMetricsF(font()).size(Qt::TextSingleLine, sizeText(*m_selectedRect));
    return QRectF(sizeLabelOrigin(*m_selectedRect, text, size()), text) + labelPadding;
}

QRegion ScreenshotOverlayWindow::selectionRegion() const
{
    if (!m_selectedRect || m_selectedRect->isEmpty())
        return {};
    // The label can lie outside the rectangle and has to be repainted with it. The extra pixel
    // covers smoothed edges.
    return (*m_selectedRect | sizeLabelPlate()).toAlignedRect().adjusted(-1, -1, 1, 1);
}

} // namespace quillory
