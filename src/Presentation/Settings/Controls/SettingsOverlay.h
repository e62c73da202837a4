#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace quillory {

/// A card that floats over a SettingsSurface and has the mouse and the keyboard to itself. As it is drawn
/// inside the window, it has round corners and a shadow with or without a compositor. It goes when the
/// view that opened it leaves the screen, and deletes itself.
class SettingsOverlay : public QWidget {
public:
    QAccessible::Role role() const { return m_role; }

    /// Closes the overlay and gives the keyboard back, unless it is locked.
    virtual void dismiss();
    void setLocked(bool isLocked) { m_isLocked = isLocked; }
    bool isLocked() const { return m_isLocked; }

protected:
    SettingsOverlay(QWidget* opener, QAccessible::Role role);

    void paintCard(const QRect& card, qreal cornerRadius);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QAccessible::Role m_role;
    QPointer<QWidget> m_returnFocus;
    bool m_isLocked = false;
};

} // namespace quillory
