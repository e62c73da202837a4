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
    }
    void returnKeyboard(QWindow& window) override
    {
        if (keyboardHolder == &window)
            keyboardHolder.clear();
    }
    void setWatchingClicks(bool isWatching) override { isWatchingClicks = isWatching; }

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
