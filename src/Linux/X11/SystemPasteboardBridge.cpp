/*
 * Reads the clipboard and PRIMARY, and writes the clipboard through a ClipboardOwner that lives on
 * a thread of its own. Calls to that owner go through onOwnerThread(), which waits for the result,
 * while its changes come back queued to hear() on the thread that built the bridge. There each
 * change is matched with the user's recent key and button presses before the handler is told.
 * Snapshots carry a change count, which restore() hands back as the one it expects.
 */
#include "Linux/X11/SystemPasteboardBridge.h"

#include <future>

namespace quillory {

namespace {

/// A program copies within this of the key that asks it to, or of the release of the button.
constexpr Duration copyPromptness = 300ms;

} // namespace

// Blocks until the call has run, so callers may capture locals by reference, and a result or an
// exception comes back through the future. Calling it from the owner thread itself would deadlock.
template <class Call>
auto SystemPasteboardBridge::onOwnerThread(Call call) const
{
    std::packaged_task<std::invoke_result_t<Call>()> task(std::move(call));
    QMetaObject::invokeMethod(m_ownerContext.get(), [&task] { task(); }, Qt::BlockingQueuedConnection);
    return task.get_future().get();
}

SystemPasteboardBridge::SystemPasteboardBridge(PrimaryFreshness& presses, Clock& clock)
    : m_presses(presses)
    , m_clock(clock)
    , m_reader(m_x, clock, "CLIPBOARD")
    , m_primaryReader(m_x, clock, "PRIMARY")
    , m_lastOwner(ownerProcessIdentifier())
    , m_hearing(std::make_unique<QObject>())
    , m_ownerContext(std::make_unique<QObject>())
{
    // Whatever is invoked on this object runs in its thread, so it moves before the first call,
    // which would otherwise wait for itself.
    m_ownerContext->moveToThread(&m_ownerThread);
    m_ownerThread.start();
    onOwnerThread([this] {
        m_owner = std::make_unique<ClipboardOwner>();
        m_owner->observeChanges([this](const ClipboardOwner::Change& change) {
            // Queued with a copy of the change, so the owner thread never waits for the handler,
            // and hear() needs no lock for its fields.
            QMetaObject::invokeMethod(
                m_hearing.get(), [this, change] { hear(change); }, Qt::QueuedConnection);
        });
    });
}

SystemPasteboardBridge::~SystemPasteboardBridge()
{
    // The owner is destroyed on the thread that made it, and before quit(): once the event loop
    // has ended, a blocking call would never return.
    onOwnerThread([this] {
        m_owner->observeChanges({});
        m_owner.reset();
    });
    m_ownerThread.quit();
    m_ownerThread.wait();
}

qint64 SystemPasteboardBridge::changeCount() const
{
    return onOwnerThread([this] { return m_owner->changeCount(); });
}

void SystemPasteboardBridge::setChangeHandler(std::function<void(const ClipboardChange&)> handler)
{
    m_handler = std::move(handler);
}

void SystemPasteboardBridge::hear(const ClipboardOwner::Change& change)
{
    // The server's time wraps at 32 bits, so only the signed difference is added. From 4294967290
    // to 4 the difference is 10, and the time moves on by 10 ms instead of falling back. This
    // holds while two changes are less than about 24.8 days apart.
    m_changeTime = m_lastChangeTime ? m_changeTime + qint32(change.time - *m_lastChangeTime) : change.time;
    m_lastChangeTime = change.time;
    ClipboardChange told{.changeCount = change.changeCount,
                         .processIdentifier = change.processIdentifier,
                         .time = Duration(m_changeTime)};
    // For a change at server time 5000 the presses from 4700 to 5000 count. Without a known
    // process nothing can be matched, and the question is left at its default.
    const ServerMoment moment{change.time, m_clock.uptime()};
    if (const auto& process = change.processIdentifier)
        told.isAskedForByUser =
            m_presses.isActedOnBetween(moment.earlierBy(copyPromptness), moment, *process) ||
            m_presses.hasCopyRequestBefore(moment, *process);
    // Both have answered whatever they were asked to copy before.
    for (const std::optional<qint64>& process : {m_lastOwner, change.processIdentifier}) {
        if (process)
            m_presses.noteClipboardChange(*process, moment);
    }
    // Set only after the loop, which needs the previous owner as well as the new one.
    m_lastOwner = change.processIdentifier;
    if (m_handler)
        m_handler(told);
}

Task<std::optional<PasteboardSnapshot>> SystemPasteboardBridge::makeSnapshot(std::stop_token stop)
{
    // A program may copy and quit before its change is heard, and it is still to be known by then.
    onOwnerThread([this] { m_owner->rememberClients(); });
    // Taken before the read, which suspends: if the clipboard changes meanwhile, the count is too
    // old rather than one that belongs to later contents.
    const qint64 count = changeCount();
    auto representations = co_await m_reader.everything(stop);
    if (!representations)
        co_return std::nullopt;
    co_return PasteboardSnapshot{std::move(*representations), count};
}

Task<std::optional<QString>> SystemPasteboardBridge::string(std::stop_token stop)
{
    return m_reader.text(std::move(stop));
}

Task<std::optional<QString>> SystemPasteboardBridge::comparableString(std::stop_token stop)
{
    return m_reader.textOfAnyOwner(std::move(stop));
}

Task<std::optional<QString>> SystemPasteboardBridge::selectedString(std::stop_token stop)
{
    return m_primaryReader.text(std::move(stop));
}

std::optional<qint64> SystemPasteboardBridge::ownerProcessIdentifier() const
{
    return m_x.processOf(m_reader.owner());
}

std::optional<qint64> SystemPasteboardBridge::restore(const PasteboardSnapshot& snapshot,
                                                      qint64 expectedChangeCount)
{
    const std::optional<qint64> restored =
        onOwnerThread([&] { return m_owner->replace(snapshot.representations, expectedChangeCount); });
    // A refused restore leaves the count of the last successful one in place.
    if (restored)
        m_restoredChangeCount = restored;
    return restored;
}

// False until something has been restored, since an empty optional equals no number. After a
// restore that gave 12, it holds while the count is 12 and ends at 13.
bool SystemPasteboardBridge::holdsRestoredContents() const
{
    return m_restoredChangeCount == changeCount();
}

bool SystemPasteboardBridge::writeString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // One text under the names that different programs ask for. TEXT is answered as UTF-8 and says
    // so in its type; STRING is Latin-1 by convention and can't carry characters beyond that.
    const ClipboardOwner::Representations contents{
        {.format = "UTF8_STRING", .type = "UTF8_STRING", .data = utf8},
        {.format = "text/plain;charset=utf-8", .type = "text/plain;charset=utf-8", .data = utf8},
        {.format = "text/plain", .type = "text/plain", .data = utf8},
        {.format = "TEXT", .type = "UTF8_STRING", .data = utf8},
        {.format = "STRING", .type = "STRING", .data = text.toLatin1()},
    };
    return onOwnerThread([&] { return m_owner->replace(contents, std::nullopt); }).has_value();
}

} // namespace quillory
