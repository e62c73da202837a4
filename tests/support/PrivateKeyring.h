#pragma once

#include "support/PrivateDesktop.h"

namespace quillory {

/// A real gnome-keyring on a private desktop's bus, with an unlocked default keyring.
class PrivateKeyring {
public:
    explicit PrivateKeyring(PrivateDesktop& desktop);

    /// These go through secret-tool, as another program would.
    void store(const QString& provider, const QByteArray& key) const;
    /// Empty if there is none.
    QByteArray lookup(const QString& provider) const;
    void lock() const;
    TestProcess& daemon() { return m_daemon; }

private:
    PrivateDesktop& m_desktop;
    TestProcess m_daemon;
};

} // namespace quillory
