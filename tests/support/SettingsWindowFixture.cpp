/*
 * Builds the settings window around fakes and works it as a user would, with mouse clicks and keys
 * sent to the real window. show() must come first: it creates the controller, and the other
 * methods look up the window by its object name and throw without one. Controls are found by
 * object name among the visible widgets. Actions end by draining the event queue, so a test can
 * check their effect right after.
 */
#include "support/SettingsWindowFixture.h"

#include "Presentation/Settings/Controls/SettingsPopupMenu.h"
#include "support/FakeTranslationService.h"
#include "support/Waiting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <algorithm>

namespace quillory {

namespace {

// Visible here does not mean in view: a widget that is scrolled out of sight is found as well,
// which is why clickOn() scrolls first.
template <class Widget = QWidget>
QList<Widget*> onScreen(const QWidget& root, const QString& identifier = {})
{
    QList<Widget*> found = root.findChildren<Widget*>(identifier);
    found.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
    return found;
}

// Scroll areas may be nested, so each one around the widget is scrolled, from the inside out. The
// click goes to the window at the widget's centre and not to the widget itself, so whatever lies
// on top there receives it.
void clickOn(QWidget& widget)
{
    for (QWidget* outer = widget.parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(outer))
            area->ensureWidgetVisible(&widget);
    }
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {},
                      widget.mapTo(widget.window(), widget.rect().center()));
    drainEvents();
}

} // namespace

SettingsWindowFixture::SettingsWindowFixture()
    : deepL(keyed(ProviderID::deepl))
    , openAI(keyed(ProviderID::openai))
    , claude(keyed(ProviderID::claude))
    , ollama(settings, registry, ollamaCheck,
             [](const OllamaOptions&) { return std::make_shared<FakeTranslationService>("ollama"); })
{
    hotKeys.bindings = &settings.hotKeys;
}

// Runs while the constructor initialises its members, so the members named here must be declared
// before the configurations. The factory ignores the key it is given and makes a fake named after
// the provider.
ProviderConfiguration SettingsWindowFixture::keyed(ProviderID provider)
{
    return {provider, settings, registry, keyring, keyCheck, [provider](const ProviderAPIKey&) {
                return std::make_shared<FakeTranslationService>(rawValue(provider));
            }};
}

void SettingsWindowFixture::show(std::optional<SettingsSection> section)
{
    // The services are put together at the first show, and later calls reuse the same controller.
    if (!controller) {
        SettingsServices services{settings,     language,  permissions,  loginItem, hotKeys,    &deepL,
                                  &openAI,      &claude,   &ollama,      updates,   appearance, clock,
                                  capabilities, workspace, applications, engine};
        services.checkInstallation = [this](std::stop_token) -> Task<QList<InstallationFault>> {
            // The list is copied when a check runs, so a test may change the faults between
            // checks.
            co_return QList(installationFaults);
        };
        controller.emplace(std::move(services));
    }
    controller->show(section, true);
    // Key presses and focus depend on the window being active, so showing it is not enough.
    if (!waitUntil([this] { return window().isActiveWindow(); }))
        throw std::runtime_error("the settings window never got the keyboard");
    drainEvents();
}

QWidget& SettingsWindowFixture::window() const
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "settings.window")
            return *widget;
    }
    throw std::runtime_error("there is no settings window");
}

bool SettingsWindowFixture::shows(const QString& identifier) const
{
    return !onScreen(window(), identifier).isEmpty();
}

QWidget& SettingsWindowFixture::control(const QString& identifier) const
{
    const QList<QWidget*> found = onScreen(window(), identifier);
    // Two visible widgets with one identifier are an error just as none is, so a test cannot work
    // the wrong one unnoticed. Use shows() to ask without throwing.
    if (found.size() != 1)
        throw std::runtime_error(
            QString("%1 is shown %2 times").arg(identifier).arg(found.size()).toStdString());
    return *found.first();
}

QString SettingsWindowFixture::nameOf(const QString& identifier) const
{
    // Read through the accessibility interface, so a test checks what assistive technology is
    // told.
    return QAccessible::queryAccessibleInterface(&control(identifier))->text(QAccessible::Name);
}

QString SettingsWindowFixture::valueOf(const QString& identifier) const
{
    return QAccessible::queryAccessibleInterface(&control(identifier))->text(QAccessible::Value);
}

bool SettingsWindowFixture::showsText(const QString& text) const
{
    return std::ranges::any_of(onScreen<QLabel>(window()),
                               [&](const QLabel* label) { return label->text() == text; });
}

QString SettingsWindowFixture::focusedIdentifier() const
{
    return window().focusWidget() ? window().focusWidget()->objectName() : QString();
}

void SettingsWindowFixture::click(const QString& identifier) const
{
    // Changes still in the queue may show, hide or move the control, so they are dealt with before
    // it is looked up.
    drainEvents();
    clickOn(control(identifier));
}

void SettingsWindowFixture::choose(const QString& popup, const QString& title) const
{
    click(popup);
    for (QAbstractButton* entry : onScreen<QAbstractButton>(window())) {
        // The parent must be a popup menu, or a button elsewhere in the window with the same name
        // could be clicked.
        if (dynamic_cast<SettingsPopupMenu*>(entry->parent()) && entry->accessibleName() == title)
            return clickOn(*entry);
    }
    throw std::runtime_error("the menu does not offer " + title.toStdString());
}

void SettingsWindowFixture::press(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 scanCode) const
{
    if (scanCode == 0) {
        QTest::keyClick(window().windowHandle(), key, modifiers);
    } else {
        // QTest::keyClick takes no scan code, so the event is built by hand. It is a press without
        // a release, unlike the branch above.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0);
        QCoreApplication::sendEvent(window().windowHandle(), &event);
    }
    drainEvents();
}

void SettingsWindowFixture::type(const QString& text) const
{
    // The keys go to the widget that has the focus, so click or focus a field first.
    QTest::keyClicks(window().focusWidget(), text);
    drainEvents();
}

void SettingsWindowFixture::chooseFile(const QString& path) const
{
    QFileDialog* dialog = onScreen<QFileDialog>(window()).at(0);
    // The dialog must already be open, and must be Qt's own, as a native one has no such field.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
    // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
    drainEvents();
}

} // namespace quillory
