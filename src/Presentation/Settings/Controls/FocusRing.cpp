/*
 * Draws a rounded outline around a control from a separate widget, whose parent is the control's
 * window or the content of the scroll area around it. It filters the events of the control and of
 * the ancestors below that parent, and recomputes its geometry when one of them moves or changes
 * size.
 */
#include "Presentation/Settings/Controls/FocusRing.h"

#include "Presentation/Settings/Controls/SettingsPainter.h"

#include <QEvent>
#include <QScrollArea>

namespace quillory {

namespace {

constexpr int ringWidth = 2;
// The widget reaches 3 beyond the control and its clearance, 1 more than the line is wide.
constexpr int outset = ringWidth + 1;

bool isScrolledContent(const QWidget* widget)
{
    // The parent of scrolled content is the viewport, and the scroll area is the parent of that,
    // hence two steps.
    return widget->parentWidget() && qobject_cast<QScrollArea*>(widget->parentWidget()->parentWidget());
}

} // namespace

FocusRing::FocusRing(QWidget* control, qreal cornerRadius, QMargins clearance)
    : m_control(control)
    , m_cornerRadius(cornerRadius)
    , m_clearance(clearance)
{
    QWidget* host = control;
    // Stopping at scrolled content lets the ring scroll and be clipped along with the control.
    for (; !host->isWindow() && !isScrolledContent(host); host = host->parentWidget())
        host->installEventFilter(this);
    setParent(host);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    follow();
    show();
}

void FocusRing::follow()
{
    const QRect control(m_control->mapTo(parentWidget(), QPoint()), m_control->size());
    // A control of 80 by 20 with a clearance of 3, 1, 3, 1 gets margins of 6, 4, 6, 4 and so a
    // ring of 92 by 28.
    setGeometry(control + (m_clearance + outset));
}

bool FocusRing::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        follow();
    // The filter only watches; returning true would keep the event from the widget it was meant
    // for.
    return false;
}

void FocusRing::paintEvent(QPaintEvent*)
{
    SettingsPainter painter(this);
    painter.strokeRounded(rect(), m_cornerRadius + outset, withOpacity(painter.color(Ink::accent), 0.7),
                          ringWidth);
}

} // namespace quillory
