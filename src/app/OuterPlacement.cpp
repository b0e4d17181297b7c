#include "OuterPlacement.h"

#include "app/OnceFramed.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

OuterPlace PlaceOuter(QSize outer, QMargins frame, QRect available, int scrollBar)
{
    const bool tall = outer.height() > available.height();
    const bool wide = outer.width() > available.width();
    // The frame is known in whole logical pixels, each side rounded: the two sides may together
    // miss by less than one, so a side cut to the area keeps one pixel short of it, lest its
    // edge leave the screen on a scaled one.
    const auto cut = [](int wanted, int room) { return wanted > room ? room - 1 : wanted; };
    const QSize size(cut(outer.width() + (tall ? scrollBar : 0), available.width()),
        cut(outer.height() + (wide ? scrollBar : 0), available.height()));
    QRect placed(QPoint(), size);
    placed.moveCenter(available.center());
    return { placed.topLeft(),
        size - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()) };
}

OuterPlacement::OuterPlacement(QWidget* window, QSize outer)
    : QObject(window)
    , m_window(window)
    , m_outer(outer)
{
    window->installEventFilter(this);
}

bool OuterPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // Shown, the window asks for its place before it is mapped, so that it appears about there;
    // its frame is not known yet, and is not asked for (Qt would keep the answer). Framed, it is
    // placed again with the real frame, then left alone.
    if (watched == m_window && event->type() == QEvent::Show) {
        m_window->removeEventFilter(this);
        place(QMargins());
        OnceFramed(m_window, [this] { place(m_window->windowHandle()->frameMargins()); });
    }
    return false;
}

void OuterPlacement::place(QMargins frame)
{
    const OuterPlace place = PlaceOuter(m_outer, frame, m_window->screen()->availableGeometry(),
        m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_window));
    // The client's corner, inside the frame's, from the one frame read now: the widget's own
    // frame geometry may still hold the frame it had at its last move.
    const QPoint client = place.frameTopLeft + QPoint(frame.left(), frame.top());
    m_window->setGeometry(QRect(client, place.client));
}
