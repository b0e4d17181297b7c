#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of this outer size (frame and title bar included) goes: centred in the
// screen's available area, its client that size less the frame. On a screen too small for it
// (a high scale factor on a small screen), it is cut to the area, and its content scrolls: the
// other side grows by a scroll bar's width where the area leaves room for one.
struct OuterPlace {
    QPoint frameTopLeft;
    QSize client;
};
OuterPlace PlaceOuter(QSize outer, QMargins frame, QRect available, int scrollBar);

// Places a top-level window at an outer size, centred, once: as it is first shown, where the
// window manager's frame is not known yet, and again when it first appears on the screen,
// framed by then. After that the window is the user's: moved or resized, it stays.
class OuterPlacement : public QObject {
public:
    OuterPlacement(QWidget* window, QSize outer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(QMargins frame);

    QWidget* m_window;
    QSize m_outer;
};
