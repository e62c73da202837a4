/*
 * Reports a secure input state set by the test. Reading isActive() registers with a change source
 * that announce() notifies, whereas `followed` is observable by itself.
 */
#pragma once

#include "Platform/SecureInputStatus.h"
#include "Support/Observable.h"

namespace quillory {

class FakeSecureInputStatus : public SecureInputStatus {
public:
    /// Changes without a word, unless announce() follows.
    bool active = false;
    std::optional<QString> owner;
    Observable<bool> followed{false};

    bool isActive() const override
    {
        m_changes.noteRead();
        return active;
    }
    bool isFollowed() const override { return followed(); }
    // An owner set while inactive stays hidden.
    std::optional<QString> ownerName() const override { return active ? owner : std::nullopt; }

    void announce() { m_changes.notify(); }

private:
    ChangeSource m_changes;
};

} // namespace quillory
