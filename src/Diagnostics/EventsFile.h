#pragma once

#include "Diagnostics/DiagnosticEvent.h"
#include "Support/Observable.h"
#include "Support/Worker.h"

#include <QObject>
#include <atomic>

namespace quillory {

/// The file that keeps the diagnostics log across launches.
class EventsFile {
public:
    explicit EventsFile(const QString& folder);

    bool exists() const;
    /// Nothing when the file is unreadable, oversized or not a list of events.
    std::optional<QList<DiagnosticEvent>> read() const;
    /// Replaces the content off the main thread; the destructor waits for that.
    void write(QList<DiagnosticEvent> events);

    /// Whether the last write that completed failed.
    bool writeFailed() const { return m_writeFailed(); }

private:
    bool writeNow(const QList<DiagnosticEvent>& events) const;

    QString m_folder;
    QString m_path;
    Observable<bool> m_writeFailed;
    std::atomic<quint64> m_newestWrite = 0;
    /// Carries outcomes to the main thread, and drops those that arrive after this object is gone.
    QObject m_mainThread;
    /// Last, so that its jobs finish while the other members are alive.
    SerialQueue m_writes;
};

} // namespace quillory
