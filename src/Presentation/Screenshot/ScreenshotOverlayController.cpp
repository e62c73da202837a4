/*
 * Runs one area selection at a time, with an overlay window on each screen. startSelection()
 * stores the completion, builds the windows and filters the application's events for Escape and
 * the right button. Whether the drag succeeds, is cancelled or the screens change, the way out is
 * finish(), which tears everything down and then reports. Without a compositor, a background loop
 * keeps feeding the windows fresh pictures of the desktop.
 */
#include "Presentation/Screenshot/ScreenshotOverlayController.h"

#include "Platform/ScreenCoordinates.h"
#include "System/ScreenCapture/ScreenCaptureError.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

namespace quillory {

namespace {

// The pause between two rounds, not their period: if a round of pictures takes 100 ms, each screen
// is renewed about every 300 ms.
constexpr Duration backdropRefreshInterval = 200ms;

bool cancelsSelection(const QEvent& event)
{
    if (event.type() == QEvent::KeyPress)
        return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
    return event.type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent&>(event).button() == Qt::RightButton;
}

} // namespace

ScreenshotOverlayController::ScreenshotOverlayController(WindowSystem& windowSystem,
                                                         const DisplaySource& displays,
                                                         DesktopBackdrop& backdrop, Clock& clock)
    : m_windowSystem(windowSystem)
    , m_displays(displays)
    , m_backdrop(backdrop)
    , m_clock(clock)
{
    // The overlays were sized for the old arrangement of screens, so a selection doesn't survive a
    // change.
    connect(&displays, &DisplaySource::screenParametersChanged, this, [this] { cancelSelection(); });
}

void ScreenshotOverlayController::startSelection(Completion completion)
{
    // An earlier selection hears that it was cancelled before its completion is replaced.
    cancelSelection();
    m_currentCompletion = std::move(completion);
    setUpWindows();
    QCoreApplication::instance()->installEventFilter(this);
}

void ScreenshotOverlayController::cancelSelection()
{
    finish(ScreenshotSelectionResult::Cancelled{});
}

// Installed on the application, so it works whichever of our objects the event is for. The event
// is swallowed, so that Escape or the click has no further effect.
bool ScreenshotOverlayController::eventFilter(QObject*, QEvent* event)
{
    if (!cancelsSelection(*event))
        return false;
    cancelSelection();
    return true;
}

void ScreenshotOverlayController::setUpWindows()
{
    QWidget* keyWindow = nullptr;
    for (const DisplaySnapshot& display : m_displays.screenSnapshots()) {
        QScreen* screen = screenWithDisplayID(display.id);
        if (!screen)
            continue;
        addOverlay(display, *screen);
        // The first overlay is the fallback and the one under the cursor wins. With the cursor on
        // the second of two screens, the first is chosen and then replaced.
        if (!keyWindow || display.frame.contains(m_displays.cursor()))
            keyWindow = m_overlays.back().window.get();
    }
    for (const Overlay& overlay : m_overlays) {
        // A top-level widget has no windowHandle() until it is shown or otherwise created, so
        // show() must precede raise() and takeKeyboard().
        overlay.window->show();
        m_windowSystem.raise(*overlay.window->windowHandle(), WindowLevel::selectionOverlay);
    }
    if (keyWindow)
        m_windowSystem.takeKeyboard(*keyWindow->windowHandle());
    if (!m_windowSystem.hasCompositor())
        m_backdropRefresh.start([this](std::stop_token stop) { return refreshBackdrops(stop); });
}

void ScreenshotOverlayController::addOverlay(const DisplaySnapshot& display, QScreen& screen)
{
    auto window = std::make_unique<ScreenshotOverlayWindow>(screen);
    // Starting a drag on one screen clears the others, so there is at most one selection. The list
    // is read when the drag happens and so includes overlays added later.
    window->onSelectionChanged = [this, changed = window.get()] {
        for (const Overlay& other : m_overlays) {
            if (other.window.get() != changed)
                other.window->resetSelection();
        }
    };
    window->onSelectionEnded = [this, display](const QRectF& rect) {
        finish(ScreenshotSelectionResult::Selected{
            ScreenAreaSelection::make(display.id, display.frame, rect, display.scale)});
    };
    window->onCancel = [this] { cancelSelection(); };
    // The screen as it is serves until the first picture without the HUD arrives.
    if (!m_windowSystem.hasCompositor())
        window->setBackdrop(screen.grabWindow().toImage());
    m_overlays.push_back({display.id, std::move(window)});
}

Task<> ScreenshotOverlayController::refreshBackdrops(std::stop_token stop)
{
    try {
        for (;;) {
            for (const Overlay& overlay : m_overlays) {
                const QImage picture = co_await m_backdrop.picture(overlay.displayID, stop);
                // During the wait tearDown() may have emptied m_overlays, which leaves `overlay`
                // dangling. It cancels this task first, so the test must come before the window is
                // touched.
                throwIfCancelled(stop);
                overlay.window->setBackdrop(picture);
            }
            co_await m_clock.sleep(backdropRefreshInterval, stop);
        }
    } catch (const ScreenCaptureError&) {
        // The last picture stays; the capture will report the failure.
    }
}

void ScreenshotOverlayController::finish(const ScreenshotSelectionResult& result)
{
    // Taking the completion out first makes a nested or repeated call do nothing. As the overlays
    // are gone by the time it runs, the completion may start another selection.
    if (const std::optional<Completion> completion = std::exchange(m_currentCompletion, std::nullopt)) {
        tearDown();
        (*completion)(result);
    }
}

void ScreenshotOverlayController::tearDown()
{
    QCoreApplication::instance()->removeEventFilter(this);
    m_backdropRefresh.cancel();
    for (Overlay& overlay : std::exchange(m_overlays, {})) {
        // Also after a selection: were the keyboard left with a window that is gone, nobody would have it.
        m_windowSystem.returnKeyboard(*overlay.window->windowHandle());
        overlay.window->hide();
        // This may be running inside one of the window's event handlers.
        overlay.window.release()->deleteLater();
    }
}

} // namespace quillory
