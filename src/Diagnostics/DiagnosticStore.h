#pragma once

#include "Diagnostics/EventsFile.h"
#include "Platform/BundleInfo.h"
#include "Platform/HTTPTransport.h"
#include "Platform/Preferences.h"
#include "Support/Clock.h"
#include "Support/TaskSlot.h"

#include <QUuid>

namespace quillory {

/// The diagnostics log: the newest 300 events of the last seven days. It is the program's only log.
class DiagnosticStore {
public:
    enum class SubmissionError { empty, rateLimited, rejected };

    /// The log is kept in `folder`, else beside the preferences' other files, else in memory only.
    DiagnosticStore(Preferences& preferences, const Clock& clock,
                    std::optional<QString> folder = std::nullopt);
    ~DiagnosticStore();

    /// Turning it off empties the log.
    Observable<bool> isEnabled;

    bool restoreFailed() const { return m_restoreFailed(); }
    bool storageFailed() const { return m_file && m_file->writeFailed(); }
    bool hasEvents() const { return !events().isEmpty(); }
    /// Oldest first.
    const QList<DiagnosticEvent>& events() const;

    /// The store supplies `date` and `displayContext`.
    void record(DiagnosticEvent event);
    void recordDisplayEnvironment(DiagnosticEvent::DisplayEnvironmentAction action, int screenCount,
                                  std::optional<int> previousScreenCount, bool configurationChanged);
    void stopDisplayEnvironmentMonitoring() { m_displayContext.reset(); }
    void clear();

    /// The document that the user exports or sends.
    QByteArray reportData(const BundleInfo& bundle = BundleInfo::main());
    /// Sends the report and yields the receipt's identifier. Throws SubmissionError or the transport's error.
    Task<QUuid> submit(std::shared_ptr<HTTPTransport> transport, std::stop_token stop);

private:
    struct DisplayContextState {
        int screenCount = 0;
        std::optional<int> previousScreenCount;
        bool configurationChanged = false;
        std::optional<QDateTime> lastSleep;
        std::optional<QDateTime> lastWake;
        std::optional<QDateTime> lastScreensWake;
        std::optional<QDateTime> lastScreenChange;
    };

    void restore();
    /// Whether it removed anything.
    bool prune();
    /// Writes the file and tells the observers.
    void publish();
    std::optional<DisplayContextSnapshot> displayContextSnapshot() const;

    const Clock& m_clock;
    QList<DiagnosticEvent> m_events;
    ChangeSource m_eventChanges;
    Observable<bool> m_restoreFailed;
    std::optional<DisplayContextState> m_displayContext;
    std::optional<EventsFile> m_file;
    TaskSlot m_pendingWrite;
};

} // namespace quillory
