#pragma once

#include "support/PrivateDesktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <atomic>
#include <mutex>

namespace quillory {

/// The Secret Service on a private desktop's bus, as a keyring that stops answering halfway: a search finds
/// an item once the test lets it, and every other call waits for ever. The bus may deliver the calls on a
/// thread of its own.
class SecretServiceStandIn final : public QDBusVirtualObject {
public:
    explicit SecretServiceStandIn(const PrivateDesktop& desktop);
    ~SecretServiceStandIn() override;

    int searches() const { return m_searches; }
    /// Those that are not searches.
    int unansweredCalls() const { return m_unansweredCalls; }
    /// Answers the searches that wait and those to come.
    void answerSearches();

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    void answer(const QDBusMessage& search);

    QString m_name;
    QDBusConnection m_connection;
    std::mutex m_mutex;
    bool m_answersSearches = false;
    QList<QDBusMessage> m_waitingSearches;
    std::atomic<int> m_searches = 0;
    std::atomic<int> m_unansweredCalls = 0;
};

} // namespace quillory
