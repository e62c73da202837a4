#pragma once

#include "Platform/SecureInputStatus.h"

namespace quillory {

class FakeSecureInputStatus : public SecureInputStatus {
public:
    bool active = false;
    std::optional<QString> owner;

    bool isActive() const override { return active; }
    std::optional<QString> ownerName() const override { return active ? owner : std::nullopt; }
};

} // namespace quillory
