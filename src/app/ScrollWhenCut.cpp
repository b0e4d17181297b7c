#include "ScrollWhenCut.h"

#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QWidget>

ScrollWhenCut::ScrollWhenCut(QWidget* window, QSize layout)
    : QObject(window)
    , m_window(window)
    , m_layout(layout)
{
    window->installEventFilter(this);
}

bool ScrollWhenCut::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize) {
        if (!m_area && m_layout.expandedTo(m_window->size()) != m_window->size())
            moveControlsIntoScrollArea();
        if (m_area)
            m_area->setGeometry(m_window->rect());
    }
    return false;
}

void ScrollWhenCut::moveControlsIntoScrollArea()
{
    QWidget* focused = m_window->focusWidget();
    // Created inside the window, the area and its content keep the controls in the window's
    // own tab order: a control moved between windows would go to the end of it.
    m_area = new QScrollArea(m_window);
    auto* content = new QWidget(m_window);
    content->setMinimumSize(m_layout);
    for (QWidget* control : m_window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden by the move, each control shows again with the content, unless it was hidden
        // on purpose.
        if (control != m_area && control != content && !control->isWindow())
            control->setParent(content);
    }
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setFocusPolicy(Qt::NoFocus);
    m_area->setWidgetResizable(true);
    m_area->setWidget(content);
    m_area->setVisible(true);
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    // Whatever moves the focus (Tab, a click, the program), the focused control is brought
    // into view.
    connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget*, QWidget* now) { showFocused(now); });
}

void ScrollWhenCut::showFocused(QWidget* focused)
{
    if (focused && m_area->widget()->isAncestorOf(focused))
        m_area->ensureWidgetVisible(focused);
}
