#include "NameComboBoxAccessible.h"

#include "NameComboBox.h"

#include <QAccessibleWidget>

namespace {

class NameComboBoxAccessible : public QAccessibleWidget {
public:
    explicit NameComboBoxAccessible(NameComboBox* names)
        : QAccessibleWidget(names, QAccessible::ComboBox)
    {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto* names = static_cast<const NameComboBox*>(widget());
        if (kind == QAccessible::Value)
            return names->nameText();
        if (kind == QAccessible::Name)
            return names->accessibleName();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QStringList { showMenuAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            static_cast<NameComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

} // namespace

QAccessibleInterface* NameComboBoxAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("NameComboBox") && object && object->isWidgetType())
        return new NameComboBoxAccessible(static_cast<NameComboBox*>(object));
    return nullptr;
}
