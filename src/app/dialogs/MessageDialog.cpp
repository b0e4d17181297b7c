/*
 * Builds a fixed-size message box by hand: a table of buttons gives their order, names, default
 * words and results; measure computes every position from dialog units and the wrapped text; the
 * icon, text and buttons are then placed at those positions. Enter answers the default button,
 * Escape the cancel button, the close box Cancel, and any other button its own result. Layout has
 * to be measured before the size is fixed, and the size fixed before centring.
 */
#include "MessageDialog.h"

#include "app/dialogs/ApplicationTitle.h"
#include "app/dialogs/DialogUnits.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

// One button: the flag that asks for it, its object name, its usual caption and the result it
// closes the dialog with.
struct ButtonEntry {
    DialogButton button;
    const char* name;
    const char* caption;
    DialogResult result;
};

// The order of this table is the order of the buttons in the row and of every search over them.
// Help answers None and closes nothing.
const ButtonEntry kButtonEntries[] = {
    { DialogButton::Yes, "Yes", "&Oui", DialogResult::Yes },
    { DialogButton::No, "No", "&Non", DialogResult::No },
    { DialogButton::OK, "OK", "OK", DialogResult::OK },
    { DialogButton::Cancel, "Cancel", "Annuler", DialogResult::Cancel },
    { DialogButton::Abort, "Abort", "&Abandon", DialogResult::Abort },
    { DialogButton::Retry, "Retry", "&Retenter", DialogResult::Retry },
    { DialogButton::Ignore, "Ignore", "I&gnorer", DialogResult::Ignore },
    { DialogButton::All, "All", "&Tout", DialogResult::All },
    { DialogButton::NoToAll, "NoToAll", "Non &pour tout", DialogResult::NoToAll },
    { DialogButton::YesToAll, "YesToAll", "O&ui pour tout", DialogResult::YesToAll },
    { DialogButton::Help, "Help", "A&ide", DialogResult::None },
};

// Custom has no caption of its own and falls back to the application's title.
QString captionOf(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Warning:
        return QStringLiteral("Avertissement");
    case DialogKind::Error:
        return QStringLiteral("Erreur");
    case DialogKind::Information:
        return QStringLiteral("Information");
    case DialogKind::Confirmation:
        return QStringLiteral("Confirmation");
    case DialogKind::Custom:
        break;
    }
    return applicationTitle();
}

// The system's standard icon of the kind; none for Custom.
QIcon iconOf(DialogKind kind, const QStyle* style)
{
    switch (kind) {
    case DialogKind::Warning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case DialogKind::Error:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case DialogKind::Information:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case DialogKind::Confirmation:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case DialogKind::Custom:
        break;
    }
    return {};
}

// A caption the request gives for this button wins over the table's.
QString captionOf(const ButtonEntry& entry, const MessageRequest& request)
{
    const auto own = request.captions.find(entry.button);
    return own != request.captions.end() ? own->second : QString::fromUtf8(entry.caption);
}

// The results are a priority list: the first result that any shown button answers wins, whatever
// the button order. With Yes and OK shown, { OK, Yes } picks OK although Yes comes first in the
// row.
QPushButton* firstShown(
    const QList<QPushButton*>& buttons, std::initializer_list<DialogResult> results)
{
    for (const DialogResult result : results) {
        for (QPushButton* button : buttons) {
            // "result" is the property addButtons sets on each button.
            if (button->property("result").toInt() == int(result))
                return button;
        }
    }
    return nullptr;
}

constexpr int kIconSize = 32;

// Counts only flags present in the table, so set bits beyond it are ignored.
int buttonCount(DialogButtons buttons)
{
    return int(std::count_if(std::begin(kButtonEntries), std::end(kButtonEntries),
        [&](const ButtonEntry& entry) { return buttons.testFlag(entry.button); }));
}

} // namespace

// Where everything goes, in pixels of the dialog's font.
struct MessageDialog::Layout {
    int horizontalMargin;
    int verticalMargin;
    int horizontalSpacing;
    int verticalSpacing;
    int buttonHeight;
    int buttonSpacing;
    int buttonWidth;
    int textLeft;
    QRect textBox;
    int clientWidth;
    int clientHeight;
    int buttonRowWidth;
    int buttonTop;
};

MessageDialog::MessageDialog(QWidget* parent, const MessageRequest& request)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
{
    setWindowTitle(captionOf(request.kind));
    // exec returns Cancel whenever the dialog closes without a button calling done.
    setResult(int(DialogResult::Cancel));
    setProperty("helpContext", request.helpContext);
    const Layout layout = measure(request);
    // The size must be fixed before CentreOnScreen, which centres by the dialog's width and
    // height.
    setFixedSize(layout.clientWidth, layout.clientHeight);
    addIconAndText(layout, request);
    addButtons(layout, request);
    CentreOnScreen(*this);
}

std::unique_ptr<MessageDialog> MessageDialog::ForAsk(
    QWidget* parent, const MessageRequest& request, DialogResult focus, int x, int y)
{
    auto dialog = std::make_unique<MessageDialog>(parent, request);
    // Each given edge replaces only its own coordinate of the centred position; -1 keeps the
    // centred one.
    if (x >= 0)
        dialog->move(x, dialog->y());
    if (y >= 0)
        dialog->move(dialog->x(), y);
    dialog->focusButton(focus);
    return dialog;
}

MessageDialog::Layout MessageDialog::measure(const MessageRequest& request) const
{
    // With x = 7 and y = 16, the margins come out as mulDiv(8, 7, 4) = 14 and mulDiv(8, 16, 8) =
    // 16 pixels.
    const DialogUnits units(fontMetrics());
    Layout layout {};
    layout.horizontalMargin = units.horizontal(8);
    layout.verticalMargin = units.vertical(8);
    layout.horizontalSpacing = units.horizontal(10);
    layout.verticalSpacing = units.vertical(10);
    layout.buttonHeight = units.vertical(14);
    layout.buttonSpacing = units.horizontal(4);

    // The text wraps within half the screen's width.
    layout.textBox = fontMetrics().boundingRect(QRect(0, 0, ScreenOf(*this).width() / 2, 0),
        Qt::TextWordWrap | Qt::TextExpandTabs, request.message);
    const bool icon = !iconOf(request.kind, style()).isNull();
    // With an icon, the text starts after the margin, the 32-pixel icon and the spacing; without
    // one, right at the margin.
    layout.textLeft = layout.horizontalMargin + (icon ? kIconSize + layout.horizontalSpacing : 0);

    // Every button gets the same width: 50 quarter units at least, widened to the widest shown
    // caption, measured without its '&' and plus 8 pixels.
    layout.buttonWidth = units.horizontal(50);
    for (const ButtonEntry& entry : kButtonEntries) {
        if (request.buttons.testFlag(entry.button))
            layout.buttonWidth = std::max(layout.buttonWidth,
                fontMetrics().horizontalAdvance(captionOf(entry, request).remove(u'&')) + 8);
    }
    const int count = buttonCount(request.buttons);
    // Three buttons 70 wide with spacing 7 give 3 * 70 + 2 * 7 = 224; max keeps zero buttons at 0
    // instead of a negative spacing.
    layout.buttonRowWidth
        = count * layout.buttonWidth + std::max(count - 1, 0) * layout.buttonSpacing;
    // The icon-and-text block, measured from the left margin.
    const int iconTextWidth = layout.textLeft - layout.horizontalMargin + layout.textBox.width();
    const int iconTextHeight = std::max(layout.textBox.height(), icon ? kIconSize : 0);
    // The wider of the block and the button row, plus a margin on each side.
    layout.clientWidth
        = std::max(iconTextWidth, layout.buttonRowWidth) + 2 * layout.horizontalMargin;
    layout.clientHeight
        = iconTextHeight + layout.buttonHeight + layout.verticalSpacing + 2 * layout.verticalMargin;
    // Buttons sit one vertical spacing below the taller of the text and the icon.
    layout.buttonTop = iconTextHeight + layout.verticalMargin + layout.verticalSpacing;
    return layout;
}

void MessageDialog::addIconAndText(const Layout& layout, const MessageRequest& request)
{
    const QIcon icon = iconOf(request.kind, style());
    if (!icon.isNull()) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image"));
        image->setPixmap(icon.pixmap(kIconSize, kIconSize));
        // The icon takes the top-left corner inside the margins, beside the text's first line.
        image->setGeometry(layout.horizontalMargin, layout.verticalMargin, kIconSize, kIconSize);
    }
    auto* text = new QLabel(request.message, this);
    text->setObjectName(QStringLiteral("Message"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    // The label is one pixel wider than the measured text box.
    text->setGeometry(layout.textLeft, layout.verticalMargin, layout.textBox.width() + 1,
        layout.textBox.height());
}

// In the table's order, centred as a row under the text.
void MessageDialog::addButtons(const Layout& layout, const MessageRequest& request)
{
    // Centres the row: a client width of 300 and a row of 224 start it at 38.
    int left = (layout.clientWidth - layout.buttonRowWidth) / 2;
    for (const ButtonEntry& entry : kButtonEntries) {
        if (!request.buttons.testFlag(entry.button))
            continue;
        auto* button = new QPushButton(captionOf(entry, request), this);
        button->setObjectName(QString::fromLatin1(entry.name));
        // firstShown and focusButton find buttons by this property.
        button->setProperty("result", int(entry.result));
        button->setAutoDefault(true);
        button->setGeometry(left, layout.buttonTop, layout.buttonWidth, layout.buttonHeight);
        left += layout.buttonWidth + layout.buttonSpacing;
        // Help gets no click handler, so it never closes the dialog.
        if (entry.button != DialogButton::Help)
            connect(button, &QPushButton::clicked, this,
                [this, result = entry.result] { done(int(result)); });
        m_buttons << button;
    }
    // Enter answers OK, else Yes, else Retry; with none of them shown there is no default button.
    if (QPushButton* defaultButton
        = firstShown(m_buttons, { DialogResult::OK, DialogResult::Yes, DialogResult::Retry }))
        defaultButton->setDefault(true);
    // Escape answers Cancel, else No, else OK; with none of them shown it does nothing.
    m_cancelButton
        = firstShown(m_buttons, { DialogResult::Cancel, DialogResult::No, DialogResult::OK });
    // Focus starts on the first button in the row; value(0) gives null when no button is shown.
    m_focusButton = m_buttons.value(0);
}

QPushButton* MessageDialog::button(DialogResult result) const
{
    // The first shown button answering the result, or null.
    return firstShown(m_buttons, { result });
}

// The last button answering it wins, as in the table's order.
void MessageDialog::focusButton(DialogResult result)
{
    for (QPushButton* button : m_buttons) {
        if (button->property("result").toInt() == int(result))
            m_focusButton = button;
    }
}

void MessageDialog::showEvent(QShowEvent* event)
{
    // The focus is set only after the base handler has shown the dialog.
    QDialog::showEvent(event);
    if (m_focusButton)
        m_focusButton->setFocus(Qt::OtherFocusReason);
}

void MessageDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape without modifiers clicks the cancel button, so it answers No when no Cancel is shown,
    // and it is swallowed even with no cancel button, so QDialog's own Escape handling never runs.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_cancelButton)
            m_cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog's reject would close with Rejected, 0, which reads as DialogResult::None.
void MessageDialog::reject() { done(int(DialogResult::Cancel)); }
