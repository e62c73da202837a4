#pragma once

#include "Linux/X11/XSettings.h"
#include "Platform/Appearance.h"

#include <QDBusVariant>
#include <QFileSystemWatcher>

namespace quillory {

/// Follows the desktop's settings. Each question goes to the settings portal first, then to XSETTINGS, and on
/// a bare window manager, which has neither, to GTK's settings file.
class SystemAppearance final : public QObject, public Appearance {
    Q_OBJECT

public:
    SystemAppearance();

private Q_SLOTS:
    void setPortalValue(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void readPortal();
    void watchGtkFiles(const QString& gtkFile);
    void update();

    QVariantMap m_portal;
    XSettings m_xsettings{[this] { update(); }};
    QFileSystemWatcher m_gtkFiles;
};

} // namespace quillory
