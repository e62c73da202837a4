#pragma once

#include "Support/Clock.h"
#include "Support/Continuation.h"
#include "Support/TaskSlot.h"
#include "System/TextCapture/PasteboardBridging.h"

#include <deque>
#include <map>
#include <set>

namespace quillory {

/// Sees to it that the user keeps their clipboard while a program that was sent the copy keystroke may still
/// answer it. A copy keystroke cannot be called back, and a busy program answers it whenever it wakes.
///
/// It follows each change of the clipboard in order, put down to the process that made it at that moment:
/// - within the wait for the program, each of its copies is the keystroke's: its text goes to the capture,
///   and it is undone;
/// - after the wait, unless one came within it, its copies that the user did not ask for are undone for a
///   minute more;
/// - a clipboard manager that takes an undone copy over at once, with the same text, is undone too;
/// - any other copy, and one that the user asked for, is what the user has: it is read in full, to be put
///   back. Until that read is done, nothing is: an older copy is never put back over a newer one.
class ClipboardGuard {
public:
    /// A copy by the program that is waited for, with its text where it had text that can be trusted.
    struct Copy {
        std::optional<QString> text;
    };

    /// Keeps the guard following the clipboard for a capture, from before it looks at the clipboard until it
    /// has its copy or has given up on it.
    class Capture {
    public:
        explicit Capture(ClipboardGuard& guard);
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

    private:
        ClipboardGuard& m_guard;
        /// A cancelled capture may end after its guard.
        std::stop_token m_isGuardGone;
    };

    ClipboardGuard(PasteboardBridging& pasteboard, Clock& clock);
    ~ClipboardGuard();

    /// Reads in full what the clipboard holds for the user, once every change heard so far has been judged;
    /// false where it can't be, and so could not be put back. Only while a Capture is held.
    Task<bool> holdUsersCopy(std::stop_token stop);
    /// The process has just been sent the copy keystroke, and for `wait` each of its copies is the
    /// keystroke's. A later keystroke to the same process begins this anew; one to another leaves it be.
    void expectCopyFrom(qint64 processIdentifier, Duration wait);
    /// The next copy by the process that expectCopyFrom() named last, or nothing once `patience` is over.
    Task<std::optional<Copy>> nextCopy(Duration patience, std::stop_token stop);
    /// That process has copied into a clipboard that it already held, which changes no count: puts back what
    /// the user has.
    void undoUnannouncedCopy(qint64 changeCount);

private:
    struct Watch {
        Duration waitEnds{};
        Duration guardEnds{};
        bool hasCopiedInTheWait = false;

        bool isOver(Duration now) const
        {
            return now >= waitEnds && (hasCopiedInTheWait || now >= guardEnds);
        }
    };
    struct HeardChange {
        ClipboardChange change;
        Duration heardAt{};
    };
    /// The copy that was undone last, to know a clipboard manager's taking it over by its text.
    struct UndoneCopy {
        Duration time{};
        std::optional<QString> text;
        /// The process whose capture has not had its text yet, as it could not be trusted.
        std::optional<qint64> owedTo;
    };

    bool isFollowing() const { return m_captures > 0 || !m_watches.empty(); }
    void stopFollowingIfIdle();
    void hear(const ClipboardChange& change);
    Task<> judgeInOrder(std::stop_token stop);
    Task<> judge(HeardChange heard, std::stop_token stop);
    /// The watch of the process that made the change, unless it is over. A copy whose process can't be told
    /// goes to the program whose wait runs, as that may be one of another machine.
    std::optional<qint64> watcherOf(const HeardChange& heard);
    Task<bool> isTakingOver(UndoneCopy undone, ClipboardChange change, std::stop_token stop);
    Task<> judgedSoFar(std::stop_token stop);
    /// The copy at this count is the user's: reads it in full.
    void keep(qint64 changeCount);
    void undo(qint64 changeCount);
    void deliver(qint64 processIdentifier, Copy copy);
    /// Ends the watches that are over, and wakes when the next one is.
    void scheduleExpiry();

    PasteboardBridging& m_pasteboard;
    Clock& m_clock;
    int m_captures = 0;
    std::map<qint64, Watch> m_watches;
    /// The process whose copy a capture waits for, and its copies that the capture has not taken yet.
    std::optional<qint64> m_awaited;
    std::deque<Copy> m_copies;
    Continuation<> m_copyArrived;

    std::deque<HeardChange> m_changes;
    qint64 m_heardCount = 0;
    qint64 m_judgedCount = 0;
    std::vector<Continuation<>> m_judgedWaiters;
    /// What the clipboard holds for the user; nothing while that is being read, or where it could not be read
    /// in full.
    std::optional<PasteboardSnapshot> m_usersCopy;
    /// The counts of our own putting back, which are not copies.
    std::set<qint64> m_restoredCounts;
    std::optional<UndoneCopy> m_lastUndone;

    TaskSlot m_judging;
    TaskSlot m_reading;
    TaskSlot m_expiry;
    std::stop_source m_lifetime;
};

} // namespace quillory
