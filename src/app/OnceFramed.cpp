/*
 * Runs a callback once, the first time a widget's native window is exposed: a watcher parented to
 * the widget filters that window's events, and on the first exposure it stops watching, schedules
 * its own deletion and runs the callback.
 */
#include "app/OnceFramed.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the window's native window until it is exposed, then runs and goes.
class FramedWatch : public QObject {
public:
    FramedWatch(QWidget* window, std::function<void()> framed)
        : QObject(window)
        , m_framed(std::move(framed))
    {
        // The widget must already have a native window; the handle is dereferenced here.
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // Taken out of the watcher so that it lives through its own call, even if that call
            // deletes the widget and its watcher child.
            const std::function<void()> framed = std::move(m_framed);
            deleteLater();
            framed();
        }
        // The event is never consumed: the window still gets its expose.
        return false;
    }

private:
    std::function<void()> m_framed;
};

} // namespace

void OnceFramed(QWidget* window, std::function<void()> framed)
{
    new FramedWatch(window, std::move(framed));
}
