/*
 * Simulates a clipboard in memory. Changes made through its methods go through copy(), which
 * raises the change count and tells the registered handler. Reads take their value first and
 * suspend afterwards, so a test can change the clipboard while a read is under way.
 */
#pragma once

#include "System/TextCapture/PasteboardBridging.h"

#include <functional>

namespace quillory {

/// A clipboard that holds one text, or something that is not text.
class FakePasteboard final : public PasteboardBridging {
public:
    std::optional<QString> text;
    bool isWritable = true;
    bool canBeSaved = true;
    /// How long reading it in full takes, on `clock`.
    Duration snapshotDuration{};
    /// Runs while a read of the text is under way.
    std::function<void()> onRead;
    /// Where the changes take their times from.
    Clock* clock = nullptr;

    /// The process whose copy it holds.
    std::optional<qint64> owner;

    /// A program copies.
    void copy(std::optional<QString> newText, std::optional<qint64> by = std::nullopt,
              bool isAskedForByUser = false)
    {
        text = std::move(newText);
        owner = by;
        // Raised before the handler runs, so a handler that asks for changeCount() gets the number
        // it was told.
        ++m_changeCount;
        if (m_handler)
            m_handler({.changeCount = m_changeCount,
                       .processIdentifier = by,
                       .time = clock ? clock->uptime() : Duration{},
                       .isAskedForByUser = isAskedForByUser});
    }

    qint64 changeCount() const override { return m_changeCount; }
    void setChangeHandler(std::function<void(const ClipboardChange&)> handler) override
    {
        m_handler = std::move(handler);
    }
    std::optional<qint64> ownerProcessIdentifier() const override { return owner; }

    Task<std::optional<PasteboardSnapshot>> makeSnapshot(std::stop_token stop) override
    {
        // A copy made during the waits below stays out of the snapshot, and the older count here
        // reveals it.
        PasteboardSnapshot snapshot{.initialChangeCount = m_changeCount};
        if (text)
            snapshot.representations.push_back({.data = text->toUtf8()});
        co_await nextTurn(stop);
        // A duration above zero needs `clock` to be set.
        if (snapshotDuration > Duration{})
            co_await clock->sleep(snapshotDuration, stop);
        if (!canBeSaved)
            co_return std::nullopt;
        co_return snapshot;
    }

    Task<std::optional<QString>> string(std::stop_token stop) override
    {
        // Taken before onRead runs: if that copies "b" over "a", this read still returns "a".
        std::optional<QString> read = text;
        if (onRead)
            onRead();
        co_await nextTurn(stop);
        co_return read;
    }

    Task<std::optional<QString>> comparableString(std::stop_token stop) override
    {
        return string(std::move(stop));
    }
    Task<std::optional<QString>> selectedString(std::stop_token) override { co_return std::nullopt; }

    std::optional<qint64> restore(const PasteboardSnapshot& snapshot, qint64 expectedChangeCount) override
    {
        // With an expected count of 3 and a current one of 4, somebody has copied since, and
        // nothing is changed.
        if (m_changeCount != expectedChangeCount)
            return std::nullopt;
        // Counts as a change and clears the owner. The handler runs while the clipboard is still
        // empty, and the text follows.
        copy(std::nullopt);
        if (!snapshot.representations.empty())
            text = QString::fromUtf8(snapshot.representations.front().data);
        m_restoredChangeCount = m_changeCount;
        return m_changeCount;
    }

    // Turns false with the next copy(), and is false before the first restore, as an empty
    // optional equals no number.
    bool holdsRestoredContents() const override { return m_restoredChangeCount == m_changeCount; }

    bool writeString(const QString& newText) override
    {
        if (isWritable)
            copy(newText);
        return isWritable;
    }

private:
    qint64 m_changeCount = 0;
    std::optional<qint64> m_restoredChangeCount;
    std::function<void(const ClipboardChange&)> m_handler;
};

} // namespace quillory
