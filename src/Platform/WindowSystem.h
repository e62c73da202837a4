#pragma once

#include "Support/Observable.h"

#include <QObject>
#include <QPainterPath>
#include <QWindow>
#include <optional>

namespace quillory {

/// The order of our floating windows among themselves. All of them lie above other programs' windows.
enum class WindowLevel { status = 25, selectionOverlay = 1000, aboveSelectionOverlay = 1001 };

/// What Qt cannot do for a floating window: one made with `floatingWindowFlags`, which the window manager
/// neither places, stacks nor focuses, and which shows on every workspace.
class WindowSystem : public QObject {
    Q_OBJECT

public:
    static constexpr Qt::WindowFlags floatingWindowFlags =
        Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint;

    /// Without a compositor, whatever a window leaves transparent shows as black.
    Observable<bool> hasCompositor{true};

    /// Brings a shown window above everything but our floating windows of a higher level.
    virtual void raise(QWindow& window, WindowLevel level) = 0;
    /// Cuts the window to `outline`, in its own coordinates; nothing makes it whole again.
    virtual void setOutline(QWindow& window, const std::optional<QPainterPath>& outline) = 0;
    /// Clicks outside `area` go to whatever lies below the window.
    virtual void setClickableArea(QWindow& window, const QRect& area) = 0;

    /// Sends the keys to a shown window from now on, and remembers where they went before. When one floating
    /// window takes them from another, the first memory stands.
    virtual void takeKeyboard(QWindow& window) = 0;
    /// If `window` still has the keyboard, puts it back where it was. Call it before hiding the window.
    virtual void returnKeyboard(QWindow& window) = 0;
    /// Unlike QWindow::isActive(), this is true at once, and stays so while a pop-up or a shortcut borrows
    /// the keys.
    virtual bool hasKeyboard(const QWindow& window) const = 0;

    /// Turns `pointerPressed` on or off. While it is off, clicks elsewhere do not wake this process.
    virtual void setWatchingClicks(bool isWatching) = 0;

Q_SIGNALS:
    /// A floating window may have gained or lost the keyboard.
    void keyboardMoved();
    /// The left or right button went down, over any program's window, ours included. A Qt mouse event for the
    /// same press has the same timestamp, and may come before or after.
    void pointerPressed(QPoint globalPosition, quint64 timestamp);
};

} // namespace quillory
