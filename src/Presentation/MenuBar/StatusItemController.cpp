#include "Presentation/MenuBar/StatusItemController.h"

#include "Presentation/MenuBar/StatusIcon.h"

#include <QCursor>
#include <QGuiApplication>

namespace quillory {

StatusItemController::StatusItemController(StatusItemServices services) : m_services(std::move(services))
{
    noteFrontmostApplication();
}

void StatusItemController::start()
{
    if (m_observer)
        return;
    QObject* observer = &m_observer.emplace();
    QObject::connect(&m_services.workspace, &Workspace::didActivateApplication, observer,
                     [this] { noteFrontmostApplication(); });
    observe(observer, [this] {
        // Qt settles on a protocol for good when the first item is made, so that waits for a tray.
        const bool isVisible = m_services.settings.showsMenuBarIcon() && m_services.hasTray();
        untracked([&] { updateVisibility(isVisible); });
    });
}

void StatusItemController::stop()
{
    m_observer.reset();
    m_item.reset();
}

StatusItemController::Route StatusItemController::route(MenuBarClickAction action, bool rightClick,
                                                        bool option, bool secureInputActive)
{
    const bool isPlainClick = !rightClick && !option && !secureInputActive;
    return action == MenuBarClickAction::openInput && isPlainClick ? Route::openInput : Route::showMenu;
}

void StatusItemController::updateVisibility(bool isVisible)
{
    if (!isVisible)
        m_item.reset();
    if (!isVisible || m_item)
        return;

    Item& item = m_item.emplace(m_services);
    // A tray that draws the menu itself may read it before it ever asks to show it.
    rebuildMenu();
    QObject::connect(&item.menu, &QMenu::aboutToShow, &item.icon, [this] { rebuildMenu(); });
    QObject::connect(&item.icon, &QSystemTrayIcon::activated, &item.icon,
                     [this](auto reason) { clicked(reason); });
    item.icon.setContextMenu(&item.menu);
    item.icon.show();
    // The dot changes as soon as the status does. Only a status that cannot tell is asked each second, which
    // would otherwise be all that wakes the program at rest.
    observe(&item.icon, [this] {
        updateSecureInputIndicator();
        const bool isFollowed = m_services.secureInput.isFollowed();
        untracked([&] {
            TaskSlot& poll = m_item->secureInputPoll;
            if (isFollowed)
                poll.cancel();
            else if (!poll.isRunning())
                poll.start([this](std::stop_token stop) { return pollSecureInput(stop); });
        });
    });
}

void StatusItemController::clicked(QSystemTrayIcon::ActivationReason reason)
{
    const bool rightClick = reason == QSystemTrayIcon::Context;
    if (!rightClick && reason != QSystemTrayIcon::Trigger)
        return;
    noteFrontmostApplication();
    const bool option = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    if (route(m_services.settings.menuBarClickAction(), rightClick, option, updateSecureInputIndicator()) ==
        Route::openInput)
        m_services.onInput();
    else if (!m_item->menu.isVisible()) // Qt has opened it already for most right clicks.
        m_item->menu.popup(QCursor::pos());
}

void StatusItemController::rebuildMenu()
{
    noteFrontmostApplication();
    m_item->menu.rebuild(updateSecureInputIndicator(), m_lastExternalApp);
}

void StatusItemController::noteFrontmostApplication()
{
    const auto frontmost = m_services.workspace.frontmostApplication();
    if (frontmost && !frontmost->isCurrentProcess())
        m_lastExternalApp = frontmost;
}

bool StatusItemController::updateSecureInputIndicator()
{
    const bool isActive = m_services.secureInput.isActive();
    if (std::exchange(m_item->showsDot, isActive) != isActive)
        m_item->icon.setIcon(statusIcon(isActive));
    // The tool tip is all that a tray offers to a screen reader.
    const QString label =
        isActive ? "Quillory, " + m_services.language.string("menu.secure_input.active") : "Quillory";
    if (m_item->icon.toolTip() != label)
        m_item->icon.setToolTip(label);
    return isActive;
}

Task<> StatusItemController::pollSecureInput(std::stop_token stop)
{
    while (true) {
        co_await m_services.clock.sleep(1s, stop);
        updateSecureInputIndicator();
    }
}

} // namespace quillory
