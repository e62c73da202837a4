/*
 * Tells the user's copies from those that a keystroke caused, and puts the user's back. hear()
 * queues each new change while a capture or a watch lasts, and judgeInOrder() works the queue off
 * one by one. judge() passes over our own restores, has keep() read a user's copy into a snapshot,
 * or has undo() put the last snapshot back, delivering the text to nextCopy() when it came within
 * the wait. holdUsersCopy() has to come before expectCopyFrom(), as undo() does nothing without a
 * snapshot.
 */
#include "System/TextCapture/ClipboardGuard.h"

#include "Support/Deadline.h"

#include <algorithm>

namespace quillory {

namespace {

/// How long after the wait a copy that has not come is watched for.
constexpr Duration lateCopyLimit = 1min;
/// Within this a clipboard manager takes a new copy over. It first reads it, which can take a while for a
/// large one.
constexpr Duration takeoverLimit = 500ms;

} // namespace

ClipboardGuard::Capture::Capture(ClipboardGuard& guard)
    : m_guard(guard)
    , m_isGuardGone(guard.m_lifetime.get_token())
{
    ++m_guard.m_captures;
}

ClipboardGuard::Capture::~Capture()
{
    // The token outlives the guard, so this is asked before m_guard is touched.
    if (m_isGuardGone.stop_requested())
        return;
    --m_guard.m_captures;
    // The watch itself stays. A copy that comes after this is still undone, but deliver() no
    // longer queues it.
    m_guard.m_awaited.reset();
    m_guard.m_copies.clear();
    m_guard.stopFollowingIfIdle();
}

// Both counts start at the present one. A judged count behind it would leave judgedSoFar() waiting
// for a change that nobody will announce.
ClipboardGuard::ClipboardGuard(PasteboardBridging& pasteboard, Clock& clock)
    : m_pasteboard(pasteboard)
    , m_clock(clock)
    , m_heardCount(pasteboard.changeCount())
    , m_judgedCount(m_heardCount)
{
    m_pasteboard.setChangeHandler([this](const ClipboardChange& change) { hear(change); });
}

ClipboardGuard::~ClipboardGuard()
{
    m_lifetime.request_stop();
    m_pasteboard.setChangeHandler({});
}

Task<bool> ClipboardGuard::holdUsersCopy(std::stop_token stop)
{
    // A late copy that came just before would otherwise be taken for what the user has.
    co_await judgedSoFar(stop);
    const qint64 count = m_pasteboard.changeCount();
    // This read takes the place of one that keep() may have under way.
    m_reading.cancel();
    std::optional<PasteboardSnapshot> snapshot = co_await m_pasteboard.makeSnapshot(stop);
    // Formats read across a copy may belong to either side of it.
    if (!snapshot || snapshot->initialChangeCount != count || m_pasteboard.changeCount() != count)
        co_return false;
    m_usersCopy = std::move(snapshot);
    co_return true;
}

void ClipboardGuard::expectCopyFrom(qint64 processIdentifier, Duration wait)
{
    const Duration now = m_clock.uptime();
    // With a wait of 1 s begun at 10 s, waitEnds is 11 s and guardEnds 71 s. Replacing the entry
    // also clears hasCopiedInTheWait from an earlier keystroke.
    m_watches[processIdentifier] = {.waitEnds = now + wait, .guardEnds = now + wait + lateCopyLimit};
    m_awaited = processIdentifier;
    m_copies.clear();
    scheduleExpiry();
}

Task<std::optional<ClipboardGuard::Copy>> ClipboardGuard::nextCopy(Duration patience, std::stop_token stop)
{
    if (m_copies.empty()) {
        // deliver() resumes the continuation even when nobody waits on it, so each wait begins
        // with a new one.
        m_copyArrived = {};
        try {
            co_await withDeadline<void>(
                m_clock, patience,
                [arrived = m_copyArrived](std::stop_token race) { return arrived.wait(race); }, stop);
        } catch (const DeadlineExceeded&) {
            co_return std::nullopt;
        }
    }
    if (m_copies.empty())
        co_return std::nullopt;
    Copy copy = m_copies.front();
    m_copies.pop_front();
    co_return copy;
}

void ClipboardGuard::undoUnannouncedCopy(qint64 changeCount)
{
    undo(changeCount);
}

void ClipboardGuard::stopFollowingIfIdle()
{
    if (isFollowing())
        return;
    m_judging.cancel();
    m_reading.cancel();
    m_expiry.cancel();
    m_changes.clear();
    // The changes just dropped count as judged, or the next holdUsersCopy() would wait for them.
    m_judgedCount = m_heardCount;
    m_usersCopy.reset();
    m_restoredCounts.clear();
    m_lastUndone.reset();
}

void ClipboardGuard::hear(const ClipboardChange& change)
{
    if (change.changeCount <= m_heardCount)
        return;
    m_heardCount = change.changeCount;
    // Whatever is still being read of the copy before is mixed with this one.
    m_reading.cancel();
    if (!isFollowing()) {
        m_judgedCount = m_heardCount;
        return;
    }
    // heardAt is on m_clock, like the ends of the watches. change.time is on the input events'
    // clock, and is compared only with the time of another change.
    m_changes.push_back({change, m_clock.uptime()});
    if (!m_judging.isRunning())
        m_judging.start([this](std::stop_token stop) { return judgeInOrder(stop); });
}

Task<> ClipboardGuard::judgeInOrder(std::stop_token stop)
{
    while (!m_changes.empty()) {
        const HeardChange heard = m_changes.front();
        m_changes.pop_front();
        co_await judge(heard, stop);
        // Moves on only after judge() is through, so whoever waits in judgedSoFar() finds its
        // effects in place.
        m_judgedCount = heard.change.changeCount;
        // The list is taken out first, because a resumed waiter that has to wait on adds itself
        // again.
        for (const Continuation<>& waiter : std::exchange(m_judgedWaiters, {}))
            waiter.resume();
    }
}

Task<> ClipboardGuard::judge(HeardChange heard, std::stop_token stop)
{
    const ClipboardChange& change = heard.change;
    // Returns before m_lastUndone is used up: the restore is heard after the undone copy, and a
    // clipboard manager's copy may still follow it.
    if (m_restoredCounts.erase(change.changeCount) > 0)
        co_return;
    // Only the first copy after an undone one can be a clipboard manager's taking it over.
    const std::optional<UndoneCopy> undone = std::exchange(m_lastUndone, std::nullopt);
    const std::optional<qint64> watcher = watcherOf(heard);
    if (!watcher) {
        if (undone && co_await isTakingOver(*undone, change, stop))
            undo(change.changeCount);
        else
            keep(change.changeCount);
        co_return;
    }

    // With waitEnds at 11 s and guardEnds at 71 s, a change heard at 10.5 s is undone even if the
    // user asked for it. One at 30 s is undone only if they did not, and one at 71 s has no
    // watcher.
    const bool isInTheWait = heard.heardAt < m_watches.at(*watcher).waitEnds;
    if (!isInTheWait && change.isAskedForByUser) {
        keep(change.changeCount);
        co_return;
    }
    // The keystroke's copy. Its text is read before it is undone, to know it again if a clipboard manager
    // takes it over.
    const std::optional<QString> text = co_await m_pasteboard.comparableString(stop);
    // If the count has moved on, the text may belong to another copy. The capture then gets a copy
    // without text, and owedTo lets isTakingOver() deliver it once the next copy shows the same
    // text.
    const bool isTrusted = m_pasteboard.changeCount() == change.changeCount;
    m_lastUndone = UndoneCopy{change.time, text, isInTheWait && !isTrusted ? watcher : std::nullopt};
    if (isInTheWait) {
        // Awaiting the read may have ended the watch.
        if (const auto watch = m_watches.find(*watcher); watch != m_watches.end())
            watch->second.hasCopiedInTheWait = true;
        deliver(*watcher, Copy{isTrusted ? text : std::nullopt});
    }
    undo(change.changeCount);
}

std::optional<qint64> ClipboardGuard::watcherOf(const HeardChange& heard)
{
    const auto isOn = [&](const auto& entry) { return !entry.second.isOver(heard.heardAt); };
    if (const auto& process = heard.change.processIdentifier) {
        const auto watch = m_watches.find(*process);
        return watch != m_watches.end() && isOn(*watch) ? process : std::nullopt;
    }
    // Where several waits run, the one that ends last is chosen. With waits that end at 5 s and 8
    // s, a change heard at 6 s goes to the second, and one at 8 s to neither.
    const auto waiting =
        std::ranges::max_element(m_watches, {}, [](const auto& entry) { return entry.second.waitEnds; });
    if (waiting == m_watches.end() || heard.heardAt >= waiting->second.waitEnds)
        return std::nullopt;
    return waiting->first;
}

Task<bool> ClipboardGuard::isTakingOver(UndoneCopy undone, ClipboardChange change, std::stop_token stop)
{
    // An undone copy without text cannot be recognised again. A gap of exactly 500 ms still counts
    // as a takeover.
    if (!undone.text || change.time - undone.time > takeoverLimit)
        co_return false;
    const std::optional<QString> text = co_await m_pasteboard.string(stop);
    if (text != undone.text)
        co_return false;
    if (undone.owedTo)
        deliver(*undone.owedTo, Copy{text});
    co_return true;
}

Task<> ClipboardGuard::judgedSoFar(std::stop_token stop)
{
    // A waiter is woken after each judged change, which may not be the latest, so the counts are
    // compared again.
    while (m_judgedCount < m_pasteboard.changeCount())
        co_await m_judgedWaiters.emplace_back().wait(stop);
}

void ClipboardGuard::keep(qint64 changeCount)
{
    m_usersCopy.reset();
    m_reading.start([this, changeCount](std::stop_token stop) -> Task<> {
        std::optional<PasteboardSnapshot> snapshot = co_await m_pasteboard.makeSnapshot(stop);
        // The snapshot counts only if the clipboard stood at this count from the start of the read
        // to its end.
        if (!snapshot || snapshot->initialChangeCount != changeCount ||
            m_pasteboard.changeCount() != changeCount)
            co_return;
        m_usersCopy = std::move(snapshot);
    });
}

void ClipboardGuard::undo(qint64 changeCount)
{
    if (!m_usersCopy)
        return;
    // The count is noted so that judge() can tell the change that this restore causes from a copy.
    // A refused restore leaves nothing to note.
    if (const std::optional<qint64> restored = m_pasteboard.restore(*m_usersCopy, changeCount))
        m_restoredCounts.insert(*restored);
}

void ClipboardGuard::deliver(qint64 processIdentifier, Copy copy)
{
    // This also holds when no capture waits, so a late copy is not left in the queue for the next
    // one.
    if (m_awaited != processIdentifier)
        return;
    m_copies.push_back(std::move(copy));
    m_copyArrived.resume();
}

void ClipboardGuard::scheduleExpiry()
{
    const Duration now = m_clock.uptime();
    std::erase_if(m_watches, [now](const auto& entry) { return entry.second.isOver(now); });
    if (m_watches.empty()) {
        m_expiry.cancel();
        stopFollowingIfIdle();
        return;
    }
    Duration next = Duration::max();
    // A watch that had its copy is over when its wait ends, so that moment comes first. One
    // without a copy is then scheduled again for guardEnds.
    for (const auto& [process, watch] : m_watches)
        next = std::min(next, now < watch.waitEnds ? watch.waitEnds : watch.guardEnds);
    m_expiry.start([this, next](std::stop_token stop) -> Task<> {
        co_await m_clock.sleep(next - m_clock.uptime(), stop);
        scheduleExpiry();
    });
}

} // namespace quillory
