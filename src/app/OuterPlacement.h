#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <chrono>
#include <optional>

class QWidget;

// Where a window of this outer size (frame and title bar included) goes: centred in the
// screen's available area, its client that size less the frame. On a screen too small for it
// (a high scale factor on a small screen), its frame's top left stays in the area, so that
// its title bar can still be grabbed.
struct OuterPlace {
    QPoint frameTopLeft;
    QSize client;
};
OuterPlace PlaceOuter(QSize outer, QMargins frame, QRect available);

// Keeps a top-level window at an outer size and centred, from its first showing. The frame
// that the window manager adds is only known once it has framed the window, some time after
// the first show, and no event of the window tells when: for a few seconds the frame is looked
// at, and the window placed again as soon as it is known or changes.
class OuterPlacement : public QObject {
public:
    OuterPlacement(QWidget* window, QSize outer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void placeAgainIfFramed();
    QMargins frame() const;

    QWidget* m_window;
    QSize m_outer;
    std::optional<QMargins> m_placedWith;
    std::chrono::steady_clock::time_point m_settledBy {};
    QTimer m_settling;
};
