#pragma once

#include "Support/Clock.h"

#include <QAbstractAnimation>
#include <functional>

namespace quillory {

/// Calls back once a frame from `start()` until `stop()`, in step with all other animations.
class Ticker final : public QAbstractAnimation {
public:
    explicit Ticker(std::function<void()> onFrame) : m_onFrame(std::move(onFrame)) {}

    bool isRunning() const { return state() == Running; }
    /// The time of the current frame since `start()`; zero while stopped.
    Duration elapsed() const { return Duration(isRunning() ? currentTime() : 0); }

private:
    int duration() const override { return -1; }
    void updateCurrentTime(int) override { m_onFrame(); }

    std::function<void()> m_onFrame;
};

} // namespace quillory
