#pragma once

#include "Linux/X11/ClipboardOwner.h"
#include "Linux/X11/PrimaryFreshness.h"
#include "Linux/X11/SelectionReader.h"
#include "System/TextCapture/PasteboardBridging.h"

#include <QThread>

namespace quillory {

/// The CLIPBOARD selection, and PRIMARY for reading.
class SystemPasteboardBridge final : public PasteboardBridging {
public:
    SystemPasteboardBridge(PrimaryFreshness& presses, Clock& clock);
    ~SystemPasteboardBridge() override;

    qint64 changeCount() const override;
    void setChangeHandler(std::function<void(const ClipboardChange&)> handler) override;
    Task<std::optional<PasteboardSnapshot>> makeSnapshot(std::stop_token stop) override;
    Task<std::optional<QString>> string(std::stop_token stop) override;
    Task<std::optional<QString>> comparableString(std::stop_token stop) override;
    Task<std::optional<QString>> selectedString(std::stop_token stop) override;
    std::optional<qint64> ownerProcessIdentifier() const override;
    std::optional<qint64> restore(const PasteboardSnapshot& snapshot, qint64 expectedChangeCount) override;
    bool holdsRestoredContents() const override;
    bool writeString(const QString& text) override;

private:
    /// Runs `call` on the owner's thread and waits, for no longer than the X server takes to answer.
    template <class Call>
    auto onOwnerThread(Call call) const;
    /// On our thread, in order.
    void hear(const ClipboardOwner::Change& change);

    PrimaryFreshness& m_presses;
    Clock& m_clock;
    XcbConnection m_x{XcbConnection::Kind::separate};
    SelectionReader m_reader;
    SelectionReader m_primaryReader;
    std::function<void(const ClipboardChange&)> m_handler;
    /// The process whose copy the clipboard holds since the last change: the one to lose it at the next.
    std::optional<qint64> m_lastOwner;
    /// The server's time of the last change, and that time counted on past where its 32 bits wrap around.
    std::optional<xcb_timestamp_t> m_lastChangeTime;
    qint64 m_changeTime = 0;
    /// Where the owner's thread tells of changes.
    std::unique_ptr<QObject> m_hearing;
    /// Qt pastes by blocking the main thread until the owner answers. If we served the clipboard from that
    /// thread, a paste into one of our own fields would wait for itself.
    QThread m_ownerThread;
    std::unique_ptr<QObject> m_ownerContext;
    std::unique_ptr<ClipboardOwner> m_owner;
    /// The change count once the last restore had taken effect.
    std::optional<qint64> m_restoredChangeCount;
};

} // namespace quillory
