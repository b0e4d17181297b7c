#pragma once

#include <QObject>
#include <QSize>

class QScrollArea;
class QWidget;

// Lets a window laid out at fixed positions scroll once it is smaller than its layout (a
// small screen at a high scale, or the user's own resizing): its controls then move, as they
// are, into a scroll area that fills the window, with scroll bars only where they are needed,
// and the area follows the focus. Until then the window is left exactly as it was built.
class ScrollWhenCut : public QObject {
public:
    // layout: the size the window's controls need.
    ScrollWhenCut(QWidget* window, QSize layout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveControlsIntoScrollArea();
    void showFocused(QWidget* focused);

    QWidget* m_window;
    QSize m_layout;
    QScrollArea* m_area = nullptr;
};
