#include "Presentation/Settings/Controls/SettingsAccessibility.h"

#include "Presentation/Settings/Controls/SettingsControl.h"
#include "Presentation/Settings/Controls/SettingsLabel.h"
#include "Presentation/Settings/Controls/SettingsOverlay.h"
#include "Presentation/Settings/Controls/SettingsProgress.h"
#include "Presentation/Settings/Controls/StatusDot.h"

#include <QAccessibleWidget>

namespace quillory {

namespace {

class AccessibleControl final : public QAccessibleWidget {
public:
    explicit AccessibleControl(SettingsControl* control) : QAccessibleWidget(control, control->role()) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return control().value();
        // AT-SPI knows only numbers as values, so a screen reader hears this one in the description.
        if (kind == QAccessible::Description && !control().value().isEmpty())
            return (control().value() + '\n' + control().accessibleDescription()).trimmed();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = role() == QAccessible::CheckBox || role() == QAccessible::RadioButton;
        state.checked = state.checkable && control().isOn();
        state.selectable = role() == QAccessible::RadioButton || role() == QAccessible::PageTab ||
                           role() == QAccessible::MenuItem;
        state.selected = state.selectable && control().isOn();
        state.hasPopup = role() == QAccessible::ButtonMenu;
        return state;
    }

    QStringList actionNames() const override
    {
        return control().isEnabled() ? QStringList{pressAction(), setFocusAction()} : QStringList{};
    }

    void doAction(const QString& name) override
    {
        if (name != pressAction())
            QAccessibleWidget::doAction(name);
        else if (control().isVisible())
            control().click();
    }

private:
    SettingsControl& control() const { return *static_cast<SettingsControl*>(widget()); }
};

class AccessibleHeading final : public QAccessibleWidget {
public:
    explicit AccessibleHeading(SettingsLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<QLabel*>(widget())->text()
                                         : QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* control = dynamic_cast<SettingsControl*>(object))
        return new AccessibleControl(control);
    if (auto* label = dynamic_cast<SettingsLabel*>(object); label && label->isHeading())
        return new AccessibleHeading(label);
    if (auto* overlay = dynamic_cast<SettingsOverlay*>(object))
        return new QAccessibleWidget(overlay, overlay->role());
    if (auto* progress = dynamic_cast<SettingsProgress*>(object))
        return new QAccessibleWidget(progress, QAccessible::ProgressBar);
    if (auto* dot = dynamic_cast<StatusDot*>(object))
        return new QAccessibleWidget(dot, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installSettingsAccessibility()
{
    QAccessible::installFactory(interfaceFor);
}

} // namespace quillory
