#pragma once

#include <QImage>
#include <QRegion>
#include <QString>
#include <memory>
#include <optional>

struct xcb_connection_t;

namespace quillory {

struct XWindow {
    quint32 id = 0;
    QString title;
    /// The second string of WM_CLASS.
    QString className;
    qint64 pid = 0;
    /// In the root window's pixels.
    QRect geometry;
    bool isOverrideRedirect = false;
};

/// Looks at an X server from outside, as another client.
class XInspector {
public:
    explicit XInspector(const QString& display);

    /// The programs' windows that are on screen, from the lowest to the topmost.
    QList<XWindow> windows() const;
    /// The topmost of them with this title or class.
    std::optional<XWindow> window(const QString& titleOrClass) const;
    /// The one of them that has the keyboard; 0 if none has.
    quint32 focusedWindow() const;
    QImage screenshot() const;

    /// What the window manager leaves free of panels on the first desktop, from _NET_WORKAREA.
    std::optional<QRect> workArea() const;
    bool hasRootProperty(const QByteArray& name) const;
    bool hasSelectionOwner(const QByteArray& name) const;
    /// The process of the selection's owner, as the server knows it.
    std::optional<qint64> selectionOwnerProcess(const QByteArray& name) const;
    /// The process of the client that made the window, as long as that client is there.
    std::optional<qint64> processOf(quint32 window) const;
    /// Waits until the window manager has handled all that has happened so far.
    [[nodiscard]] bool syncWindowManager() const;

    xcb_connection_t* connection() const { return m_connection.get(); }
    quint32 atom(const QByteArray& name) const;

private:
    QByteArray property(quint32 window, const QByteArray& name) const;
    void collectWindows(quint32 window, QList<XWindow>& found) const;

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> m_connection;
    quint32 m_root = 0;
};

} // namespace quillory
