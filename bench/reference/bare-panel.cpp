// The least that Qt needs for what Quillory does on Alt+A: the yardstick of the panel and idle benchmarks.

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <xcb/xcb.h>

namespace {

// The grab in main() and the test in nativeEventFilter() must name the same keycode, since the
// filter lets the press of any other key pass on to Qt.
constexpr xcb_keycode_t keyA = 38;

class Panel final : public QWidget, public QAbstractNativeEventFilter {
public:
    Panel() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    {
        setWindowTitle("Bare panel");
        setAttribute(Qt::WA_TranslucentBackground);
        setGeometry(380, 0, 680, 252);
    }

private:
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        // The cast comes before the type is known, which works because response_type is the first
        // byte of every XCB event; detail is read only once the type is a key press.
        const auto* event = static_cast<const xcb_key_press_event_t*>(message);
        if (event->response_type != XCB_KEY_PRESS || event->detail != keyA)
            return false;
        // From here isVisible() tells the new state, so activation is asked for on the press that
        // shows the panel and not on the one that hides it.
        setVisible(!isVisible());
        if (isVisible())
            activateWindow();
        return true;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::black);
        // The shape spans x 100 to 580 of the 680 pixel window and 132 of its 252 pixels of
        // height; with the translucent background the rest stays see-through.
        painter.drawRoundedRect(100, 0, 480, 132, 28, 28);
        painter.setPen(Qt::white);
        painter.drawText(126, 70, "Type or paste text");
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    xcb_connection_t* x = application.nativeInterface<QNativeInterface::QX11Application>()->connection();
    // The grab is on the root window, so the press arrives whichever program has the focus. It
    // matches Mod1 with no other modifier held, and the asynchronous modes let input go on without
    // a call to release it.
    xcb_grab_key(x, 0, xcb_setup_roots_iterator(xcb_get_setup(x)).data->root, XCB_MOD_MASK_1, keyA,
                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    Panel panel;
    application.installNativeEventFilter(&panel);

    QWidget window;
    window.setWindowTitle("Bare window");
    window.setGeometry(320, 100, 800, 740);
    window.show();
    return QApplication::exec();
}
