/*
 * Names the ways a screen capture can fail, and words each for display. Two cases carry details,
 * the display's number or a message, and two say all by their type. Callers build them through the
 * factories.
 */
#pragma once

#include "Support/OneOf.h"

#include <QString>

namespace quillory {

struct ScreenCaptureErrorCases {
    struct DisplayNotFound {
        quint32 displayID;
        // A std::variant can be compared only if its alternatives can, so a case with a payload
        // defines its own equality.
        bool operator==(const DisplayNotFound&) const = default;
    };
    struct CaptureFailed {
        QString message;
        bool operator==(const CaptureFailed&) const = default;
    };
    struct PermissionDenied : NoPayload {};
    struct InvalidSelection : NoPayload {};

    using Variant = std::variant<DisplayNotFound, CaptureFailed, PermissionDenied, InvalidSelection>;
};

struct ScreenCaptureError : OneOf<ScreenCaptureErrorCases> {
    using OneOf::OneOf;

    static ScreenCaptureError displayNotFound(quint32 displayID) { return DisplayNotFound{displayID}; }
    static ScreenCaptureError captureFailed(const QString& message) { return CaptureFailed{message}; }
    static ScreenCaptureError permissionDenied() { return PermissionDenied{}; }
    static ScreenCaptureError invalidSelection() { return InvalidSelection{}; }

    QString description() const
    {
        // Each case has its handler here, and the literals are wrapped in QString so that the
        // handlers agree on what they return.
        return match(
            [](const DisplayNotFound& error) {
                return QString("Display not found (ID: %1)").arg(error.displayID);
            },
            [](const CaptureFailed& error) { return "Screen capture failed: " + error.message; },
            [](PermissionDenied) { return QString("Screen recording permission required"); },
            [](InvalidSelection) { return QString("Invalid selection area"); });
    }
};

} // namespace quillory
