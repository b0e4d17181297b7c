#include "Announce.h"

#include <QAccessible>
#include <QLabel>

void Say(QLabel* label, const QString& text, Urgency urgency)
{
    label->setVisible(!text.isEmpty());
    if (label->text() == text)
        return;
    label->setText(text);
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    if (urgency == Urgency::Alert && !text.isEmpty()) {
        QAccessibleEvent alert(label, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void MarkField(QWidget* field, const QString& problem)
{
    field->setPalette(QPalette());
    if (!problem.isEmpty()) {
        QPalette palette = field->palette();
        const QColor base = palette.color(QPalette::Base);
        const QColor alert(Qt::red);
        palette.setColor(QPalette::Base,
            QColor((3 * base.red() + alert.red()) / 4, (3 * base.green() + alert.green()) / 4,
                (3 * base.blue() + alert.blue()) / 4));
        field->setPalette(palette);
    }
    if (field->accessibleDescription() != problem) {
        field->setAccessibleDescription(problem);
        QAccessibleEvent changed(field, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}
