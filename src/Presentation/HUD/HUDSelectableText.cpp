/*
 * Shows read-only text that can be selected and copied and is always as tall as its document,
 * leaving the scrolling to the area around it. mouseMoveEvent starts m_drag while the left button
 * is down, and followDrag scrolls that area and extends the selection until it has nothing more to
 * do, then stops m_drag.
 */
#include "Presentation/HUD/HUDSelectableText.h"

#include "Presentation/HUD/HUDColor.h"
#include "Presentation/Theme/Fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace quillory {

HUDSelectableText::HUDSelectableText(const HUDContext& context) : HUDTextView(context)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    // New text, another style or another width can all change the document's height, and the
    // widget follows.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this](QSizeF size) { setFixedHeight(qCeil(size.height()) + 1); });
}

void HUDSelectableText::configure(const QString& text, bool isWord)
{
    if (isWord)
        setTextStyle(systemFont(26, QFont::DemiBold), HUDColor::text, 32);
    else
        setTextStyle(systemFont(18, QFont::Medium), HUDColor::text, 28);
    if (text != currentText())
        replaceText(text);
}

void HUDSelectableText::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll))
        HUDTextView::keyPressEvent(event);
    else
        event->ignore();
}

void HUDSelectableText::mouseMoveEvent(QMouseEvent* event)
{
    HUDTextView::mouseMoveEvent(event);
    if (event->buttons().testFlag(Qt::LeftButton))
        m_drag.start();
}

/// A selection that is dragged past the edge scrolls on, the faster the further out the pointer is.
void HUDSelectableText::followDrag()
{
    QScrollArea* area = nullptr;
    // Looks for the nearest enclosing scroll area.
    for (QWidget* outer = parentWidget(); outer && !area; outer = outer->parentWidget())
        area = qobject_cast<QScrollArea*>(outer);
    if (!area || !isVisible() || !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
        return m_drag.stop();

    const QPoint pointer = QCursor::pos();
    const int y = area->mapFromGlobal(pointer).y();
    QScrollBar* bar = area->verticalScrollBar();
    const int before = bar->value();
    // Only the distance outside counts: in an area 300 high, y = 330 scrolls by 10 and y = -30 by
    // -10. Inside it the step is 0, which ends the drag below.
    bar->setValue(before + (y - std::clamp(y, 0, area->height())) / 3);
    if (bar->value() == before)
        return m_drag.stop();
    // The pointer may be still while the text moves, so a move is made up to extend the selection.
    // It goes to the base class, as the override here would start m_drag again.
    QMouseEvent move(QEvent::MouseMove, viewport()->mapFromGlobal(pointer), pointer, Qt::NoButton,
                     Qt::LeftButton, {});
    HUDTextView::mouseMoveEvent(&move);
}

} // namespace quillory
