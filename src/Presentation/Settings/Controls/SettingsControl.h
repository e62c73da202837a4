#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QPointer>
#include <functional>
#include <optional>

namespace quillory {

/// What every pressable control shares: the mouse, Space and Return, the focus ring, and how assistive
/// technology sees it. Its state is its model's: pressing it only runs the action.
class SettingsControl : public QAbstractButton {
public:
    using Action = std::function<void()>;

    ~SettingsControl() override;

    QAccessible::Role role() const { return m_role; }
    /// Whether a switch is on, or a row is the selected one.
    bool isOn() const { return m_isOn; }
    const QString& value() const { return m_value; }

protected:
    SettingsControl(QAccessible::Role role, Action action);

    void setOn(bool isOn);
    void setValue(const QString& value);
    /// `clearance` keeps the ring off a control that has no padding of its own.
    void setFocusShape(qreal cornerRadius, QMargins clearance = {});

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void updateFocusRing();

    QAccessible::Role m_role;
    bool m_isOn = false;
    QString m_value;
    std::optional<qreal> m_focusRadius;
    QMargins m_focusClearance;
    QPointer<QWidget> m_focusRing;
};

} // namespace quillory
