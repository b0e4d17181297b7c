/*
 * Builds a fixed-size box of a prompt, a one-line edit and OK and Annuler buttons, every measure
 * in dialog units; the caller runs exec and reads text() when the answer is OK.
 */
#include "NameQueryDialog.h"

#include "app/dialogs/DialogTypes.h"
#include "app/dialogs/DialogUnits.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

namespace {
// Set as the edit's maximum length, so no longer text can be typed.
constexpr int kMaximumLength = 255;
}

NameQueryDialog::NameQueryDialog(
    QWidget* parent, const QString& caption, const QString& prompt, const QString& text)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
    , m_edit(new QLineEdit(this))
{
    setWindowTitle(caption);
    // Closing without a button then reads as Cancel.
    setResult(int(DialogResult::Cancel));
    const DialogUnits units(fontMetrics());
    // With x = 7 and y = 16 this is mulDiv(180, 7, 4) = 315 by mulDiv(63, 16, 8) = 126 pixels.
    setFixedSize(units.horizontal(180), units.vertical(63));

    auto* label = new QLabel(prompt, this);
    label->setObjectName(QStringLiteral("Prompt"));
    label->setTextFormat(Qt::PlainText);
    label->move(units.horizontal(8), units.vertical(8));
    label->adjustSize();

    m_edit->setObjectName(QStringLiteral("Edit"));
    // A screen reader names the field by its prompt, without the colon.
    m_edit->setAccessibleName(QString(prompt).remove(QRegularExpression(QStringLiteral("\\s*:$"))));
    // The label's mnemonic then moves the focus to the edit.
    label->setBuddy(m_edit);
    m_edit->setMaxLength(kMaximumLength);
    m_edit->setGeometry(units.horizontal(8), units.vertical(19), units.horizontal(164),
        m_edit->sizeHint().height());
    m_edit->setText(text);
    // Selected, so the first key typed replaces the preset text.
    m_edit->selectAll();

    const auto addButton
        = [&](const QString& name, const QString& caption, int left, DialogResult result) {
              auto* button = new QPushButton(caption, this);
              button->setObjectName(name);
              button->setAutoDefault(true);
              // Both buttons are 50 quarter units wide, at 38 and 92: OK ends at 88, four units
              // before Annuler, which ends at 142 of the 180.
              button->setGeometry(units.horizontal(left), units.vertical(41), units.horizontal(50),
                  units.vertical(14));
              connect(button, &QPushButton::clicked, this, [this, result] { done(int(result)); });
              return button;
          };
    // The default button, so Enter in the edit answers OK.
    addButton(QStringLiteral("OK"), QStringLiteral("OK"), 38, DialogResult::OK)->setDefault(true);
    addButton(QStringLiteral("Cancel"), QStringLiteral("Annuler"), 92, DialogResult::Cancel);

    CentreOnScreen(*this);
    m_edit->setFocus(Qt::OtherFocusReason);
}

QString NameQueryDialog::text() const { return m_edit->text(); }

// Escape and the close box answer Cancel rather than QDialog's Rejected, 0.
void NameQueryDialog::reject() { done(int(DialogResult::Cancel)); }
