#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quillory {

namespace detail {
struct Effect;
}

/// What an Observation can depend on. Use it directly for state that is not one comparable value.
/// Main thread only.
class ChangeSource {
public:
    ChangeSource() = default;
    ChangeSource(const ChangeSource&) = delete;
    ChangeSource& operator=(const ChangeSource&) = delete;

    /// Makes the Observation that is running, if any, depend on this.
    void noteRead() const;
    /// Runs the dependent Observations again, at once.
    void notify();

private:
    struct Reader {
        std::weak_ptr<detail::Effect> effect;
        unsigned run;
    };
    mutable std::vector<Reader> m_readers;
};

/// A model's property. Whoever reads it inside an Observation runs again when its value changes.
///
///     Observable<bool> isPinned{false};
///     if (isPinned()) ...
///     isPinned = true;
template <class T>
class Observable {
public:
    /// Runs after every assignment, also one that changes nothing, and is given the previous value.
    using AssignmentHook = std::function<void(const T& previous)>;

    Observable() = default;
    explicit Observable(T value, AssignmentHook hook = {})
        : m_value(std::move(value))
        , m_hook(std::move(hook))
    {}

    const T& operator()() const
    {
        m_source.noteRead();
        return m_value;
    }

    Observable& operator=(T value)
    {
        const T previous = std::exchange(m_value, std::move(value));
        if (!(previous == m_value))
            m_source.notify();
        if (m_hook)
            m_hook(previous);
        return *this;
    }

    void setAssignmentHook(AssignmentHook hook) { m_hook = std::move(hook); }

    /// Assigns a changed copy: `state.update([](HUDState& state) { state.isPinned = true; })`.
    template <class Change>
    void update(Change change)
    {
        T value = m_value;
        change(value);
        *this = std::move(value);
    }

private:
    T m_value{};
    AssignmentHook m_hook;
    ChangeSource m_source;
};

} // namespace quillory
