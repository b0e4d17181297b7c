#include "FitToContents.h"

#include "app/OnceFramed.h"

#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QWindow>

namespace {

// The table keeps at least this many rows in view on the smallest screen; it scrolls beyond.
constexpr int kFewestRows = 4;
// The step by which the window widens when its texts need fewer lines.
constexpr int kWidening = 40;

} // namespace

FitToContents::FitToContents(QWidget* window, QTableWidget* table, QScrollArea* texts)
    : QObject(window)
    , m_window(window)
    , m_table(table)
    , m_texts(texts)
{
    window->installEventFilter(this);
}

// As wide as its texts, and as tall as its rows: no empty band under them. On a screen too
// small for the whole window, it may be squeezed down to a few rows and scroll.
void FitToContents::FitTable()
{
    const QHeaderView* header = m_table->horizontalHeader();
    const QHeaderView* rowHeader = m_table->verticalHeader();
    const QAbstractItemView* view = m_table;
    const int frames = 2 * m_table->frameWidth();
    int width
        = frames + rowHeader->sizeHint().width() + m_table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_table->columnCount(); ++column) {
        if (!m_table->isColumnHidden(column))
            width += std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column));
    }
    int rows = 0;
    int fewest = 0;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        rows += std::max(view->sizeHintForRow(row), rowHeader->sectionSizeHint(row));
        if (row < kFewestRows)
            fewest = rows;
    }
    const int top = header->sizeHint().height() + frames;
    m_table->setMinimumSize(width, top + fewest);
    m_table->setMaximumHeight(top + rows);
}

// The height a layout needs at this width for every row of the table and every line of the
// texts.
int FitToContents::layoutHeight(const QLayout* layout, int width) const
{
    const QMargins margins = layout->contentsMargins();
    const int inner = width - margins.left() - margins.right();
    int total = margins.top() + margins.bottom();
    int shown = 0;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->isEmpty())
            continue;
        total += itemHeight(item, inner);
        ++shown;
    }
    const int spacing = layout->spacing() < 0 ? 0 : layout->spacing();
    return total + std::max(0, shown - 1) * spacing;
}

int FitToContents::itemHeight(QLayoutItem* item, int width) const
{
    QWidget* widget = item->widget();
    if (widget == m_table)
        return m_table->maximumHeight();
    if (widget == m_texts) {
        // The texts whole need no scroll bar: they have the area's whole width.
        const QWidget* contents = m_texts->widget();
        const int frames = 2 * m_texts->frameWidth();
        const int texts = contents->heightForWidth(width - frames);
        return frames + (texts < 0 ? contents->sizeHint().height() : texts);
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(widget); tabs && tabs->currentWidget()) {
        // The first page, the table's, sets the height; the others scroll within it. The tab
        // bar and the frame are what the widget has around its pages.
        const QWidget* page = tabs->currentWidget();
        const QWidget* first = tabs->widget(0);
        return tabs->height() - page->height()
            + layoutHeight(first->layout(), width - (tabs->width() - page->width()));
    }
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

int FitToContents::heightAtWidth(int width) const
{
    return layoutHeight(m_window->layout(), width);
}

// Where the screen is too short for the whole window, it widens, as far as the screen allows,
// until its texts fit in fewer lines. On a smaller screen still the table and the texts scroll
// instead, and nothing is squeezed.
void FitToContents::FitWindow()
{
    if (!m_window->isVisible())
        return;
    if (!m_framed) {
        // Fitted again with its true frame once it has one.
        m_framed = true;
        OnceFramed(m_window, [this] { FitWindow(); });
    }
    const QRect available = m_window->screen()->availableGeometry();
    // Until the window manager has framed the window there is no frame.
    const QMargins frame = m_window->windowHandle()->frameMargins();
    const int room = available.height() - frame.top() - frame.bottom();
    const int widest = available.width() - frame.left() - frame.right();
    int width = m_window->width();
    while (heightAtWidth(width) > room && width + kWidening <= widest)
        width += kWidening;
    // The layout gives room left to the texts: the table takes all its rows only when told to.
    if (heightAtWidth(width) <= room)
        m_table->setMinimumHeight(m_table->maximumHeight());
    // The window's minimum follows its layout's only once the layout is done again, which comes
    // after this request is seen: done now, so that a shorter table lets the window shrink.
    m_window->layout()->activate();
    const int needed
        = std::max(m_window->minimumSizeHint().height(), std::min(heightAtWidth(width), room));

    if (needed == m_window->height() && width == m_window->width())
        return;
    m_window->resize(width, needed);

    // Grown, it is moved back as far as it must to stay whole on the screen.
    const QPoint at = m_window->pos();
    const int overflowX = at.x() + frame.left() + width + frame.right() - available.right() - 1;
    const int overflowY = at.y() + frame.top() + needed + frame.bottom() - available.bottom() - 1;
    m_window->move(overflowX > 0 ? std::max(available.left(), at.x() - overflowX) : at.x(),
        overflowY > 0 ? std::max(available.top(), at.y() - overflowY) : at.y());
}

// A text shown or hidden changes the layout's hints only once the layout has been done again,
// which it is before this filter sees the request.
bool FitToContents::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::LayoutRequest)
        FitWindow();
    return false;
}
