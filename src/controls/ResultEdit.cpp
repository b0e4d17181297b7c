#include "ResultEdit.h"

#include <QPainter>
#include <QValidator>

namespace {

// A validator judges typing and pasting only; setText() bypasses it.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(ResultEdit* edit)
        : QValidator(edit)
        , m_edit(edit)
    {
    }
    State validate(QString& input, int&) const override
    {
        return input.size() <= m_edit->typingLimit() ? Acceptable : Invalid;
    }

private:
    const ResultEdit* m_edit;
};

} // namespace

ResultEdit::ResultEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setValidator(new TypingLimit(this));
}

namespace {

const QColor kThinFrameColour(122, 122, 122);

} // namespace

void ResultEdit::setThinFrame(bool thin)
{
    m_thinFrame = thin;
    setFrame(!thin);
    // QLineEdit keeps two pixels on each side of its text: one goes to the frame line.
    setTextMargins(thin ? QMargins(-1, 0, -1, 0) : QMargins());
}

void ResultEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!m_thinFrame)
        return;
    QPainter painter(this);
    painter.setPen(kThinFrameColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
