/*
 * Tracks which effect reads which source. perform() makes its effect the thread's current one,
 * noteRead() files that effect with its run number, and notify() performs the entries whose number
 * still matches. A run must therefore read a source again to stay subscribed to it.
 */
#include "Support/Observation.h"

#include <QObject>
#include <QScopedValueRollback>

#include <algorithm>

namespace quillory {

namespace detail {

struct Effect : std::enable_shared_from_this<Effect> {
    std::function<void()> body;
    /// Counts the runs; a dependency noted by an earlier one has lapsed.
    unsigned run = 0;
    bool isRunning = false;
    bool isStale = false;
    bool hasEnded = false;
};

} // namespace detail

namespace {

thread_local detail::Effect* runningEffect = nullptr;

// The pointer is taken by value, so the effect outlives a body that destroys its own Observation.
void perform(const std::shared_ptr<detail::Effect> effect)
{
    // A call from inside the effect's own run only leaves this mark, and the loop below repeats
    // the body.
    effect->isStale = true;
    if (effect->isRunning)
        return;
    const QScopedValueRollback running(effect->isRunning, true);
    const QScopedValueRollback current(runningEffect, effect.get());
    while (std::exchange(effect->isStale, false) && !effect->hasEnded) {
        ++effect->run;
        effect->body();
    }
}

} // namespace

void ChangeSource::noteRead() const
{
    if (!runningEffect)
        return;
    std::erase_if(m_readers, [](const Reader& reader) {
        const auto effect = reader.effect.lock();
        return !effect || effect.get() == runningEffect;
    });
    m_readers.push_back({runningEffect->weak_from_this(), runningEffect->run});
}

void ChangeSource::notify()
{
    // The list is emptied first, because effects that run here add themselves again. An entry from
    // run 3 is skipped once its effect has reached run 4.
    for (const Reader& reader : std::exchange(m_readers, {})) {
        if (const auto effect = reader.effect.lock(); effect && effect->run == reader.run)
            perform(effect);
    }
}

Observation::Observation(std::function<void()> effect) : m_effect(std::make_shared<detail::Effect>())
{
    m_effect->body = std::move(effect);
    perform(m_effect);
}

Observation& Observation::operator=(Observation&& other) noexcept
{
    const Observation ended(std::move(*this));
    m_effect = std::move(other.m_effect);
    return *this;
}

Observation::~Observation()
{
    if (m_effect)
        m_effect->hasEnded = true;
}

void untracked(const std::function<void()>& work)
{
    const QScopedValueRollback<detail::Effect*> current(runningEffect, nullptr);
    work();
}

void observe(QObject* owner, std::function<void()> effect)
{
    auto observation = std::make_shared<Observation>(std::move(effect));
    QObject::connect(owner, &QObject::destroyed, [observation] { *observation = {}; });
}

} // namespace quillory
