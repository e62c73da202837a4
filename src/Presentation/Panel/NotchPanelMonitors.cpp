/*
 * Watches keys, clicks and changes of application, workspace or screen while the panel is
 * presented, and turns them into panel actions. A press can arrive twice, from the window system
 * and through Qt's event filter; its timestamp ties the two reports together. Keys pass through
 * handleKeyEvent() to dispatch(), and presses outside the island end in closeOnOutsideClick().
 * What happens to the focus meanwhile is noted in m_focus. installMonitors() and removeMonitors()
 * bracket all of this.
 */
#include "Presentation/Panel/NotchPanelController.h"

#include "Presentation/HUD/HUDKeyboardPolicy.h"
#include "System/HotKeys/KeyCodeNames.h"

#include <QApplication>
#include <QKeyEvent>

namespace quillory {

void NotchPanelController::installMonitors()
{
    m_monitors = std::make_unique<QObject>();
    // A press remembered from an earlier presentation must not excuse one in this.
    m_lastInsideClick.reset();
    qApp->installEventFilter(this);

    m_windows.setWatchingClicks(true);
    connect(&m_windows, &WindowSystem::pointerPressed, m_monitors.get(),
            [this](QPoint position, quint64 timestamp) {
                // If Qt saw this press first, it may have closed a pop-up or resized the island already.
                if (timestamp != m_lastInsideClick && !m_panel.hasPopup() && !isInsideIsland(position))
                    closeOnOutsideClick();
            });
    connect(&m_workspace, &Workspace::didActivateApplication, m_monitors.get(),
            [this](const std::optional<RunningApplication>& application) {
                if (!application || application->isCurrentProcess())
                    return;
                // Going back to the application that the user came from is no change. With none
                // remembered, any application but ours counts as one.
                if (!m_focus.previousApp ||
                    m_focus.previousApp->processIdentifier != application->processIdentifier)
                    m_focus.contextChanged = true;
            });
    connect(&m_workspace, &Workspace::activeSpaceDidChange, m_monitors.get(), [this] {
        m_focus.contextChanged = true;
        recordPanel(PanelAction::activeSpaceChanged);
        scheduleSettledDiagnostic();
    });
    connect(&m_displayGeometry.source(), &DisplaySource::screenParametersChanged, m_monitors.get(), [this] {
        recordPanel(PanelAction::screenParametersChanged);
        scheduleSettledDiagnostic();
    });
}

void NotchPanelController::removeMonitors()
{
    // The old context object dies here and takes its connections with it. A second call finds none
    // and returns, so nothing is undone twice.
    if (!std::exchange(m_monitors, nullptr))
        return;
    m_settledDiagnostic.cancel();
    qApp->removeEventFilter(this);
    m_windows.setWatchingClicks(false);
}

bool NotchPanelController::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && receiver->isWidgetType())
        return handleKeyEvent(*static_cast<QWidget*>(receiver), *static_cast<QKeyEvent*>(event));
    // A window sees each press once; its widgets hand it on to one another.
    if (event->type() == QEvent::MouseButtonPress && receiver->isWindowType())
        handleOwnClick(*static_cast<QWindow*>(receiver), *static_cast<QMouseEvent*>(event));
    return false;
}

bool NotchPanelController::handleKeyEvent(const QWidget& receiver, const QKeyEvent& event)
{
    // Keys meant for a pop-up or another of our windows go on to them untouched.
    if (!m_panel.isKey() || receiver.window() != &m_panel)
        return false;
    // By its meaning, so that Escape also works where the user has moved it to another key.
    constexpr int escapeKeyCode = 53;
    const auto keyCode = event.key() == Qt::Key_Escape ? escapeKeyCode : keyCodeOf(event.nativeScanCode());
    // Qt numbers keys without a character from 0x01000000, so Return (0x01000004) gives an empty
    // string. Key_A (0x41) gives "A", with or without Shift.
    const QString characters = event.key() <= 0xffff ? QString(QChar(event.key())) : QString();
    const auto action = HUDKeyboardPolicy::action(keyCode, event.modifiers(), characters, m_state,
                                                  m_panel.hasMarkedText(), m_panel.hasSelectedText());
    if (action)
        dispatch(*action);
    return action.has_value();
}

// The pin is flipped, or the retraction begun, before onAction runs, so a listener that reads
// state() sees the result.
void NotchPanelController::dispatch(HUDPanelAction action)
{
    if (action == HUDPanelAction::togglePin)
        m_state.isPinned = !m_state.isPinned;
    else if (action == HUDPanelAction::close)
        hide(/*restoreFocus=*/true, /*animated=*/true);
    if (onAction)
        onAction(action);
}

void NotchPanelController::handleOwnClick(const QWindow& window, const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton)
        return;
    // While a pop-up is open, a press in any of our windows counts as inside, since pop-ups may
    // reach beyond the island.
    if (m_panel.hasPopup()) {
        m_lastInsideClick = event.timestamp();
    } else if (&window == m_panel.windowHandle() && isInsideIsland(event.globalPosition().toPoint())) {
        m_lastInsideClick = event.timestamp();
        claimKeyboardFocus();
    } else {
        closeOnOutsideClick();
    }
}

bool NotchPanelController::isInsideIsland(QPoint globalPosition) const
{
    const auto& geometry = m_displayGeometry.geometry();
    // The window can be larger than the island. With the window at (600, 0) and a body that starts
    // 20 to the right in it, a press at x = 610 hits the window but not the island.
    return geometry &&
           geometry->bodyRectInWidget().translated(m_panel.geometry().topLeft()).contains(globalPosition);
}

// hide() ends the presentation, so when both routes report the same press, the second call stops
// at the first test.
void NotchPanelController::closeOnOutsideClick()
{
    if (!m_isPresented || m_state.isPinned || m_state.phase.is<HUDPhase::ScreenshotSelection>() ||
        !m_settings.closesOnClickOutside())
        return;
    // Not through dispatch(), which would restore the focus that this click has just put
    // elsewhere.
    hide(/*restoreFocus=*/false, /*animated=*/true);
    if (onAction)
        onAction(HUDPanelAction::close);
}

// Gaining the keyboard marks it as claimed, losing it marks the context as changed, and neither
// mark is taken back here. Once hide() has begun, changes are ignored, so the panel's own
// departure doesn't pass for the user leaving.
void NotchPanelController::handleKeyChange(bool isKey)
{
    if (!m_isPresented)
        return;
    (isKey ? m_focus.claimedKeyboard : m_focus.contextChanged) = true;
    recordPanel(isKey ? PanelAction::becameKey : PanelAction::resignedKey);
    if (onFocusChange)
        onFocusChange(isKey);
}

} // namespace quillory
