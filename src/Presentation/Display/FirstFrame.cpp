#include "Presentation/Display/FirstFrame.h"

#include <QTimer>

namespace quillory {

void afterFirstFrame(QWindow& window, std::function<void()> work)
{
    struct Watcher : QObject {
        std::function<void()> work;
        bool eventFilter(QObject* window, QEvent* event) override
        {
            // An exposure is painted there and then, so the timer goes off once that frame is out.
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(window)->isExposed()) {
                QTimer::singleShot(0, window, std::move(work));
                deleteLater();
                window->removeEventFilter(this);
            }
            return false;
        }
    };
    auto* watcher = new Watcher;
    watcher->setParent(&window);
    watcher->work = std::move(work);
    window.installEventFilter(watcher);
}

} // namespace quillory
