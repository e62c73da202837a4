/*
 * Puts the sidebar beside the page of the selected section and keeps the window's height within
 * the screen's work area. The sidebar writes the selection into the navigation, and the slot reads
 * it there and has `makePageArea` build the matching page. Showing, moving, a change of screen and
 * a change of its work area all lead to `fitToWorkArea`. The pages refer to members of this class,
 * which decides the order of destruction.
 */
#include "Presentation/Settings/SettingsView.h"

#include "Presentation/Settings/About/AboutSettingsView.h"
#include "Presentation/Settings/Controls/SettingsLabel.h"
#include "Presentation/Settings/Controls/SettingsScrollArea.h"
#include "Presentation/Settings/Controls/SettingsSlot.h"
#include "Presentation/Settings/Exclusions/ExclusionSettingsView.h"
#include "Presentation/Settings/GeneralSettingsView.h"
#include "Presentation/Settings/PermissionsSettingsView.h"
#include "Presentation/Settings/SettingsSidebar.h"
#include "Presentation/Settings/Shortcuts/ShortcutsSettingsView.h"
#include "Presentation/Settings/Translation/TranslationSettingsView.h"

#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

namespace quillory {

namespace {

// The fixed width, and the greatest height; a small work area reduces only the height.
constexpr QSize fullSize{800, 740};

} // namespace

SettingsView::SettingsView(const SettingsServices& services, SettingsNavigation& navigation)
    : SettingsSurface(services.appearance)
    , m_services(services)
    , m_applicationPicker(services.applications, services.language)
{
    setObjectName("settings.window");
    setFixedSize(fullSize);
    observe(this, [this] {
        setWindowTitle(m_services.language.string("settings.window.title"));
        setLocale(m_services.language.locale());
    });

    // The language store converts into the `SettingsTexts` that the sidebar takes.
    auto* sidebar = new SettingsSidebar(navigation, services.permissions, services.language);
    auto* pages = new SettingsSlot([&navigation] { return navigation.selection(); },
                                   [this](SettingsSection section) { return makePageArea(section); });
    // Kept as a member so that the destructor can delete the pages early.
    m_content = row(0, {sidebar, pages});
    fillColumn(this, 0, {m_content});
    fitToWorkArea();
}

SettingsView::~SettingsView()
{
    // The pages use the members, so they go first.
    hide();
    // Left to the `QWidget` destructor, the children would be deleted only after this class's
    // members, such as the application picker that the exclusions page refers to.
    delete m_content;
}

QWidget* SettingsView::makePageArea(SettingsSection section)
{
    auto* title =
        new SettingsLabel(SettingsTexts(m_services.language)(titleKey(section)), TextStyle::heading(22));
    QWidget* content =
        column(26, {identified("settings.page.title", title), makePage(section)}, {40, 30, 40, 32});
    // Remembers the newest page for the paging keys. The flexible space keeps a short page at the
    // top of the area.
    m_pageArea = new SettingsScrollArea(column(0, {content, flexibleSpace}));
    return m_pageArea;
}

QWidget* SettingsView::makePage(SettingsSection section)
{
    const SettingsServices& services = m_services;
    // Each section returns its page and there is no default, so a section added to the enum needs
    // a case here: reaching the end is undefined behaviour.
    switch (section) {
    case SettingsSection::general:
        return new GeneralSettingsView(services.settings, services.language, services.loginItem);
    case SettingsSection::translation:
        return new TranslationSettingsView(
            services.settings, services.language,
            {services.deepL, services.openAI, services.claude, services.ollama, services.capabilities},
            services.onDeviceEngine, services.clock);
    case SettingsSection::shortcuts:
        return new ShortcutsSettingsView(services.settings, services.language, services.hotKeyManager);
    case SettingsSection::exclusions:
        // The picker belongs to this view and not to the page, which is dropped when another
        // section is selected.
        return new ExclusionSettingsView(services.settings, services.language, services.hotKeyManager,
                                         m_applicationPicker, services.applications);
    case SettingsSection::permissions:
        return new PermissionsSettingsView(services.permissions, services.language);
    case SettingsSection::about:
        return new AboutSettingsView(services.settings, services.language, services.updateChecker,
                                     services.workspace, m_backgroundTasks, services.checkInstallation);
    }
    Q_UNREACHABLE();
}

bool SettingsView::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && onBecomeKey)
        onBecomeKey();
    else if (event->type() == QEvent::Show)
        followScreen();
    else if (event->type() == QEvent::Move)
        // The window manager's frame is known only once it has framed the window, which moves it.
        fitToWorkArea();
    // The base class gets the event in any case; the reactions above do not consume it.
    return SettingsSurface::event(event);
}

void SettingsView::followScreen()
{
    // The native window exists from the first showing on.
    if (!m_screenChange)
        m_screenChange = connect(windowHandle(), &QWindow::screenChanged, this, [this] { followScreen(); });
    // Without this the work area of the screen the window has left would still resize it. On the
    // first call there is no connection yet, and disconnecting does nothing.
    disconnect(m_workAreaChange);
    m_workAreaChange =
        connect(screen(), &QScreen::availableGeometryChanged, this, [this] { fitToWorkArea(); });
    fitToWorkArea();
}

void SettingsView::fitToWorkArea()
{
    const QRect area = screen()->availableGeometry();
    // Before the first showing there is no native window and the frame counts as zero, so the
    // height is worked out again later.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // With a work area 700 high and a frame of 30 above, the content gets 670; with 1080 it stays
    // at 740. The inner `min` keeps the lower bound from exceeding the upper one, which
    // `std::clamp` requires.
    const int height = std::clamp(area.height() - frame.top() - frame.bottom(),
                                  std::min(minimumSizeHint().height(), fullSize.height()), fullSize.height());
    // Also ends the recursion: the move below can send a move event, which leads back here with
    // the height already right.
    if (height == this->height())
        return;
    setFixedSize(fullSize.width(), height);
    // A window that the desktop has just made smaller stays where all of it can be reached.
    const QRect framed = frameGeometry();
    // `QRect::bottom` is the last row inside, hence the 1. With an area from 40 to 739 and a
    // framed height of 700 the top becomes 739 + 1 - 700 = 40. A window taller than the area is
    // placed at its top, so that the title bar stays in reach.
    if (framed.bottom() > area.bottom())
        move(framed.left(), std::max(area.top(), area.bottom() + 1 - framed.height()));
}

// Relies on the slot having built a page, since `makePageArea` is what sets `m_pageArea`.
void SettingsView::keyPressEvent(QKeyEvent* event)
{
    // The paging keys scroll the page also while the keyboard is in the sidebar.
    QScrollBar* bar = m_pageArea->verticalScrollBar();
    if (event->key() == Qt::Key_PageDown)
        bar->triggerAction(QScrollBar::SliderPageStepAdd);
    else if (event->key() == Qt::Key_PageUp)
        bar->triggerAction(QScrollBar::SliderPageStepSub);
}

} // namespace quillory
