#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace quillory {

/// A program with a window on this desktop, as it was when it was looked up.
struct RunningApplication {
    /// 0 when unknown, as for a window of another machine.
    qint64 processIdentifier = 0;
    /// The id of its desktop entry, else its window class.
    std::optional<QString> bundleIdentifier;
    std::optional<QString> localizedName;
    /// The top-level window by which it was found.
    quint32 window = 0;
    /// By its desktop entry's category or by its window class.
    bool isTerminal = false;

    bool isCurrentProcess() const { return processIdentifier == QCoreApplication::applicationPid(); }
    std::optional<QString> displayName() const { return localizedName ? localizedName : bundleIdentifier; }

    bool operator==(const RunningApplication&) const = default;
};

} // namespace quillory
