#include "Linux/X11/SystemPasteboardBridge.h"

#include <future>

namespace quillory {

template <class Call>
auto SystemPasteboardBridge::onOwnerThread(Call call) const
{
    std::packaged_task<std::invoke_result_t<Call>()> task(std::move(call));
    QMetaObject::invokeMethod(m_ownerContext.get(), [&task] { task(); }, Qt::BlockingQueuedConnection);
    return task.get_future().get();
}

SystemPasteboardBridge::SystemPasteboardBridge(Clock& clock)
    : m_reader(m_x, clock, "CLIPBOARD")
    , m_primaryReader(m_x, clock, "PRIMARY")
    , m_ownerContext(std::make_unique<QObject>())
{
    m_ownerContext->moveToThread(&m_ownerThread);
    m_ownerThread.start();
    onOwnerThread([this] { m_owner = std::make_unique<ClipboardOwner>(); });
}

SystemPasteboardBridge::~SystemPasteboardBridge()
{
    onOwnerThread([this] { m_owner.reset(); });
    m_ownerThread.quit();
    m_ownerThread.wait();
}

qint64 SystemPasteboardBridge::changeCount() const
{
    return onOwnerThread([this] { return m_owner->changeCount(); });
}

Task<std::optional<PasteboardSnapshot>> SystemPasteboardBridge::makeSnapshot(std::stop_token stop)
{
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

Task<std::optional<QString>> SystemPasteboardBridge::selectedString(std::stop_token stop)
{
    return m_primaryReader.text(std::move(stop));
}

std::optional<qint64> SystemPasteboardBridge::ownerProcessIdentifier() const
{
    return m_x.processOf(m_reader.owner());
}

bool SystemPasteboardBridge::restore(const PasteboardSnapshot& snapshot, qint64 expectedChangeCount)
{
    const bool isRestored =
        onOwnerThread([&] { return m_owner->replace(snapshot.representations, expectedChangeCount); });
    if (isRestored)
        m_restoredChangeCount = changeCount();
    return isRestored;
}

bool SystemPasteboardBridge::holdsRestoredContents() const
{
    return m_restoredChangeCount == changeCount();
}

bool SystemPasteboardBridge::writeString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const ClipboardOwner::Representations contents{
        {.format = "UTF8_STRING", .type = "UTF8_STRING", .data = utf8},
        {.format = "text/plain;charset=utf-8", .type = "text/plain;charset=utf-8", .data = utf8},
        {.format = "text/plain", .type = "text/plain", .data = utf8},
        {.format = "TEXT", .type = "UTF8_STRING", .data = utf8},
        {.format = "STRING", .type = "STRING", .data = text.toLatin1()},
    };
    return onOwnerThread([&] { return m_owner->replace(contents, std::nullopt); });
}

} // namespace quillory
