/*
 * Tells which application is in front, finds and activates applications by their windows, and
 * opens URLs. It listens for property changes on the root window; `handleRootChange` reads the new
 * state, compares it with the last one and signals only a difference. `applicationOf` turns a
 * window into an application by its process and class. `m_lastFrontmost` serves both as a cache
 * for repeated questions and as the answer while a window of our own or a panel borrows the
 * keyboard.
 */
#include "Linux/X11/SystemWorkspace.h"

#include "Platform/BundleInfo.h"

#include <QDesktopServices>

namespace quillory {

namespace {

constexpr auto activeWindow = "_NET_ACTIVE_WINDOW";
constexpr auto currentDesktop = "_NET_CURRENT_DESKTOP";
/// What the window manager supports. It sets this when it starts, and removes it when it quits.
constexpr auto supported = "_NET_SUPPORTED";

// The window is left out of the comparison, so a move between two windows of one application
// announces nothing. The identifier counts as well because windows without a known process share
// process 0.
bool isSameApplication(const std::optional<RunningApplication>& left,
                       const std::optional<RunningApplication>& right)
{
    if (!left || !right)
        return left == right;
    return left->processIdentifier == right->processIdentifier &&
           left->bundleIdentifier == right->bundleIdentifier;
}

} // namespace

SystemWorkspace::SystemWorkspace(XcbConnection& x, const SystemApplicationCatalog& catalog)
    : m_x(x)
    , m_catalog(catalog)
{
    m_events = x.subscribe([this](const xcb_generic_event_t& event) {
        if (eventType(event) == XCB_PROPERTY_NOTIFY) {
            if (const auto& change = eventAs<xcb_property_notify_event_t>(event); change.window == m_x.root())
                handleRootChange(change.atom);
        }
        return false;
    });
    // Selected before the first reading: a change in between then still brings an event, and the
    // comparison in `handleRootChange` drops it if it was already seen.
    x.selectEvents(x.root(), XCB_EVENT_MASK_PROPERTY_CHANGE);
    m_announced = frontmostApplication();
    m_desktop = x.number(x.root(), currentDesktop);
    m_announcesActivations = namesActiveWindow();
}

std::optional<RunningApplication> SystemWorkspace::frontmostApplication() const
{
    // Some window managers name no active window while an unmanaged one has the keyboard, and for a moment
    // after.
    xcb_window_t window = m_x.number(m_x.root(), activeWindow).value_or(XCB_NONE);
    // Each shortcut asks several times, and a full answer takes several round trips.
    if (window != XCB_NONE && m_lastFrontmost && m_lastFrontmost->window == window)
        return m_lastFrontmost;
    if (window == XCB_NONE)
        window = focusedTopLevel();

    // With no window in focus there is no frontmost application. A window that only borrows the
    // keyboard leaves the last answer standing, unless that application's windows have gone. An
    // unmanaged window of another program gives none.
    if (window == XCB_NONE) {
        m_lastFrontmost.reset();
    } else if (onlyBorrowsKeyboard(window)) {
        if (m_lastFrontmost && isTerminated(*m_lastFrontmost))
            m_lastFrontmost.reset();
    } else {
        m_lastFrontmost = isUnmanaged(window) ? std::nullopt : applicationOf(window);
    }
    return m_lastFrontmost;
}

std::optional<RunningApplication> SystemWorkspace::runningApplication(qint64 processIdentifier) const
{
    const xcb_window_t window = topmostWindowOf(processIdentifier);
    return window == XCB_NONE ? std::nullopt : applicationOf(window);
}

void SystemWorkspace::activate(const RunningApplication& application)
{
    const xcb_window_t window = windowOf(application);
    if (window == XCB_NONE)
        return;
    // Without a window manager nobody would act on the message below, so the focus is set
    // directly. The checked call collects the error that the server returns for a window not on
    // screen.
    if (!m_x.number(m_x.root(), "_NET_SUPPORTING_WM_CHECK")) {
        m_x.errorOf(
            xcb_set_input_focus_checked(m_x.get(), XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME));
        return;
    }
    // A request made for the user is exempt from focus-stealing prevention.
    constexpr quint32 fromUser = 2;
    const xcb_client_message_event_t request{.response_type = XCB_CLIENT_MESSAGE,
                                             .format = 32,
                                             .window = window,
                                             .type = m_x.atom(activeWindow),
                                             .data = {.data32 = {fromUser, XCB_CURRENT_TIME}}};
    xcb_send_event(m_x.get(), false, m_x.root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    m_x.flush();
}

bool SystemWorkspace::openURL(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void SystemWorkspace::handleRootChange(xcb_atom_t property)
{
    if (property == m_x.atom(activeWindow)) {
        const auto frontmost = frontmostApplication();
        if (!isSameApplication(std::exchange(m_announced, frontmost), frontmost))
            Q_EMIT didActivateApplication(frontmost);
    } else if (property == m_x.atom(currentDesktop)) {
        const auto desktop = m_x.number(m_x.root(), currentDesktop);
        if (std::exchange(m_desktop, desktop) != desktop)
            Q_EMIT activeSpaceDidChange();
    } else if (property == m_x.atom(supported)) {
        // Once the window manager has removed the list it reads as empty, and activations no
        // longer count as announced.
        m_announcesActivations = namesActiveWindow();
    }
}

bool SystemWorkspace::namesActiveWindow() const
{
    return m_x.numbers(m_x.root(), supported).contains(m_x.atom(activeWindow));
}

xcb_window_t SystemWorkspace::focusedTopLevel() const
{
    xcb_window_t window = m_x.inputFocus();
    // The focus may lie on a child window without a class, so the search climbs until an ancestor
    // has one. Past the root it ends with none.
    while (window != XCB_NONE && m_x.property(window, "WM_CLASS").isEmpty())
        window = m_x.parentOf(window);
    return window;
}

bool SystemWorkspace::isUnmanaged(xcb_window_t window) const
{
    const auto attributes =
        m_x.reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(m_x.get(), window));
    // A window that no longer exists counts as unmanaged, so `frontmostApplication` makes no
    // application of it.
    return !attributes || attributes->override_redirect;
}

/// Our HUD and overlays, and a desktop's panel when its tray is clicked.
bool SystemWorkspace::onlyBorrowsKeyboard(xcb_window_t window) const
{
    if (isUnmanaged(window))
        return m_x.processOf(window) == QCoreApplication::applicationPid();
    return m_x.numbers(window, "_NET_WM_WINDOW_TYPE").contains(m_x.atom("_NET_WM_WINDOW_TYPE_DOCK"));
}

std::optional<RunningApplication> SystemWorkspace::applicationOf(xcb_window_t window) const
{
    RunningApplication application{.processIdentifier = m_x.processOf(window).value_or(0), .window = window};
    if (application.isCurrentProcess()) {
        application.bundleIdentifier = BundleInfo::identifier;
        application.localizedName = "Quillory";
        return application;
    }

    // The property `term`, NUL, `Term`, NUL splits into two names, the instance and then the
    // class. A single name serves as both. Without one the process alone must do, and if that is
    // unknown too there is no application.
    const QStringList names =
        QString::fromUtf8(m_x.property(window, "WM_CLASS")).split(QChar(0), Qt::SkipEmptyParts);
    if (names.isEmpty())
        return application.processIdentifier == 0 ? std::nullopt : std::optional(application);

    const ApplicationIdentity identity = m_catalog.identify({names.first(), names.last()});
    application.bundleIdentifier = identity.identifier;
    application.localizedName = identity.name;
    application.isTerminal = identity.isTerminal;
    return application;
}

xcb_window_t SystemWorkspace::windowOf(const RunningApplication& application) const
{
    // The server gives the window numbers of an ended client to the next one.
    const bool isThere = m_x.parentOf(application.window) != XCB_NONE &&
                         m_x.processOf(application.window).value_or(0) == application.processIdentifier;
    return isThere ? application.window : topmostWindowOf(application.processIdentifier);
}

xcb_window_t SystemWorkspace::topmostWindowOf(qint64 processIdentifier) const
{
    const QList<quint32> bottomFirst = m_x.numbers(m_x.root(), "_NET_CLIENT_LIST_STACKING");
    for (auto window = bottomFirst.rbegin(); window != bottomFirst.rend(); ++window) {
        // An unknown process is an empty optional, which does not equal 0. An application recorded
        // with process 0 because its window named none is therefore found only by that window, in
        // `windowOf`.
        if (m_x.processOf(*window) == processIdentifier)
            return *window;
    }
    return XCB_NONE;
}

} // namespace quillory
