/*
 * Declares the controller that puts an overlay on every screen and reports one result for them
 * all. The completion, the windows and the refresh task live and end together.
 */
#pragma once

#include "Platform/WindowSystem.h"
#include "Presentation/Display/DisplaySource.h"
#include "Presentation/Screenshot/DesktopBackdrop.h"
#include "Presentation/Screenshot/ScreenshotOverlayManaging.h"
#include "Presentation/Screenshot/ScreenshotOverlayWindow.h"
#include "Support/Clock.h"
#include "Support/TaskSlot.h"

#include <QObject>
#include <memory>
#include <vector>

namespace quillory {

class ScreenshotOverlayController final : public QObject, public ScreenshotOverlayManaging {
public:
    ScreenshotOverlayController(WindowSystem& windowSystem, const DisplaySource& displays,
                                DesktopBackdrop& backdrop, Clock& clock);

    bool isSelecting() const override { return m_currentCompletion.has_value(); }
    void startSelection(Completion completion) override;
    void cancelSelection() override;

private:
    struct Overlay {
        // Names the screen whose picture the refresh loop asks for.
        quint32 displayID;
        std::unique_ptr<ScreenshotOverlayWindow> window;
    };

    bool eventFilter(QObject* receiver, QEvent* event) override;
    void setUpWindows();
    void addOverlay(const DisplaySnapshot& display, QScreen& screen);
    Task<> refreshBackdrops(std::stop_token stop);
    void finish(const ScreenshotSelectionResult& result);
    void tearDown();

    WindowSystem& m_windowSystem;
    const DisplaySource& m_displays;
    DesktopBackdrop& m_backdrop;
    Clock& m_clock;
    // Filled by setUpWindows() and emptied by tearDown().
    std::vector<Overlay> m_overlays;
    // Holds a value exactly while a selection is running; finish() empties it before calling it.
    std::optional<Completion> m_currentCompletion;
    // Declared after m_overlays, so it is destroyed before the windows that its loop draws into.
    TaskSlot m_backdropRefresh;
};

} // namespace quillory
