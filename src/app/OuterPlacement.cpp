#include "OuterPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// How long after its first showing a window manager may still be framing the window, and how
// often the frame is looked at meanwhile. Later moves and resizes are the user's own.
constexpr std::chrono::seconds kSettling { 3 };
constexpr std::chrono::milliseconds kLookEvery { 40 };

} // namespace

OuterPlace PlaceOuter(QSize outer, QMargins frame, QRect available)
{
    QRect placed(QPoint(), outer);
    placed.moveCenter(available.center());
    placed.moveLeft(std::max(placed.left(), available.left()));
    placed.moveTop(std::max(placed.top(), available.top()));
    return { placed.topLeft(),
        outer - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()) };
}

OuterPlacement::OuterPlacement(QWidget* window, QSize outer)
    : QObject(window)
    , m_window(window)
    , m_outer(outer)
{
    window->installEventFilter(this);
    m_settling.setInterval(kLookEvery);
    connect(&m_settling, &QTimer::timeout, this, &OuterPlacement::placeAgainIfFramed);
}

bool OuterPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Show && !m_placedWith) {
        m_settledBy = std::chrono::steady_clock::now() + kSettling;
        place();
        m_settling.start();
    }
    return false;
}

void OuterPlacement::placeAgainIfFramed()
{
    if (std::chrono::steady_clock::now() >= m_settledBy) {
        m_settling.stop();
        return;
    }
    // Until the window has settled, it is put back whenever its frame is found elsewhere than
    // asked: the window manager may frame it, and Qt learn where it put it, in either order.
    const OuterPlace place = PlaceOuter(m_outer, frame(), m_window->screen()->availableGeometry());
    const QPoint off = place.frameTopLeft - m_window->frameGeometry().topLeft();
    if (frame() != m_placedWith || m_window->size() != place.client || off.manhattanLength() > 1)
        this->place();
}

QMargins OuterPlacement::frame() const
{
    return m_window->windowHandle() ? m_window->windowHandle()->frameMargins() : QMargins();
}

void OuterPlacement::place()
{
    m_placedWith = frame();
    const OuterPlace place
        = PlaceOuter(m_outer, *m_placedWith, m_window->screen()->availableGeometry());
    // Placed by its client area, moved by where its frame is found to be: how a window manager
    // takes a position asked for before it framed the window (the frame's or the client's)
    // differs from one to another.
    const QPoint shift = place.frameTopLeft - m_window->frameGeometry().topLeft();
    m_window->setGeometry(QRect(m_window->geometry().topLeft() + shift, place.client));
}
