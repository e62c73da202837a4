/*
 * Collects diagnostic events in memory, trims them by age and count, and mirrors the list to a
 * file when a folder is known. An event passes through record, which stamps and clamps it, then
 * prune, then publish, which schedules a write and wakes observers. recordDisplayEnvironment also
 * maintains a running display context, from which record copies a snapshot into some events.
 * Switching isEnabled off runs clear through the assignment hook, so the emptied list reaches the
 * file too.
 */
#include "Diagnostics/DiagnosticStore.h"

#include "Support/Observation.h"

#include <algorithm>

namespace quillory {

namespace {

constexpr auto enabledKey = "settings.diagnosticsEnabled";
constexpr qsizetype mostEvents = 300;
constexpr Duration longestAge = std::chrono::days(7);
constexpr int longestLatencyMs = 300'000;

/// Nothing for a date in the future or one that is too old to keep.
std::optional<Duration> ageOf(const QDateTime& date, const QDateTime& now)
{
    const Duration age(date.msecsTo(now));
    // Both ends count as valid: an age of 0 ms or of exactly seven days is kept. A date after now
    // gives a negative age and is refused.
    return age >= 0ms && age <= longestAge ? std::optional(age) : std::nullopt;
}

void limit(std::optional<int>& value, int highest)
{
    // An absent value stays absent instead of becoming 0. With a highest of 100, 130 becomes 100
    // and -5 becomes 0.
    if (value)
        value = std::clamp(*value, 0, highest);
}

} // namespace

DiagnosticStore::DiagnosticStore(Preferences& preferences, const Clock& clock, std::optional<QString> folder)
    : isEnabled(preferences.boolean(enabledKey).value_or(true))
    , m_clock(clock)
{
    // The hook holds a reference to the preferences, so they must outlive assignments to
    // isEnabled.
    isEnabled.setAssignmentHook([this, &preferences](bool) {
        preferences.setBoolean(enabledKey, isEnabled());
        if (!isEnabled())
            clear();
    });

    if (folder)
        m_file.emplace(*folder);
    else if (const auto support = preferences.applicationSupportFolder())
        m_file.emplace(*support + "/Quillory/Diagnostics");
    // Without a file there is nothing to restore, so a first launch does not count as a failed
    // restore.
    if (m_file && m_file->exists())
        restore();
}

DiagnosticStore::~DiagnosticStore()
{
    // The scheduled task has not handed over its events yet, so they are passed on here. A running
    // task implies that m_file is set, because publish starts one only then.
    if (m_pendingWrite.isRunning())
        m_file->write(m_events);
}

const QList<DiagnosticEvent>& DiagnosticStore::events() const
{
    // Registers the reader, so that the notify in publish reaches whoever read the list, also by
    // way of hasEvents.
    m_eventChanges.noteRead();
    return m_events;
}

void DiagnosticStore::record(DiagnosticEvent event)
{
    // Recording from inside an effect must not make that effect depend on the switch.
    bool enabled = false;
    untracked([&] { enabled = isEnabled(); });
    if (!enabled)
        return;

    // Replaces whatever date the caller set. Pruning relies on it, as the list stays oldest first
    // only if events are stamped when appended.
    event.date = m_clock.now();
    limit(event.topConfidencePercent, 100);
    limit(event.runnerUpConfidencePercent, 100);
    limit(event.latencyMs, longestLatencyMs);
    event.displayContext =
        event.panelAction || event.displayEnvironmentAction ? displayContextSnapshot() : std::nullopt;
    m_events.append(std::move(event));
    prune();
    publish();
}

void DiagnosticStore::recordDisplayEnvironment(DiagnosticEvent::DisplayEnvironmentAction action,
                                               int screenCount, std::optional<int> previousScreenCount,
                                               bool configurationChanged)
{
    using enum DiagnosticEvent::DisplayEnvironmentAction;
    // Dropping the context here keeps times from before a switch-off out of later snapshots.
    if (!isEnabled()) {
        m_displayContext.reset();
        return;
    }

    if (!m_displayContext || action == monitoringStarted)
        m_displayContext = DisplayContextState{};
    DisplayContextState& context = *m_displayContext;
    context.screenCount = screenCount;
    context.previousScreenCount = previousScreenCount;
    context.configurationChanged = configurationChanged;
    if (action == systemWillSleep)
        context.lastSleep = m_clock.now();
    else if (action == systemDidWake)
        context.lastWake = m_clock.now();
    else if (action == screensDidWake)
        context.lastScreensWake = m_clock.now();
    else if (action == screenParametersChanged)
        context.lastScreenChange = m_clock.now();
    // Comes after the context is updated, so the event's own snapshot includes it: a wake event
    // reports about 0 seconds since wake.
    record({.kind = DiagnosticEvent::Kind::displayEnvironment, .displayEnvironmentAction = action});
}

void DiagnosticStore::clear()
{
    m_restoreFailed = false;
    m_events.clear();
    m_displayContext.reset();
    publish();
}

void DiagnosticStore::restore()
{
    // The list is still empty here, so publishing overwrites the file left by an earlier launch.
    if (!isEnabled()) {
        publish();
        return;
    }
    auto restored = m_file->read();
    m_restoreFailed = !restored;
    m_events = std::move(restored).value_or(QList<DiagnosticEvent>());
    // After a failed read the list is empty and prune removes nothing, so the unreadable file
    // stays until the next record or clear.
    if (prune())
        publish();
}

bool DiagnosticStore::prune()
{
    const qsizetype before = m_events.size();
    m_events.removeIf(
        [now = m_clock.now()](const DiagnosticEvent& event) { return !ageOf(event.date, now); });
    // The oldest events are at the front: with 305 left, the first 5 go.
    if (m_events.size() > mostEvents)
        m_events.remove(0, m_events.size() - mostEvents);
    return m_events.size() != before;
}

void DiagnosticStore::publish()
{
    // One shortcut press records about ten events before the HUD can be painted. They share one write.
    if (m_file && !m_pendingWrite.isRunning())
        m_pendingWrite.start([this](std::stop_token) -> Task<> { co_return m_file->write(m_events); });
    m_eventChanges.notify();
}

std::optional<DisplayContextSnapshot> DiagnosticStore::displayContextSnapshot() const
{
    if (!m_displayContext)
        return std::nullopt;
    const auto secondsSince = [now = m_clock.now()](const std::optional<QDateTime>& date) {
        const auto age = date ? ageOf(*date, now) : std::nullopt;
        // The division drops fractions, so 2500 ms gives 2. ageOf caps the age at 604,800 seconds,
        // which fits an int.
        return age ? std::optional(int(*age / 1s)) : std::nullopt;
    };
    const DisplayContextState& context = *m_displayContext;
    return DisplayContextSnapshot{.screenCount = context.screenCount,
                                  .previousScreenCount = context.previousScreenCount,
                                  .configurationChanged = context.configurationChanged,
                                  .sinceSleepSeconds = secondsSince(context.lastSleep),
                                  .sinceWakeSeconds = secondsSince(context.lastWake),
                                  .sinceScreensWakeSeconds = secondsSince(context.lastScreensWake),
                                  .sinceScreenChangeSeconds = secondsSince(context.lastScreenChange)};
}

} // namespace quillory
