#pragma once

#include <QUuid>

namespace quillory {

/// The identity of one request; each new value is fresh.
struct RequestID {
    QUuid rawValue = QUuid::createUuid();

    bool operator==(const RequestID&) const = default;
};

} // namespace quillory
