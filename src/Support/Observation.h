#pragma once

#include "Support/Observable.h"

#include <optional>

class QObject;

namespace quillory {

/// Runs an effect now, and again whenever an Observable that its last run read changes. It ends with
/// this object, which the effect itself may destroy.
///
/// Unlike a QProperty binding, an effect is free to set up widgets, assign properties and delete other
/// observers. One that changes what it has read runs once more after it returns.
class [[nodiscard]] Observation {
public:
    Observation() = default;
    explicit Observation(std::function<void()> effect);
    Observation(Observation&&) = default;
    Observation& operator=(Observation&& other) noexcept;
    ~Observation();

private:
    std::shared_ptr<detail::Effect> m_effect;
};

/// Runs `work` without its reads counting for the Observation around it.
void untracked(const std::function<void()>& work);

/// An effect that calls `react(value)` whenever the value of `read()` has changed, but not at first.
/// Only the reads of `read` count.
template <class Read, class React>
std::function<void()> onChange(Read read, React react)
{
    using Value = std::decay_t<std::invoke_result_t<Read>>;
    return [read, react, last = std::optional<Value>()]() mutable {
        const Value value = read();
        const bool changed = last && !(*last == value);
        last.emplace(value);
        if (changed)
            untracked([&] { react(value); });
    };
}

/// An Observation that lasts as long as `owner`: how a view binds to its model.
///
///     observe(label, [=, &language] { label->setText(language.string("hud.input.placeholder")); });
void observe(QObject* owner, std::function<void()> effect);

} // namespace quillory
