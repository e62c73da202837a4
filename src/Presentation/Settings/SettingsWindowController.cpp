#include "Presentation/Settings/SettingsWindowController.h"

#include "Presentation/Display/FirstFrame.h"
#include "Presentation/Settings/Exclusions/ApplicationIcon.h"
#include "Presentation/Settings/SettingsView.h"
#include "Settings/Localization/LanguageStore.h"
#include "System/LoginItem/LoginItemService.h"
#include "System/Permissions/PermissionsManaging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QScreen>

namespace quillory {

SettingsWindowController::SettingsWindowController(SettingsServices services)
    : m_services(services)
    , m_window(std::make_unique<SettingsView>(m_services, m_navigation))
    , m_toolkitLanguage([this] { translateToolkit(); })
{
    m_window->onBecomeKey = [this] { refreshSystemState(); };
    m_window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);

    const QRect screen = m_window->screen()->availableGeometry();
    const QPoint centred = screen.center() - m_window->rect().center();
    m_window->move(std::max(centred.x(), screen.left()), std::max(centred.y(), screen.top()));
}

SettingsWindowController::~SettingsWindowController() = default;

void SettingsWindowController::show(std::optional<SettingsSection> section, bool activate)
{
    m_navigation.select(section);
    refreshSystemState();
    m_window->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    const bool isFirstShowing = !m_window->windowHandle();
    m_window->showNormal();
    if (isFirstShowing)
        afterFirstFrame(*m_window->windowHandle(), &ApplicationIcon::prepareThemes);
    m_window->raise();
    if (activate)
        m_window->activateWindow();
}

QWindow* SettingsWindowController::windowHandle() const
{
    return m_window->windowHandle();
}

void SettingsWindowController::close()
{
    m_window->close();
}

void SettingsWindowController::refreshSystemState()
{
    m_services.permissions.refreshStatuses();
    m_services.loginItem.refresh();
}

void SettingsWindowController::translateToolkit()
{
    QCoreApplication::removeTranslator(&m_toolkitTranslator);
    if (m_services.language.language() != InterfaceLanguage::english &&
        m_toolkitTranslator.load("qtbase_" + rawValue(m_services.language.language()),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_toolkitTranslator);
}

} // namespace quillory
