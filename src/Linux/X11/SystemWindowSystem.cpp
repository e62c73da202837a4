#include "Linux/X11/SystemWindowSystem.h"

#include <QCursor>
#include <QScopedValueRollback>
#include <algorithm>
#include <ranges>
#include <span>
#include <xcb/shape.h>
#include <xcb/xinput.h>

namespace quillory {

namespace {

constexpr auto stackingOrder = "_NET_CLIENT_LIST_STACKING";
constexpr auto compositorSelection = "_NET_WM_CM_S";

void setShape(const XcbConnection& x, QWindow& window, xcb_shape_sk_t kind, const QPainterPath& path)
{
    // Flattened at its own size, a small curve would come out as two or three visible facets.
    constexpr qreal fineness = 16;
    const qreal scale = window.devicePixelRatio() * fineness;
    const QPolygonF polygon = QTransform::fromScale(1 / fineness, 1 / fineness)
                                  .map(path.toFillPolygon(QTransform::fromScale(scale, scale)));
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& rect : QRegion(polygon.toPolygon()))
        rectangles.push_back(
            {qint16(rect.x()), qint16(rect.y()), quint16(rect.width()), quint16(rect.height())});
    xcb_shape_rectangles(x.get(), XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, window.winId(), 0, 0,
                         rectangles.size(), rectangles.data());
    x.flush();
}

} // namespace

SystemWindowSystem::SystemWindowSystem(XcbConnection& x)
    : m_x(x)
    , m_xinput(m_watcher.extension(xcb_input_id))
    , m_qtEvents(x.subscribe([this](const xcb_generic_event_t& event) { return handleQtEvent(event); }))
    , m_watchedEvents(
          m_watcher.subscribe([this](const xcb_generic_event_t& event) { return handleWatchedEvent(event); }))
{
    x.selectEvents(x.root(), XCB_EVENT_MASK_PROPERTY_CHANGE);
    xcb_connection_t* watcher = m_watcher.get();
    // From version 2.1 on, raw events arrive even while another client holds the pointer.
    if (m_xinput &&
        !m_watcher.reply(xcb_input_xi_query_version_reply, xcb_input_xi_query_version(watcher, 2, 2)))
        m_xinput = nullptr;
    m_watcher.watchSelection(m_watcher.screenSelection(compositorSelection));
    followCompositor();
}

void SystemWindowSystem::followCompositor()
{
    hasCompositor = m_watcher.selectionOwner(m_watcher.screenSelection(compositorSelection)) != XCB_NONE;
}

void SystemWindowSystem::raise(QWindow& window, WindowLevel level)
{
    std::erase_if(m_floating,
                  [&](const Floating& known) { return !known.window || known.window == &window; });
    const auto place = std::ranges::upper_bound(m_floating, level, {}, &Floating::level);
    const auto raised = m_floating.insert(place, {&window, xcb_window_t(window.winId()), level});
    // The window grows about its middle. Until it has painted again its old picture must not jump sideways.
    const quint32 gravity = XCB_GRAVITY_NORTH;
    xcb_change_window_attributes(m_x.get(), raised->id, XCB_CW_BIT_GRAVITY, &gravity);

    const quint32 mode = XCB_STACK_MODE_ABOVE;
    for (const Floating& floating : std::span(raised, m_floating.end())) {
        if (floating.isShown())
            xcb_configure_window(m_x.get(), floating.id, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    }
    m_x.flush();
}

/// Some window managers put a window that they raise on top of everything. Ours go back just above it, and no
/// higher: what lies there, a pop-up or a lock screen, must stay on top.
void SystemWindowSystem::stayAboveManagedWindows() const
{
    if (std::ranges::none_of(m_floating, &Floating::isShown))
        return;
    const QList<quint32> clients = m_x.numbers(m_x.root(), stackingOrder);
    xcb_window_t frame = clients.isEmpty() ? XCB_NONE : clients.last();
    while (frame != XCB_NONE && m_x.parentOf(frame) != m_x.root())
        frame = m_x.parentOf(frame);
    const auto tree = m_x.reply(xcb_query_tree_reply, xcb_query_tree(m_x.get(), m_x.root()));
    if (frame == XCB_NONE || !tree)
        return;

    const std::span stack(xcb_query_tree_children(tree.get()), tree->children_len);
    const std::array<quint32, 2> aboveFrame{frame, XCB_STACK_MODE_ABOVE};
    for (const Floating& floating : m_floating | std::views::reverse) {
        if (floating.isShown() && std::ranges::find(stack, floating.id) < std::ranges::find(stack, frame)) {
            m_x.errorOf(xcb_configure_window_checked(m_x.get(), floating.id,
                                                     XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                                                     aboveFrame.data()));
        }
    }
}

void SystemWindowSystem::setOutline(QWindow& window, const std::optional<QPainterPath>& outline)
{
    if (outline)
        return setShape(m_x, window, XCB_SHAPE_SK_BOUNDING, *outline);
    xcb_shape_mask(m_x.get(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window.winId(), 0, 0, XCB_NONE);
    m_x.flush();
}

void SystemWindowSystem::setClickableArea(QWindow& window, const QRect& area)
{
    QPainterPath path;
    path.addRect(area);
    setShape(m_x, window, XCB_SHAPE_SK_INPUT, path);
}

void SystemWindowSystem::takeKeyboard(QWindow& window)
{
    if (const xcb_window_t current = m_x.inputFocus(); !isFloating(current))
        m_previousFocus = current;
    focus(window.winId(), XCB_CURRENT_TIME);
}

void SystemWindowSystem::returnKeyboard(QWindow& window)
{
    if (!hasKeyboard(window))
        return;
    // The window manager is about to focus the window under a click, with the time of the click. The server
    // ignores whichever of the two requests is the older, so ours must be that one.
    if (m_currentClick && focus(m_previousFocus, *m_currentClick - 1) && !hasKeyboard(window))
        return;

    // The window that had the keyboard may have closed, or lie on another workspace by now.
    QList<quint32> heirs = m_x.numbers(m_x.root(), stackingOrder);
    heirs << m_x.number(m_x.root(), "_NET_ACTIVE_WINDOW").value_or(XCB_NONE) << m_previousFocus;
    if (std::ranges::none_of(heirs | std::views::reverse,
                             [this](xcb_window_t heir) { return focus(heir, XCB_CURRENT_TIME); }))
        focus(XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
}

bool SystemWindowSystem::hasKeyboard(const QWindow& window) const
{
    return window.handle() && m_x.inputFocus() == window.winId();
}

bool SystemWindowSystem::isFloating(xcb_window_t id) const
{
    return std::ranges::any_of(m_floating,
                               [id](const Floating& known) { return known.window && known.id == id; });
}

/// False for a window that is not on screen.
bool SystemWindowSystem::focus(xcb_window_t window, xcb_timestamp_t time) const
{
    return window != XCB_NONE &&
           m_x.errorOf(xcb_set_input_focus_checked(m_x.get(), XCB_INPUT_FOCUS_POINTER_ROOT, window, time)) ==
               0;
}

void SystemWindowSystem::setWatchingClicks(bool isWatching)
{
    if (!m_xinput)
        return;
    const struct {
        xcb_input_event_mask_t header;
        quint32 events;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, isWatching ? XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS : 0U};
    xcb_input_xi_select_events(m_watcher.get(), m_watcher.root(), 1, &mask.header);
    m_watcher.flush();
}

bool SystemWindowSystem::handleQtEvent(const xcb_generic_event_t& event)
{
    const int type = eventType(event);
    if (type == XCB_PROPERTY_NOTIFY &&
        eventAs<xcb_property_notify_event_t>(event).atom == m_x.atom(stackingOrder))
        stayAboveManagedWindows();
    if (type != XCB_FOCUS_IN && type != XCB_FOCUS_OUT)
        return false;

    const auto& change = eventAs<xcb_focus_in_event_t>(event);
    if (!isFloating(change.event))
        return false;
    // Any global shortcut grabs the keyboard while it is held. Qt would take that for a loss of the focus.
    if (change.mode == XCB_NOTIFY_MODE_GRAB)
        return type == XCB_FOCUS_OUT;
    Q_EMIT keyboardMoved();
    return false;
}

bool SystemWindowSystem::handleWatchedEvent(const xcb_generic_event_t& event)
{
    if (m_watcher.isSelectionChange(event))
        followCompositor();

    if (m_xinput && eventType(event) == XCB_GE_GENERIC) {
        const auto& press = eventAs<xcb_input_raw_button_press_event_t>(event);
        if (press.extension == m_xinput->major_opcode && press.event_type == XCB_INPUT_RAW_BUTTON_PRESS &&
            (press.detail == XCB_BUTTON_INDEX_1 || press.detail == XCB_BUTTON_INDEX_3)) {
            const QScopedValueRollback click(m_currentClick, std::optional(press.time));
            Q_EMIT pointerPressed(QCursor::pos(), press.time);
        }
    }
    return true;
}

} // namespace quillory
