#pragma once

#include <QObject>
#include <QVariantMap>
#include <functional>

namespace quillory {

/// The program's name on the session bus, by which a second start finds the first.
class SingleInstance final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    /// False when another process holds the name; that one has then been asked to show itself. Without a
    /// session bus there is nobody to find, and the answer is true.
    bool claim();

    std::function<void()> onReopen;

public Q_SLOTS:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
};

} // namespace quillory
