/*
 * Hooks the settings widgets into Qt's accessibility layer at two points. A factory picks the
 * interface for the program's own widget types and returns null for other objects, which leaves
 * them to Qt. An update handler receives the accessibility events before they go out, and replaces
 * text changes of password fields with masked ones of the same length. Both hooks hold for the
 * whole process.
 */
#include "Presentation/Settings/Controls/SettingsAccessibility.h"

#include "Presentation/Settings/Controls/SettingsControl.h"
#include "Presentation/Settings/Controls/SettingsLabel.h"
#include "Presentation/Settings/Controls/SettingsOverlay.h"
#include "Presentation/Settings/Controls/SettingsProgress.h"
#include "Presentation/Settings/Controls/StatusDot.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <memory>

namespace quillory {

namespace {

// Presents a SettingsControl by its role, value and on state. It keeps no state of its own, but
// asks the widget each time.
class AccessibleControl final : public QAccessibleWidget {
public:
    explicit AccessibleControl(SettingsControl* control) : QAccessibleWidget(control, control->role()) {}

    // A value "Large" with the description "Text size" is read as two lines. Without a
    // description, trimmed() removes the line break left at the end.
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
        // The base class supplies the general flags, such as focus; the rest follows from the
        // role. With isOn() true, a check box is checked, a page tab is selected, and a radio
        // button is both.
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
        // A disabled control offers no actions, not even taking the focus.
        return control().isEnabled() ? QStringList{pressAction(), setFocusAction()} : QStringList{};
    }

    void doAction(const QString& name) override
    {
        // A press goes through click(), so it runs the same action as the mouse, and does nothing
        // on a hidden control. Other names, such as the one for setting the focus, are left to the
        // base class.
        if (name != pressAction())
            QAccessibleWidget::doAction(name);
        else if (control().isVisible())
            control().click();
    }

private:
    // The cast holds because the constructor accepts nothing but a SettingsControl.
    SettingsControl& control() const { return *static_cast<SettingsControl*>(widget()); }
};

class AccessibleHeading final : public QAccessibleWidget {
public:
    explicit AccessibleHeading(SettingsLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}

    QString text(QAccessible::Text kind) const override
    {
        // The base class doesn't take a name from a label's text, so a heading would have none
        // unless one was set.
        return kind == QAccessible::Name ? static_cast<QLabel*>(widget())->text()
                                         : QAccessibleWidget::text(kind);
    }
};

// The class name is ignored: SettingsControl has no Q_OBJECT, so Qt would name its base class
// instead. The casts look at the real type. A label that isn't a heading passes through to the
// null at the end.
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

/// For a change of a password field's text, the same change in asterisks. Else nothing.
std::unique_ptr<QAccessibleEvent> maskedChange(const QAccessibleEvent& event)
{
    auto* field = qobject_cast<QLineEdit*>(event.object());
    // Every echo mode but Normal counts as a password field, including the one that shows no
    // characters at all.
    if (!field || field->echoMode() == QLineEdit::Normal)
        return nullptr;
    // One asterisk for each UTF-16 unit keeps lengths and positions right: "abc" inserted at 2 is
    // announced as "***" inserted at 2.
    const auto masked = [](const QString& text) { return QString(text.size(), '*'); };
    if (const auto* change = dynamic_cast<const QAccessibleTextInsertEvent*>(&event))
        return std::make_unique<QAccessibleTextInsertEvent>(field, change->changePosition(),
                                                            masked(change->textInserted()));
    if (const auto* change = dynamic_cast<const QAccessibleTextRemoveEvent*>(&event))
        return std::make_unique<QAccessibleTextRemoveEvent>(field, change->changePosition(),
                                                            masked(change->textRemoved()));
    if (const auto* change = dynamic_cast<const QAccessibleTextUpdateEvent*>(&event))
        return std::make_unique<QAccessibleTextUpdateEvent>(
            field, change->changePosition(), masked(change->textRemoved()), masked(change->textInserted()));
    // For other kinds of events there is no substitute, and the caller passes on the original.
    return nullptr;
}

/// Qt hides a password field's text from whoever asks for it, but announces each change of it in the clear,
/// to every program on the accessibility bus.
void announceWithoutSecrets(QAccessibleEvent* event)
{
    // Qt has applied this one to its tables already, and must not do so twice. AT-SPI has no use for it.
    if (event->type() == QAccessible::TableModelChanged)
        return;
    const std::unique_ptr<QAccessibleEvent> substitute = maskedChange(*event);
    // updateAccessibility() calls the installed handler, so with this one in place it would call
    // itself without end. Without a handler, Qt delivers the event itself. The handler must be put
    // back afterwards, or later changes would go out unmasked.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(substitute ? substitute.get() : event);
    QAccessible::installUpdateHandler(announceWithoutSecrets);
}

} // namespace

void installSettingsAccessibility()
{
    QAccessible::installFactory(interfaceFor);
    QAccessible::installUpdateHandler(announceWithoutSecrets);
}

} // namespace quillory
