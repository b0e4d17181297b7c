#include "CalendarButtonAccessible.h"

#include <QAccessibleWidget>
#include <QToolButton>

namespace {

const QString kButtonName = QStringLiteral("calendarButton");
const QString kPopupName = QStringLiteral("calendarPopup");

class CalendarButtonAccessible : public QAccessibleWidget {
public:
    explicit CalendarButtonAccessible(QToolButton* button)
        : QAccessibleWidget(button, QAccessible::PushButton)
    {
    }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<QToolButton*>(widget())->click();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = shownPopup() != nullptr;
        state.collapsed = !state.expanded;
        return state;
    }

    int childCount() const override { return shownPopup() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        QWidget* popup = shownPopup();
        return index == 0 && popup ? QAccessible::queryAccessibleInterface(popup) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        QWidget* popup = shownPopup();
        return popup && child && child->object() == popup ? 0 : -1;
    }

private:
    QWidget* shownPopup() const
    {
        auto* popup = widget()->findChild<QWidget*>(kPopupName, Qt::FindDirectChildrenOnly);
        return popup && popup->isVisible() ? popup : nullptr;
    }
};

} // namespace

QAccessibleInterface* CalendarButtonAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QToolButton") && object && object->objectName() == kButtonName)
        return new CalendarButtonAccessible(static_cast<QToolButton*>(object));
    return nullptr;
}
