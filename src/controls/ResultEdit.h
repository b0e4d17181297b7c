#pragma once

#include <QLineEdit>

// A read-only field that shows a result. Its typing limit holds for what a user would type,
// never for what the program writes: QLineEdit's own maximum length would cut a result such
// as "-14" to "-1".
class ResultEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int typingLimit READ typingLimit WRITE setTypingLimit)
    Q_PROPERTY(bool thinFrame READ thinFrame WRITE setThinFrame)
public:
    explicit ResultEdit(QWidget* parent = nullptr);

    int typingLimit() const { return m_typingLimit; }
    void setTypingLimit(int limit) { m_typingLimit = limit; }

    // A one-pixel frame and no inner margin: a field 24 pixels wide then shows "-14" whole,
    // where the style's own frame and margins would cut it.
    bool thinFrame() const { return m_thinFrame; }
    void setThinFrame(bool thin);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_typingLimit = 32767;
    bool m_thinFrame = false;
};
