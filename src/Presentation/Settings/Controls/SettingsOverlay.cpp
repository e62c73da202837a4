/*
 * Covers the opener's window with a child widget that holds the focus until it is dismissed. The
 * constructor remembers which widget had the focus, and dismiss() hands it back, or gives it to
 * the window if that widget is gone or not visible. Escape and the hiding of the opener both end
 * in dismiss(), so a lock holds off both.
 */
#include "Presentation/Settings/Controls/SettingsOverlay.h"

#include "Presentation/Settings/Controls/SettingsPainter.h"
#include "Presentation/Settings/Controls/SettingsStacks.h"

#include <QKeyEvent>

namespace quillory {

SettingsOverlay::SettingsOverlay(QWidget* opener, QAccessible::Role role)
    : QWidget(opener->window())
    , m_role(role)
    , m_returnFocus(opener->window()->focusWidget())
{
    setGeometry(parentWidget()->rect());
    setFocusPolicy(Qt::ClickFocus);
    opener->installEventFilter(this);
}

void SettingsOverlay::dismiss()
{
    if (m_isLocked || isHidden())
        return;
    (m_returnFocus && m_returnFocus->isVisible() ? m_returnFocus.data() : window())->setFocus();
    discard(this);
}

void SettingsOverlay::paintCard(const QRect& card, qreal cornerRadius)
{
    SettingsPainter painter(this);
    constexpr int shadowSteps = 18;
    // Each step draws an outline further out and fainter, by the cube of 1 - step / 19: about 0.85
    // at step 1, almost nothing at step 18.
    for (int step = 1; step <= shadowSteps; ++step) {
        const qreal fading = 1 - qreal(step) / (shadowSteps + 1);
        const QColor shade =
            withOpacity(Qt::black, (painter.isDark() ? 0.3 : 0.11) * fading * fading * fading);
        painter.strokeRounded(card.adjusted(6 - step, 10 - step, step - 6, step) + QMargins(3, 3, 3, -2),
                              cornerRadius + step, shade);
    }
    painter.fillRounded(card, cornerRadius, painter.color(Ink::card));
    painter.strokeRounded(card, cornerRadius, painter.color(Ink::separator));
}

bool SettingsOverlay::eventFilter(QObject*, QEvent* event)
{
    // A spontaneous Hide comes from the window system, as when the window is minimised, and leaves
    // the overlay open.
    if (event->type() == QEvent::Hide && !event->spontaneous())
        dismiss();
    return false;
}

void SettingsOverlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        dismiss();
}

void SettingsOverlay::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

} // namespace quillory
