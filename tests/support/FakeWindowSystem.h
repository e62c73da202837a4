#pragma once

#include "Platform/WindowSystem.h"

#include <QPointer>

namespace quillory {

/// Records what is asked of the window system.
struct FakeWindowSystem final : WindowSystem {
    void raise(QWindow&, WindowLevel level) override { raisedLevels.append(level); }
    void setOutline(QWindow&, const std::optional<QPainterPath>& path) override { outline = path; }
    void setClickableArea(QWindow&, const QRect& area) override { clickableArea = area; }
    void takeKeyboard(QWindow& window) override
    {
        keyboardHolder = &window;
        window.requestActivate();
        Q_EMIT keyboardMoved();
    }
    void returnKeyboard(QWindow& window) override
    {
        if (keyboardHolder == &window)
            keyboardHolder.clear();
    }
    bool hasKeyboard(const QWindow& window) const override { return keyboardHolder == &window; }
    void setWatchingClicks(bool isWatching) override { isWatchingClicks = isWatching; }

    /// Another program takes the keyboard.
    void loseKeyboard()
    {
        keyboardHolder.clear();
        Q_EMIT keyboardMoved();
    }

    /// A click on another program's window.
    void clickElsewhere()
    {
        if (isWatchingClicks)
            Q_EMIT pointerPressed({-5000, 5000}, 1);
    }

    QList<WindowLevel> raisedLevels;
    std::optional<QPainterPath> outline;
    QRect clickableArea;
    /// Null while the keyboard is with another program.
    QPointer<QWindow> keyboardHolder;
    bool isWatchingClicks = false;
};

} // namespace quillory
