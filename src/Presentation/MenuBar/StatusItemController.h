#pragma once

#include "Presentation/MenuBar/StatusMenu.h"
#include "Support/Observation.h"
#include "Support/TaskSlot.h"

#include <QSystemTrayIcon>

namespace quillory {

/// Our item in the desktop's tray: the mark, a red dot while secure input is on, and the menu.
class StatusItemController {
public:
    enum class Route { openInput, showMenu };

    explicit StatusItemController(StatusItemServices services);

    /// From now on the item is there whenever the settings want it, once the desktop has a tray.
    void start();
    void stop();

    /// Null while the item is not shown.
    QSystemTrayIcon* statusItem() { return m_item ? &m_item->icon : nullptr; }

    static Route route(MenuBarClickAction action, bool rightClick, bool option, bool secureInputActive);

private:
    struct Item {
        explicit Item(const StatusItemServices& services) : menu(services) {}

        StatusMenu menu;
        QSystemTrayIcon icon;
        std::optional<bool> showsDot;
        /// Only while the status cannot tell of its changes.
        TaskSlot secureInputPoll;
    };

    void updateVisibility(bool isVisible);
    void clicked(QSystemTrayIcon::ActivationReason reason);
    void rebuildMenu();
    void noteFrontmostApplication();
    /// Returns whether secure input is on.
    bool updateSecureInputIndicator();
    Task<> pollSecureInput(std::stop_token stop);

    StatusItemServices m_services;
    std::optional<RunningApplication> m_lastExternalApp;
    std::optional<Item> m_item;
    /// Owns the observations, from start() to stop().
    std::optional<QObject> m_observer;
};

} // namespace quillory
